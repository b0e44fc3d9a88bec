#include "engine/platform/JsonReader.h"

#include <algorithm>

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

namespace {
// Edits (insertions, deletions, substitutions, swaps of neighbours) from a to b, or more than `most`.
std::size_t Edits(std::string_view a, std::string_view b, std::size_t most) {
    if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > most) return most + 1;
    std::vector<std::size_t> before2(b.size() + 1), before(b.size() + 1), row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) before[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({before[j] + 1, row[j - 1] + 1, before[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before2[j - 2] + 1);
        }
        before2.swap(before);
        before.swap(row);
    }
    return before[b.size()];
}
}  // namespace

void NoteUnknownKeys(const nlohmann::json& object, const std::vector<std::string_view>& keys,
                     const std::string& path, const std::string& record) {
    JsonUnknownKeys* collector = JsonUnknownKeys::Current();
    if (!collector || !object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        // The nearest field, when it is near enough to be what was meant.
        constexpr std::size_t NEAR = 2;
        std::string closest;
        std::size_t best = NEAR + 1;
        for (std::string_view field : keys) {
            const std::size_t edits = Edits(key, field, NEAR);
            if (edits < best && edits < field.size()) {
                best = edits;
                closest = std::string(field);
            }
        }
        collector->Add({Child(path, key.c_str()), key, record, closest});
    }
}
}  // namespace json_detail

namespace {
thread_local JsonUnknownKeys* t_unknownKeys = nullptr;
}  // namespace

JsonUnknownKeys::JsonUnknownKeys() : _outer(t_unknownKeys) { t_unknownKeys = this; }

JsonUnknownKeys::~JsonUnknownKeys() { t_unknownKeys = _outer; }

JsonUnknownKeys* JsonUnknownKeys::Current() { return t_unknownKeys; }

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
