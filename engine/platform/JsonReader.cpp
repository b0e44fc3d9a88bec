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

namespace {
// The deepest nesting of arrays and objects in the text, in one pass: brackets inside strings (escaped
// quotes included) do not count. Stops as soon as the cap is passed.
int NestingDepth(std::string_view text, int cap) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;  // the escaped character cannot end the string
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
            case '"':
                inString = true;
                break;
            case '[':
            case '{':
                if (++depth > deepest) {
                    deepest = depth;
                    if (deepest > cap) return deepest;
                }
                break;
            case ']':
            case '}':
                if (depth > 0) --depth;
                break;
            default:
                break;
        }
    }
    return deepest;
}
}  // namespace

nlohmann::json JsonReader::Parse(std::string_view text, std::size_t maxBytes) {
    if (text.size() > maxBytes)
        throw JsonError("The JSON text is " + std::to_string(text.size()) + " bytes, over the limit of " +
                        std::to_string(maxBytes));
    // Deep nesting is refused before it can exhaust the stack of the code that walks the document. The
    // depth is counted in a pass of its own: a parse callback would make the parser rescan each parent
    // after every child, which is quadratic in the number of siblings.
    if (NestingDepth(text, MAX_DEPTH) > MAX_DEPTH)
        throw JsonError("The JSON text is nested deeper than " + std::to_string(MAX_DEPTH));
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw JsonError(std::string("The JSON text cannot be read: ") + e.what());
    }
}

}  // namespace engine
