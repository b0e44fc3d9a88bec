#pragma once
// The XML form of the save sections: writes and reads records by walking their field lists (ENGINE_FIELDS).
//
//   <ChestData>                       root: the class's short name ("ArrayOfSeason" for a list)
//     <type>Golden</type>             enums by member name (a decimal text is also read)
//     <opened>true</opened>           booleans as true/false
//     <weight>0.1</weight>            invariant numbers that read back to the same value
//     <ends>2024-03-05T17:04:09Z</ends>  date-times in XML form; the minimum is 0001-01-01T00:00:00Z
//     <cards><Card>...</Card></cards>  lists: one child per item, named after the item's class or enum
//   </ChestData>
//
// Reading skips elements the record does not know, keeps the constructor's values for members the text
// lacks, and fills a list from the items present. A damaged text, a wrong root or a bad value is an XmlError
// with the parser's message or the member's path. A text with a document type declaration is refused, so no
// DTD or entity is ever read.
//
// Texts (std::string members) come back byte for byte: markup characters are escaped, control characters
// (U+0001 to U+001F) are written as character references that the reader takes back, and bytes that are
// not valid UTF-8 are kept as they are. The one character that no XML text can carry is NUL: writing a text
// that holds one is refused with an XmlError naming the member and the position (never written cut short at
// the NUL); the save engine then keeps that section's last text (progress/BaseProgress.h).
//
// A type with a form of its own specialises XmlAdapter<T> with
//   static void Write(pugi::xml_node node, const T& value);
//   static void Read(pugi::xml_node node, T& value, const std::string& path);
//   static std::string ItemName();   // optional: its element name as a list item
#include <concepts>
#include <cstdint>
#include <limits>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "engine/platform/DateTime.h"

