/*
 * Parse splits the table text into one map per language, InitFromText stores the result, and
 * Change points s_currentDict at the map of the chosen language. Contains and Localize read only
 * through that pointer, so before loading they find nothing. The pointer aims into s_dictionary
 * and has to be renewed or nulled whenever that table is replaced or cleared.
 */
#include "framework/localization/Localizer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace framework {
namespace {
// Every '\' 'n' pair becomes a line break.
std::string UnescapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Empty parts are passed on too: "a;;b" gives "a", "" and "b", and an empty text gives one empty
// part.
template <class Fn>
void ForEachPart(std::string_view text, char separator, Fn fn) {
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        fn(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}
}  // namespace

Localizer::Table Localizer::Parse(std::string_view text) {
    Table table;
    for (auto language : engine::Enum<Languages>::Values()) table[language];
    const auto languages = engine::Enum<Languages>::Values();
    bool header = true;
    ForEachPart(text, '\n', [&](std::string_view line) {
        if (header) {
            header = false;
            return;
        }
        // A table saved with Windows line ends: the carriage return belongs to the line end, not to the text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string key;
        std::size_t field = 0;
        // A short line leaves the key out of the remaining languages: "k;a;b" fills EN and UA
        // only. An empty field is stored as an empty text, so Contains still finds it. Fields past
        // the last language are dropped, and a blank line stores nothing.
        ForEachPart(line, ';', [&](std::string_view value) {
            if (field == 0)
                key = std::string(value);
            else if (field <= languages.size())
                table[languages[field - 1]][key] = UnescapeLineBreaks(value);
            ++field;
        });
    });
    return table;
}

void Localizer::Init() {
    if (s_isInited) throw std::logic_error("Localizer IsInited = True");
    InitFromText(engine::Resources::LoadText(PATH_TO_CSV));
}

void Localizer::InitFromText(std::string_view table) {
    if (s_isInited) throw std::logic_error("Localizer IsInited = True");
    s_dictionary = Parse(table);
    // Set only after Parse has returned, so a throw while parsing leaves the Localizer open to
    // another attempt.
    s_isInited = true;
    Change(Languages::EN);
}

void Localizer::Change(Languages language) {
    s_current = language;
    auto it = s_dictionary.find(language);
    s_currentDict = it == s_dictionary.end() ? nullptr : &it->second;
    // Raised last, so that subscribers who call Localize from their handler already read the new
    // language.
    s_onChanged.Invoke(language);
}

bool Localizer::Contains(std::string_view key) {
    return s_currentDict && s_currentDict->find(key) != s_currentDict->end();
}

std::string Localizer::Localize(std::string_view key) {
    if (s_currentDict) {
        if (auto it = s_currentDict->find(key); it != s_currentDict->end()) return it->second;
    }
    engine::Log::Error("Undefinded key: " + std::string(key));
    return {};
}

void Localizer::Reset() {
    s_isInited = false;
    s_current = Languages::EN;
    s_dictionary.clear();
    // The clear above destroyed the map this pointed at.
    s_currentDict = nullptr;
    s_onChanged.Clear();
}

}  // namespace framework
