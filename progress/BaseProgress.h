#pragma once
// The save engine behind Progress: a scene-surviving behaviour that owns the one saved-state object of the
// run and writes each of T's saved fields (T::VisitFields, in order) to the settings store under its own key,
// Prefix() + field name, as one XML text (a number or an enum as decimal text).
//
//   auto* progress = progress::Progress::Instance();   // made and loaded on first use, object "_progress"
//   progress->game.ChangeResource(data::GameResources::Coins, 10);
//   progress->Save();                                  // all sections in one store transaction
//
// What the player must never lose is guarded here:
//  - A save is all or nothing: every section is written first, then one flush commits them together; a
//    failure anywhere commits nothing (and throws to the caller). A save that changes nothing writes nothing.
//  - Except a section whose value the XML writer refuses (an XmlError: a text holding a NUL character, which
//    no XML text can carry): that one section is not written, its key keeps its last saved text, one error
//    line names it, and every other section is written and committed as usual. The section is written again
//    at the first save after its value can be written (RefusedSections lists those waiting). A refusal is
//    the same at every try, so it must not stop the rest of the save for ever. (Player::SetLogin takes NUL
//    characters out of a typed name, so a name never gets there.)
//  - A section whose text cannot be read starts from its defaults, but its text is kept under the backup key
//    ("1_cards.backup") and the section's own key is not written again until SaveOverDamagedSections is
//    called (or the progress is reset). One unreadable record of a list drops that record only; the section's
//    text is then also kept under the backup key.
//  - A stored profile number is damaged when it belongs to another prefix than the one it was read under
//    ("2" under the "1_" keys; 0 and 1 both belong to "1_"): believed, it would send every later save to the
//    other profile's keys while the next start reads these again. It is handled like an unreadable section:
//    kept under its backup key, logged, not written over, and the profile keeps the number (and so the
//    prefix) it was read under.
//  - A list of unique ids whose stored maxId is below one of its ids (chests 0, 1, 2 under maxId 0) gets
//    maxId raised to its highest id as it loads (one error line): Create never hands out an id in use.
//  - A load that cannot finish (the store cannot be opened) leaves the progress not loaded, and it is not
//    saved until a later Load succeeds.
//  - A profile never saved starts from the defaults, not from the profile that was active before.
//  - Once the application has begun to quit, Instance makes no new object: it gives the existing one, or
//    none once that is gone.
//
// Links into the sections: a Load or a ResetProgress assigns new sections, so every record of the old ones
// (a card, a chest, a deck place) is freed. Code that keeps a record across frames keeps its id and finds
// the record again at each use (SavedRecordLink, as the card models and the mission models do), and what
// holds records for a while (the merge bench) also hears OnReplacingSections, raised just before a Load or
// a ResetProgress replaces the sections, to let them go. Subscriptions to it are tokens: keep them in a
// ScopedSubscription of the listener, so that a listener gone is never called.
//
// The engine saves on pause, on quit and when the object is destroyed; the auto-saver saves every 100 ms.
#include <charconv>
#include <exception>
#include <set>
#include <string>
#include <system_error>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/XmlSerializer.h"
#include "progress/SavedList.h"

namespace progress {

template <class T>
class BaseProgress : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "_progress";
    static constexpr const char* BACKUP_SUFFIX = ".backup";

    int progressId = 0;  // the profile; chooses the key prefix; saved as the last key

    // The one progress of the run: made on a new scene-surviving object and loaded on the first read (and
    // after its object was destroyed); a failed load is logged and the object is returned not loaded. After
    // the application began to quit: the existing object, or nullptr when it is gone.
    static T* Instance() {
        if (s_quitBegan) {
            T* t = s_instance.TryGet();
            return t;
        }
        if (T* t = s_instance.TryGet(); t && !t->IsDestroyPending()) return t;
        auto* go = engine::GameObject::Create(OBJECT_NAME);
        T* t = go->template AddComponent<T>();
        s_instance = engine::Ref<T>(t);
        engine::DontDestroyOnLoad(go);
        try {
            t->Load();
        } catch (const std::exception& e) {
            engine::Log::Error("Progress: the saved progress could not be loaded and will not be saved: " +
                               engine::ShortTypeName(typeid(e)) + ": " + e.what());
        }
        return t;
    }
    // Whether the progress object exists (without making it).
    static bool HasInstance() {
        T* t = s_instance.TryGet();
        return t && !t->IsDestroyPending();
    }
    // Forgets the object and the quit state (tests, and a new world of a restarted run).
    static void Forget() {
        s_instance = engine::Ref<T>();
        s_quitBegan = false;
    }

