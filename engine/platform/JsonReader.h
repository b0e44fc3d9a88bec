#pragma once
// Maps JSON documents (the data sets, the remote offer flags, the endpoint settings) onto records through
// their field lists (ENGINE_FIELDS): fields are matched by name, a missing field or a null keeps the
// record's default, an unknown field is ignored, and a wrong type is a JsonError that names the field
// ("offers[2].isDiscount: expected a boolean, found a string"). Enums read a member name or an integer;
// date-times read the XML date-time form. Input is capped in size and in nesting depth.
//
// The reader never refuses an unknown key; a check that does (the content check of the data sets) reads
// the document with a JsonUnknownKeys alive, which collects every key that its record does not have.
//
// A type with a form of its own specialises JsonAdapter<T> with
//   static void Read(const nlohmann::json& json, T& value, const std::string& path);
// and reads its record's fields with json_detail::MapFields (passing the keys of its own form, such as the
// "kind" of a polymorphic field), or names the keys it takes with json_detail::NoteUnknownKeys.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "engine/platform/DateTime.h"

namespace engine {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
struct JsonAdapter;

// While one lives, the reads on its thread note every key of an object that the object's record does not
// have (a misspelt field that the reader ignores); the innermost one alive collects. Nothing changes in
// what is read.
//
//   engine::JsonUnknownKeys unknown;
//   engine::JsonReader::ReadInto(text, config);
//   for (const auto& k : unknown.Keys()) ...
//   // k: {"_items[3].percentDorp", "percentDorp", "Item", "percentDrop"}
class JsonUnknownKeys {
public:
    struct Key {
        std::string path;     // the key's own path in the document: "_items[3].percentDorp"
        std::string key;      // "percentDorp"
        std::string record;   // the short name of the type that has no such field: "Item"
        std::string closest;  // its field nearest to the key (at most two edits away), or empty
    };

    JsonUnknownKeys();
    ~JsonUnknownKeys();
    JsonUnknownKeys(const JsonUnknownKeys&) = delete;
    JsonUnknownKeys& operator=(const JsonUnknownKeys&) = delete;

    const std::vector<Key>& Keys() const { return _keys; }
    // The collector that notes keys on this thread now, or null.
    static JsonUnknownKeys* Current();
    void Add(Key key) { _keys.push_back(std::move(key)); }

private:
    std::vector<Key> _keys;
    JsonUnknownKeys* _outer;
};

namespace json_detail {
template <class T>
concept HasAdapter = requires(const nlohmann::json& j, T& v, const std::string& p) {
    JsonAdapter<T>::Read(j, v, p);
};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

[[noreturn]] void WrongType(const std::string& path, const char* expected, const nlohmann::json& found);
[[noreturn]] void BadValue(const std::string& path, const std::string& message);
std::string Child(const std::string& path, const char* name);
// Notes each key of `object` that is not among `keys` with the JsonUnknownKeys of this thread (none: does
// nothing). `record` names the type that reads the object.
void NoteUnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& keys,
                     const std::string& path, const std::string& record);

template <class T>
void Map(const nlohmann::json& j, T& value, const std::string& path);

// Reads an object onto a record's fields; `ownKeys` are keys of the object that the caller reads itself, and
// `record` names the record for an unknown key (a polymorphic field's kind name).
template <class T>
void MapFields(const nlohmann::json& j, T& value, const std::string& path,
               std::initializer_list<std::string_view> ownKeys = {},
               const std::string& record = ShortTypeName<T>()) {
    if (!j.is_object()) WrongType(path, "an object", j);
    value.VisitFields([&](const char* name, auto& field) {
        if (auto it = j.find(name); it != j.end()) Map(*it, field, Child(path, name));
    });
    if (!JsonUnknownKeys::Current()) return;
    std::vector<std::string_view> keys(ownKeys);
    value.VisitFields([&](const char* name, auto&) { keys.emplace_back(name); });
    NoteUnknownKeys(j, keys, path, record);
}

template <class T>
void Map(const nlohmann::json& j, T& value, const std::string& path) {
    if (j.is_null()) return;
    if constexpr (HasAdapter<T>) {
        JsonAdapter<T>::Read(j, value, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) WrongType(path, "a boolean", j);
        value = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number()) WrongType(path, "an integer", j);
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                BadValue(path, "the number is out of range");
            value = static_cast<T>(v);
        } else if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max())
                    BadValue(path, "the number is out of range");
            } else {
                if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max())
                    BadValue(path, "the number is out of range");
            }
            value = static_cast<T>(v);
        } else {
            const double d = j.get<double>();
            if (std::trunc(d) != d) WrongType(path, "an integer", j);
            // The range is [min, 2^digits): both ends are exact doubles, while max itself would round up to
            // 2^digits for the 64-bit widths and let 2^63 or 2^64 through. A number in this form (a fraction
            // or an exponent, or an integer text past 64 bits) is taken only below 2^53 in magnitude, where
            // the double holds the integer that was written: beyond, -2^63 - 1 would read as -2^63.
            constexpr double below = static_cast<double>(std::numeric_limits<T>::min());
            const double above = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double exact = std::ldexp(1.0, std::numeric_limits<double>::digits);
            if (!(d >= below && d < above && std::fabs(d) < exact)) BadValue(path, "the number is out of range");
            value = static_cast<T>(d);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) WrongType(path, "a number", j);
        value = j.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) WrongType(path, "a string", j);
        value = j.get<std::string>();
    } else if constexpr (std::is_same_v<T, DateTime>) {
        if (!j.is_string()) WrongType(path, "a date-time text", j);
        auto d = DateTime::ParseXml(j.get_ref<const std::string&>());
        if (!d) BadValue(path, "'" + j.get<std::string>() + "' is not a date-time");
        value = *d;
    } else if constexpr (RegisteredEnum<T>) {
        if (j.is_string()) {
            if (!Enum<T>::TryParse(j.get_ref<const std::string&>(), value))
                BadValue(path, "'" + j.get<std::string>() + "' is not a " + Enum<T>::FullName());
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                BadValue(path, "the number is out of range");
            value = static_cast<T>(v);
        } else {
            WrongType(path, "an enum name or integer", j);
        }
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) WrongType(path, "an array", j);
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            Map(j[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (Record<T>) {
        MapFields(j, value, path);
    } else {
        static_assert(sizeof(T) == 0, "This type has no JSON form: give it ENGINE_FIELDS or a JsonAdapter");
    }
}
}  // namespace json_detail

class JsonReader {
public:
    static constexpr std::size_t DEFAULT_MAX_BYTES = 8u << 20;
    // Arrays and objects nested deeper than this are refused (brackets inside strings do not count).
    static constexpr int MAX_DEPTH = 128;

    // Parses a document; throws JsonError with the parser's message, or when the text is over the cap.
    static nlohmann::json Parse(std::string_view text, std::size_t maxBytes = DEFAULT_MAX_BYTES);

    // Maps a parsed value onto `value`, which keeps what the document lacks.
    template <class T>
    static void Map(const nlohmann::json& json, T& value) {
        json_detail::Map(json, value, {});
    }
    // Parses and maps onto `value`. On an error `value` may be partly filled (Read uses a fresh one).
    template <class T>
    static void ReadInto(std::string_view text, T& value, std::size_t maxBytes = DEFAULT_MAX_BYTES) {
        Map(Parse(text, maxBytes), value);
    }
    template <class T>
    static T Read(std::string_view text, std::size_t maxBytes = DEFAULT_MAX_BYTES) {
        T value{};
        ReadInto(text, value, maxBytes);
        return value;
    }
};

}  // namespace engine
