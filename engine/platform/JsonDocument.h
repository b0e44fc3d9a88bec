#pragma once
// A parsed JSON document for the places that look at a document's shape before mapping it onto a record
// ("a body that is not an object, or has no `offers` array, changes nothing").
//
//   auto doc = engine::JsonDocument::Parse(body);          // throws JsonError
//   if (doc.IsObject() && doc.KindOf("offers") == engine::JsonKind::Array) auto data = doc.As<Data>();
#include <string>
#include <string_view>

#include "engine/platform/JsonReader.h"

namespace engine {

enum class JsonKind {
    Missing,  // no such member (or the document is not an object)
    Null,
    Boolean,
    Number,
    String,
    Array,
    Object,
};

class JsonDocument {
public:
    static JsonDocument Parse(std::string_view text, std::size_t maxBytes = JsonReader::DEFAULT_MAX_BYTES);

    bool IsObject() const { return _json.is_object(); }
    bool IsArray() const { return _json.is_array(); }
    bool Has(std::string_view member) const { return KindOf(member) != JsonKind::Missing; }
    JsonKind KindOf(std::string_view member) const;

    // The whole document mapped onto a new T (JsonReader's rules).
    template <class T>
    T As() const {
        T value{};
        JsonReader::Map(_json, value);
        return value;
    }
    // One member mapped onto a new T; a missing member gives T's default.
    template <class T>
    T Get(std::string_view member) const {
        T value{};
        if (_json.is_object())
            if (auto it = _json.find(member); it != _json.end())
                json_detail::Map(*it, value, std::string(member));
        return value;
    }

private:
    nlohmann::json _json;
};

}  // namespace engine
