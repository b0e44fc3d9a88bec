/*
 * Turns tagged text into styled runs in three passes: Tokenize cuts it into plain pieces and
 * well-formed tags, MatchTags marks the tags that pair up, and Parse walks the tokens with a stack
 * of styles. The order matters, because Parse pops and reads values without checks, relying on the
 * earlier passes. Whatever they reject comes out as literal text.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// raw points into the text being parsed, so tokens must not outlive it. It keeps the original
// spelling for tags that end up shown as text; name is lowercased for comparison.
struct Token {
    enum Kind { Plain, Open, Close } kind = Plain;
    std::string_view raw;
    std::string name;
    std::string value;
    bool matched = false;
};

std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, which bytes above 127 can be where char is
    // signed.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A size in pixels, whole or with a fraction ("37.5"), rounded to whole pixels.
std::optional<int> ParseSize(std::string_view v) {
    double size = 0;
    auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), size, std::chars_format::fixed);
    // The whole value must be a number, so "12px" fails. The range is tested after rounding: "0.4"
    // becomes 0 and is refused, "1000.4" becomes 1000 and passes.
    if (ec != std::errc() || p != v.data() + v.size()) return std::nullopt;
    const long n = std::lround(size);
    if (n <= 0 || n > 1000) return std::nullopt;
    return static_cast<int>(n);
}

bool ValidOpen(const Token& t) {
    // Bold and italic take no value, so "<b=1>" stays text.
    if (t.name == "b" || t.name == "i") return t.value.empty();
    if (t.name == "size") return ParseSize(t.value).has_value();
    if (t.name == "color") return RichText::ParseColor(t.value).has_value();
    return false;
}

// Splits a text into plain pieces and tags ("<name>", "<name=value>", "</name>").
std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    std::size_t plainStart = 0, i = 0;
    auto flushPlain = [&](std::size_t end) {
        if (end > plainStart) out.push_back({Token::Plain, s.substr(plainStart, end - plainStart)});
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        const auto close = s.find('>', i);
        // Without a further '>' no more tags can follow; the final flush emits the rest as plain
        // text.
        if (close == std::string_view::npos) break;
        std::string_view body = s.substr(i + 1, close - i - 1);
        Token t;
        t.raw = s.substr(i, close - i + 1);
        if (!body.empty() && body[0] == '/') {
            t.kind = Token::Close;
            t.name = Lower(body.substr(1));
        } else {
            t.kind = Token::Open;
            const auto eq = body.find('=');
            // With no '=' eq is npos, and substr then takes the whole body as the name.
            t.name = Lower(body.substr(0, eq));
            if (eq != std::string_view::npos) {
                std::string_view v = body.substr(eq + 1);
                // The length test keeps a lone quote from counting as both ends, which would make
                // size() - 2 wrap around.
                if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
                    v = v.substr(1, v.size() - 2);
                t.value = std::string(v);
                if (t.value.empty()) t.name += "=";  // "<size=>" is not a tag
            }
        }
        const bool known = t.kind == Token::Close
                               ? (t.name == "b" || t.name == "i" || t.name == "size" || t.name == "color")
                               : ValidOpen(t);
        if (!known) {
            // plainStart stays where it was, so the rejected tag and the text on both sides form
            // one plain token.
            i = close + 1;
            continue;
        }  // stays part of the plain text
        flushPlain(i);
        out.push_back(std::move(t));
        i = close + 1;
        plainStart = i;
    }
    flushPlain(s.size());
    return out;
}

// Only the innermost open tag can be closed. In "<b><i>x</b></i>" the </b> meets an open i and
// stays unmatched, then </i> closes the i; the result is a literal "<b>" followed by an italic
// "x</b>".
void MatchTags(std::vector<Token>& tokens) {
    std::vector<std::size_t> open;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        auto& t = tokens[k];
        if (t.kind == Token::Open)
            open.push_back(k);
        else if (t.kind == Token::Close && !open.empty() && tokens[open.back()].name == t.name) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    static const std::pair<const char*, unsigned> names[] = {
        {"red", 0xff0000ff},    {"green", 0x008000ff},  {"blue", 0x0000ffff}, {"white", 0xffffffff},
        {"black", 0x000000ff},  {"yellow", 0xffff00ff}, {"cyan", 0x00ffffff}, {"magenta", 0xff00ffff},
        {"orange", 0xffa500ff}, {"purple", 0x800080ff}, {"grey", 0x808080ff}, {"gray", 0x808080ff},
    };
    const std::string lower = Lower(v);
    for (auto& [n, rgba] : names)
        if (lower == n) return Color::FromRGBA(rgba);
    if (lower.size() < 2 || lower[0] != '#') return std::nullopt;
    std::string hex = lower.substr(1);
    // Short forms are widened step by step to eight digits: "f80" becomes "ff8800", then
    // "ff8800ff" with full alpha.
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() == 6) hex += "ff";
    if (hex.size() != 8) return std::nullopt;
    unsigned value = 0;
    auto [p, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // All eight digits must be read, so a stray letter such as 'g' refuses the colour.
    if (ec != std::errc() || p != hex.data() + hex.size()) return std::nullopt;
    return Color::FromRGBA(value);
}

std::vector<TextRun> RichText::Parse(std::string_view text, TextStyle base) {
    auto tokens = Tokenize(text);
    MatchTags(tokens);
    std::vector<TextRun> runs;
    // The base style stays at the bottom: only matched closing tags pop, and each follows the
    // matched opening tag that pushed.
    std::vector<TextStyle> stack{base};
    auto append = [&](std::string_view piece) {
        if (piece.empty()) return;
        // Comparing with the last run also joins text across tags that changed nothing:
        // "a<b></b>c" gives the single run "ac".
        if (!runs.empty() && runs.back().style == stack.back())
            runs.back().text += piece;
        else
            runs.push_back({std::string(piece), stack.back()});
    };
    for (auto& t : tokens) {
        if (t.kind == Token::Plain || !t.matched) {
            append(t.raw);
            continue;
        }
        if (t.kind == Token::Close) {
            stack.pop_back();
            continue;
        }
        // Starts from a copy of the enclosing style and changes one field, so nested tags add up
        // and a pop restores the former style.
        TextStyle s = stack.back();
        if (t.name == "b")
            s.bold = true;
        else if (t.name == "i")
            s.italic = true;
        else if (t.name == "size")
            s.size = *ParseSize(t.value);
        else if (t.name == "color")
            s.color = *ParseColor(t.value);
        stack.push_back(s);
    }
    return runs;
}

// The base style is irrelevant here, since only the text of the runs is kept.
std::string RichText::Strip(std::string_view text) {
    std::string out;
    for (auto& r : Parse(text, {})) out += r.text;
    return out;
}

}  // namespace engine
