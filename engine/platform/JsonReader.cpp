#include "engine/platform/JsonReader.h"

namespace engine {

namespace json_detail {
void WrongType(const std::string& path, const char* expected, const nlohmann::json& found) {
    const std::string kind = found.is_number() ? "number" : found.type_name();
    const bool vowel = kind[0] == 'a' || kind[0] == 'o';
    throw JsonError((path.empty() ? std::string("document") : path) + ": expected " + expected + ", found " +
                    (vowel ? "an " : "a ") + kind);
}

void BadValue(const std::string& path, const std::string& message) {
    throw JsonError((path.empty() ? std::string("document") : path) + ": " + message);
}

std::string Child(const std::string& path, const char* name) {
    return path.empty() ? name : path + "." + name;
}
}  // namespace json_detail

nlohmann::json JsonReader::Parse(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes)
        throw JsonError("The JSON text is " + std::to_string(text.size()) + " bytes, over the limit of " +
                        std::to_string(maxBytes));
    // Deep nesting is refused before it can exhaust the stack of the code that walks the document.
    auto depthGuard = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > MAX_DEPTH)
            throw JsonError("The JSON text is nested deeper than " + std::to_string(MAX_DEPTH));
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), depthGuard);
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("The JSON text cannot be read: ") + e.what());
    }
}

}  // namespace engine
