/*
 * Holds the parts of the XML code that do not depend on the record type: number and boolean text,
 * error messages, and loading and saving a document. The templates in the header call these for
 * each member. The parsers return false on bad text and leave it to the caller to raise the error
 * with the member's path.
 */
#include "engine/platform/XmlSerializer.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace engine::xml_detail {
namespace {
std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

template <class N>
bool ParseWhole(std::string_view text, N& out) {
    auto s = Trim(text);
    // std::from_chars does not accept a leading plus sign, so " +5 " is trimmed and stripped to
    // "5".
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Both checks matter: "12x" stops before the end, and a number too large for N sets ec.
    return ec == std::errc() && end == s.data() + s.size();
}

// Line and column of a byte offset, for the parser's messages.
std::pair<int, int> LineColumn(std::string_view text, std::ptrdiff_t offset) {
    int line = 1, column = 1;
    for (std::ptrdiff_t i = 0; i < offset && i < static_cast<std::ptrdiff_t>(text.size()); ++i) {
        if (text[static_cast<std::size_t>(i)] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}
}  // namespace

// `single` matters for the length of the text: 0.1f prints as "0.1", but widened to double it
// would print as "0.10000000149011612".
std::string FormatFloat(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    // The shortest text that reads back to the same value, never in the device's number format.
    auto r = single ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(value))
                    : std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatInt(std::int64_t value) { return std::to_string(value); }
std::string FormatUInt(std::uint64_t value) { return std::to_string(value); }

void BadValue(const std::string& path, std::string_view text, const char* type) {
    throw XmlError("Invalid value '" + std::string(text) + "' for " + path + ": expected " + type);
}

void RefuseNul(pugi::xml_node node, std::size_t position) {
    std::string path = node.path('.');
    // pugixml starts the path with the delimiter. Removing it gives the "Root.member" form that
    // Read uses in its messages.
    if (!path.empty() && path.front() == '.') path.erase(0, 1);
    throw XmlError("The text of " + path + " has a NUL character at position " + std::to_string(position) +
                   ", which an XML text cannot carry; it is not written");
}

bool ParseBool(std::string_view text, bool& out) {
    auto s = Trim(text);
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
}

bool ParseFloat(std::string_view text, double& out) {
    auto s = Trim(text);
    // These three spellings are the ones FormatFloat writes, and they must be matched before the
    // character filter, which refuses letters other than e and E.
    if (s == "INF") return out = INFINITY, true;
    if (s == "-INF") return out = -INFINITY, true;
    if (s == "NaN") return out = NAN, true;
    // Only plain decimal forms: from_chars would also take "inf" and "nan" spelled other ways.
    for (char c : s)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // A number outside the range of double, such as "1e400", is refused and not turned into
    // infinity.
    return ec == std::errc() && end == s.data() + s.size();
}

bool ParseInt(std::string_view text, std::int64_t& out) { return ParseWhole(text, out); }
bool ParseUInt(std::string_view text, std::uint64_t& out) {
    auto s = Trim(text);
    return !(!s.empty() && s.front() == '-') && ParseWhole(s, out);
}

// Leaving out parse_eol keeps "\r\n" in a text from becoming "\n". parse_ws_pcdata_single keeps a
// text of blanks only when it is the element's sole content, so a member holding two spaces
// survives while indentation between elements is dropped.
void Load(pugi::xml_document& doc, std::string_view text) {
    // Doctype nodes are kept only so that they can be refused: pugixml never reads a DTD or an external
    // entity, and a save never has one.
    const unsigned options =
        (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_doctype | pugi::parse_ws_pcdata_single;
    auto result = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        auto [line, column] = LineColumn(text, result.offset);
        throw XmlError("There is an error in the XML text (line " + std::to_string(line) + ", column " +
                       std::to_string(column) + "): " + result.description());
    }
    for (auto node : doc.children())
        if (node.type() == pugi::node_doctype)
            throw XmlError("The XML text has a document type declaration, which is not allowed");
}

std::string Save(const pugi::xml_document& doc) {
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
    return out.str();
}

// The returned node refers into `doc`, so the document must outlive it. The name has to match
// exactly, including case.
pugi::xml_node Root(const pugi::xml_document& doc, std::string_view expected) {
    auto root = doc.document_element();
    if (!root) throw XmlError("The XML text has no root element");
    if (expected != root.name())
        throw XmlError("The root element <" + std::string(root.name()) + "> was not expected; it must be <" +
                       std::string(expected) + ">");
    return root;
}

}  // namespace engine::xml_detail