    // "1_" for profiles 0 and 1, otherwise the profile number and "_" ("2_", "-3_").
    static std::string PrefixOf(int id) { return (id == 0 || id == 1) ? std::string("1_") : std::to_string(id) + "_"; }
    std::string Prefix() const { return PrefixOf(progressId); }
    // The key that keeps the unreadable text of a section.
    static std::string BackupKeyOf(const std::string& key) { return key + BACKUP_SUFFIX; }

    // The last Load finished (a new progress, a reset and a successful load are loaded).
    bool IsLoaded() const { return _isLoaded; }
    // The keys of the sections that could not be read and are not written until SaveOverDamagedSections.
    std::vector<std::string> DamagedSections() const { return {_heldKeys.begin(), _heldKeys.end()}; }
    // The keys of the sections whose value the XML writer refused at the last save; their stored texts stay.
    std::vector<std::string> RefusedSections() const { return {_refusedKeys.begin(), _refusedKeys.end()}; }

    // Raised just before a Load or a ResetProgress replaces the sections (of any progress object of this
    // type), while the old records still exist: holders of records let them go here. A listener's
    // exception is logged and the load goes on.
    static engine::EventView<> OnReplacingSections() { return engine::EventView<>(s_onReplacingSections); }

    // Writes every field and commits them in one flush. Throws when a section fails to be written (other than
    // by the XML writer refusing its value, see above) or the store cannot commit; nothing is committed then.
    // Does nothing (with one error line) while not loaded.
    void Save() {
        if (!_isLoaded) {
            if (!_refusalLogged)
                engine::Log::Error("Progress: not saved, since the saved progress did not load; the stored data is kept");
            _refusalLogged = true;
            return;
        }
        const std::string prefix = Prefix();
        std::vector<std::pair<std::string, std::string>> texts;
        Self().VisitFields([&](const char* name, const auto& field) {
            std::string key = prefix + name;
            if (_heldKeys.count(key)) return;
            std::string text;
            try {
                text = ToText(field);
            } catch (const engine::XmlError& e) {
                if (_refusedKeys.insert(key).second)
                    engine::Log::Error("Progress: the section '" + key + "' cannot be saved (" + e.what() +
                                       "); its last saved text is kept, and the other sections are saved");
                return;
            }
            if (_refusedKeys.erase(key) > 0)
                engine::Log::Message("Progress: the section '" + key + "' can be saved again");
            texts.emplace_back(std::move(key), std::move(text));
        });
        auto& store = engine::SettingsStore::Default();
        for (auto& [key, text] : texts) store.SetString(key, text);
        store.Flush();
    }

    // Reads every field under the current profile's prefix; a key that is missing gives the field its
    // defaults. Throws (leaving the progress not loaded) when the store cannot be read. OnReplacingSections
    // is raised first.
    void Load() {
        RaiseReplacingSections();
        LoadFields();
    }

    // Gives up the unreadable sections: their defaults (or what the game put there since) are saved over
    // their keys now. Their texts stay under the backup keys.
    void SaveOverDamagedSections() {
        _heldKeys.clear();
        Save();
    }

    // Every field back to its defaults (the profile kept), saved and loaded again. OnReplacingSections is
    // raised first (once).
    void ResetProgress() {
        RaiseReplacingSections();
        const int id = progressId;
        ClearAllFields();
        progressId = id;
        _heldKeys.clear();
        _refusedKeys.clear();
        _isLoaded = true;
        _refusalLogged = false;
        Save();
        LoadFields();
    }

    void OnApplicationPause(bool paused) override {
        if (paused) SaveLogged("pause");
    }
    void OnApplicationQuit() override {
        s_quitBegan = true;
        SaveLogged("quit");
    }
    void OnDestroy() override {
        if (s_instance.TryGet() == &Self()) SaveLogged("destruction");
    }

protected:
    BaseProgress() = default;

    // Every saved field to its defaults, without saving.
    void ClearAllFields() {
        Self().VisitFields([](const char*, auto& field) { field = std::decay_t<decltype(field)>{}; });
    }

private:
    T& Self() { return static_cast<T&>(*this); }
    const T& Self() const { return static_cast<const T&>(*this); }

