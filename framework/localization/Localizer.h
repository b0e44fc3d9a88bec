#pragma once
// Every text the player reads goes through Localizer: a table from text keys to texts in the current
// language, loaded once from the text resource "Localize" and switched between the five languages at run
// time. Labels that fill themselves (TextUILocalizer) listen to onChanged.
//
// The table is plain text: one line per key, fields separated by ';' (no quoting), a header line first,
// then the key and one text per language in Languages order. The two characters '\' 'n' in a text stand for
// a line break. A key repeated on a later line overwrites the earlier texts language by language.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/localization/Languages.h"

namespace framework {

class Localizer {
public:
    static constexpr const char* PATH_TO_CSV = "Localize";

    // Loads the table from the resource "Localize" and selects EN. A second call throws
    // "Localizer IsInited = True".
    static void Init();
    // Loads the table from a text (the same rules as the resource); for tools and tests.
    static void InitFromText(std::string_view table);
    // Selects a language and raises onChanged, also when it was already current.
    static void Change(Languages language);
    // The key's text in the current language; logs "Undefinded key: <key>" and gives "" when it has none.
    static std::string Localize(std::string_view key);
    // Whether the current language has a text for the key (no log line).
    static bool Contains(std::string_view key);

    static bool IsInited() { return s_isInited; }
    static Languages Current() { return s_current; }
    static engine::EventView<Languages> OnChanged() { return engine::EventView<Languages>(s_onChanged); }

    using Table = std::map<Languages, std::map<std::string, std::string, std::less<>>>;
    // Parses a table text into one key-to-text map per language.
    static Table Parse(std::string_view text);

    // Forgets the table and the subscribers: the state of a fresh run (tests, a restart).
    static void Reset();

private:
    static inline bool s_isInited = false;
    static inline Languages s_current = Languages::EN;
    static inline Table s_dictionary;
    static inline const std::map<std::string, std::string, std::less<>>* s_currentDict = nullptr;
    static inline engine::Event<Languages> s_onChanged;
};

}  // namespace framework