namespace engine {

class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct XmlAdapter;

namespace xml_detail {
template <class T>
concept HasAdapter = requires(pugi::xml_node n, T& v, const T& cv, const std::string& p) {
    XmlAdapter<T>::Write(n, cv);
    XmlAdapter<T>::Read(n, v, p);
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

std::string FormatFloat(double value, bool single);
std::string FormatInt(std::int64_t value);
std::string FormatUInt(std::uint64_t value);
[[noreturn]] void BadValue(const std::string& path, std::string_view text, const char* type);
[[noreturn]] void RefuseNul(pugi::xml_node node, std::size_t position);
bool ParseBool(std::string_view text, bool& out);
bool ParseFloat(std::string_view text, double& out);
bool ParseInt(std::string_view text, std::int64_t& out);
bool ParseUInt(std::string_view text, std::uint64_t& out);
void Load(pugi::xml_document& doc, std::string_view text);
std::string Save(const pugi::xml_document& doc);
pugi::xml_node Root(const pugi::xml_document& doc, std::string_view expected);

// The element name of a list item of type T.
template <class T>
std::string ItemName() {
    if constexpr (HasAdapter<T> && requires { XmlAdapter<T>::ItemName(); })
        return XmlAdapter<T>::ItemName();
    else if constexpr (std::is_same_v<T, bool>)
        return "boolean";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, DateTime>)
        return "dateTime";
    else if constexpr (std::is_integral_v<T> && sizeof(T) == 8)
        return std::is_signed_v<T> ? "long" : "unsignedLong";
    else if constexpr (std::is_integral_v<T> && sizeof(T) == 4)
        return std::is_signed_v<T> ? "int" : "unsignedInt";
    else if constexpr (std::is_integral_v<T> && sizeof(T) == 2)
        return std::is_signed_v<T> ? "short" : "unsignedShort";
    else if constexpr (std::is_integral_v<T>)
        return std::is_signed_v<T> ? "byte" : "unsignedByte";
    else if constexpr (RegisteredEnum<T>)
        return EnumInfo<T>().ShortName();
    else if constexpr (IsVector<T>::value) {
        auto inner = ItemName<typename T::value_type>();
        if (!inner.empty() && inner[0] >= 'a' && inner[0] <= 'z')
            inner[0] = static_cast<char>(inner[0] - 'a' + 'A');
        return "ArrayOf" + inner;
    } else
        return ShortTypeName<T>();
}

template <class T>
void Write(pugi::xml_node node, const T& value) {
    if constexpr (HasAdapter<T>) {
        XmlAdapter<T>::Write(node, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        node.text().set(value ? "true" : "false");
    } else if constexpr (std::is_floating_point_v<T>) {
        node.text().set(FormatFloat(value, std::is_same_v<T, float>).c_str());
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        node.text().set(FormatInt(value).c_str());
    } else if constexpr (std::is_integral_v<T>) {
        node.text().set(FormatUInt(value).c_str());
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const auto nul = value.find('\0'); nul != std::string::npos) RefuseNul(node, nul);
        if (!value.empty()) node.text().set(value.c_str());
    } else if constexpr (std::is_same_v<T, DateTime>) {
        node.text().set(value.ToXmlString().c_str());
    } else if constexpr (RegisteredEnum<T>) {
        node.text().set(Enum<T>::Name(value).c_str());
    } else if constexpr (IsVector<T>::value) {
        const auto name = ItemName<typename T::value_type>();
        for (const auto& item : value) Write(node.append_child(name.c_str()), item);
    } else if constexpr (Record<T>) {
        value.VisitFields(
            [&](const char* name, const auto& field) { Write(node.append_child(name), field); });
    } else {
        static_assert(sizeof(T) == 0, "This type has no XML form: give it ENGINE_FIELDS or an XmlAdapter");
    }
}

template <class T>
void Read(pugi::xml_node node, T& value, const std::string& path) {
    const char* text = node.text().get();
    if constexpr (HasAdapter<T>) {
        XmlAdapter<T>::Read(node, value, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!ParseBool(text, value)) BadValue(path, text, "boolean");
    } else if constexpr (std::is_floating_point_v<T>) {
        double d = 0;
        if (!ParseFloat(text, d)) BadValue(path, text, "number");
        value = static_cast<T>(d);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        std::int64_t v = 0;
        if (!ParseInt(text, v) || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
            BadValue(path, text, "integer");
        value = static_cast<T>(v);
    } else if constexpr (std::is_integral_v<T>) {
        std::uint64_t v = 0;
        if (!ParseUInt(text, v) || v > std::numeric_limits<T>::max())
            BadValue(path, text, "unsigned integer");
        value = static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = text;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        auto d = DateTime::ParseXml(text);
        if (!d) BadValue(path, text, "date-time");
        value = *d;
    } else if constexpr (RegisteredEnum<T>) {
        if (!Enum<T>::TryParse(text, value)) BadValue(path, text, Enum<T>::FullName().c_str());
    } else if constexpr (IsVector<T>::value) {
        const auto name = ItemName<typename T::value_type>();
        T items;
        for (auto child : node.children(name.c_str())) {
            typename T::value_type item{};
            Read(child, item, path + "[" + std::to_string(items.size()) + "]");
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (Record<T>) {
        value.VisitFields([&](const char* name, auto& field) {
            if (auto child = node.child(name)) Read(child, field, path + "." + name);
        });
    } else {
        static_assert(sizeof(T) == 0, "This type has no XML form: give it ENGINE_FIELDS or an XmlAdapter");
    }
}
}  // namespace xml_detail

class XmlSerializer {
public:
    // The root element's name for a value of T: the class's short name, or "ArrayOf" + item name for a list.
    template <class T>
    static std::string RootName() {
        return xml_detail::ItemName<T>();
    }

    template <class T>
    static std::string Serialize(const T& value) {
        pugi::xml_document doc;
        auto decl = doc.append_child(pugi::node_declaration);
        decl.append_attribute("version") = "1.0";
        decl.append_attribute("encoding") = "utf-8";
        xml_detail::Write(doc.append_child(RootName<T>().c_str()), value);
        return xml_detail::Save(doc);
    }

    // Reads a text into `value`, which keeps what the text lacks. Throws XmlError; `value` may then be
    // partly read, so read into a copy where that matters (Deserialize does).
    template <class T>
    static void DeserializeInto(std::string_view text, T& value) {
        pugi::xml_document doc;
        xml_detail::Load(doc, text);
        const auto root = RootName<T>();
        xml_detail::Read(xml_detail::Root(doc, root), value, root);
    }

    // A new T, default-constructed, with the text read into it.
    template <class T>
    static T Deserialize(std::string_view text) {
        T value{};
        DeserializeInto(text, value);
        return value;
    }
};

}  // namespace engine
