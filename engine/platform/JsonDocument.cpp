/*
 * Wraps a parsed JSON value and sorts a member's type into a JsonKind, so that callers can branch
 * on shape before mapping.
 */
#include "engine/platform/JsonDocument.h"

namespace engine {

JsonDocument JsonDocument::Parse(std::string_view text, std::size_t maxBytes) {
    JsonDocument doc;
    doc._json = JsonReader::Parse(text, maxBytes);
    return doc;
}

JsonKind JsonDocument::KindOf(std::string_view member) const {
    if (!_json.is_object()) return JsonKind::Missing;
    auto it = _json.find(member);
    if (it == _json.end()) return JsonKind::Missing;
    if (it->is_null()) return JsonKind::Null;
    if (it->is_boolean()) return JsonKind::Boolean;
    if (it->is_number()) return JsonKind::Number;
    if (it->is_string()) return JsonKind::String;
    if (it->is_array()) return JsonKind::Array;
    // Parsed text holds no other type, so what remains is an object.
    return JsonKind::Object;
}

}  // namespace engine