    // The profile number keeps its value when its key is missing: it chose the prefix being read.
    template <class F>
    static constexpr bool IsProfileField() {
        return std::is_arithmetic_v<F>;
    }
    template <class F>
    bool IsProfileNumber(const F& field) const {
        return static_cast<const void*>(&field) == static_cast<const void*>(&progressId);
    }

    // Load without the event (ResetProgress raises it once, before it clears the fields).
    void LoadFields() {
        _isLoaded = false;
        _refusalLogged = false;
        _heldKeys.clear();
        _refusedKeys.clear();
        const std::string prefix = Prefix();
        auto& store = engine::SettingsStore::Default();
        bool backedUp = false;
        Self().VisitFields([&](const char* name, auto& field) {
            using F = std::decay_t<decltype(field)>;
            const std::string key = prefix + name;
            const auto text = store.TryGetString(key);
            if (!text || text->empty()) {
                if constexpr (!IsProfileField<F>()) field = F{};
                return;
            }
            detail::DroppedListItems() = 0;
            F value{};
            try {
                FromText(*text, value);
                if constexpr (IsProfileField<F>()) {
                    const std::string own = PrefixOf(static_cast<int>(value));
                    if (IsProfileNumber(field) && own != prefix)
                        throw std::invalid_argument("the profile number " + *text + " belongs to the keys '" +
                                                    own + "', not to '" + prefix + "'");
                }
            } catch (const std::exception& e) {
                const std::string kept = IsProfileField<F>()
                                             ? "the profile keeps the keys '" + prefix + "' it was read under"
                                             : std::string("it starts from its defaults");
                engine::Log::Error(
                    "Progress: the saved section '" + key + "' cannot be read (" + e.what() + "); " + kept +
                    ", its text is kept under '" + BackupKeyOf(key) +
                    "' and it is not saved over until the player's data is saved again on purpose");
                store.SetString(BackupKeyOf(key), *text);
                _heldKeys.insert(key);
                backedUp = true;
                if constexpr (!IsProfileField<F>()) field = F{};
                return;
            }
            if (detail::DroppedListItems() > 0) {
                engine::Log::Error("Progress: the saved section '" + key +
                                   "' lost unreadable records; its text is kept under '" + BackupKeyOf(key) +
                                   "'");
                store.SetString(BackupKeyOf(key), *text);
                backedUp = true;
            }
            if constexpr (requires { value.MendAfterLoad(); }) {
                if (const std::string mended = value.MendAfterLoad(); !mended.empty())
                    engine::Log::Error("Progress: the saved section '" + key + "' " + mended);
            }
            field = std::move(value);
        });
        if (backedUp) {
            try {
                store.Flush();
            } catch (const std::exception& e) {
                engine::Log::Error(
                    std::string("Progress: the backup of an unreadable section is not stored yet: ") +
                    e.what());
            }
        }
        _isLoaded = true;
    }

    static void RaiseReplacingSections() {
        try {
            s_onReplacingSections.Invoke();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Progress: a listener of the replacing of the sections failed: ") +
                               e.what());
        }
    }

    template <class F>
    static std::string ToText(const F& value) {
        if constexpr (std::is_enum_v<F>)
            return std::to_string(static_cast<long long>(value));
        else if constexpr (std::is_integral_v<F>)
            return std::to_string(value);
        else
            return engine::XmlSerializer::Serialize(value);
    }
    template <class F>
    static void FromText(const std::string& text, F& value) {
        if constexpr (std::is_enum_v<F>) {
            if constexpr (engine::RegisteredEnum<F>) {
                if (!engine::Enum<F>::TryParse(text, value)) throw std::invalid_argument("not a value: " + text);
            } else {
                value = static_cast<F>(ParseInt<std::underlying_type_t<F>>(text));
            }
        } else if constexpr (std::is_integral_v<F>) {
            value = ParseInt<F>(text);
        } else {
            engine::XmlSerializer::DeserializeInto(text, value);
        }
    }
    template <class I>
    static I ParseInt(const std::string& text) {
        I out{};
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        if (ec != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
        return out;
    }

    void SaveLogged(const char* when) {
        try {
            Save();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Progress: the save on ") + when + " failed: " + e.what());
        }
    }

    bool _isLoaded = false;
    bool _refusalLogged = false;
    std::set<std::string> _heldKeys;
    std::set<std::string> _refusedKeys;
    static inline engine::Ref<T> s_instance;
    static inline engine::Event<> s_onReplacingSections;
    static inline bool s_quitBegan = false;
};

}  // namespace progress
