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
//  - A section whose text cannot be read starts from its defaults, but its text is kept under the backup key
//    ("1_cards.backup") and the section's own key is not written again until SaveOverDamagedSections is
//    called (or the progress is reset). One unreadable record of a list drops that record only; the section's
//    text is then also kept under the backup key.
//  - A load that cannot finish (the store cannot be opened) leaves the progress not loaded, and it is not
//    saved until a later Load succeeds.
//  - A profile never saved starts from the defaults, not from the profile that was active before.
//  - Once the application has begun to quit, Instance makes no new object: it gives the existing one, or
//    none once that is gone.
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

    // Writes every field and commits them in one flush. Throws when a section cannot be written or the
    // store cannot commit; nothing is committed then. Does nothing (with one error line) while not loaded.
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
            texts.emplace_back(std::move(key), ToText(field));
        });
        auto& store = engine::SettingsStore::Default();
        for (auto& [key, text] : texts) store.SetString(key, text);
        store.Flush();
    }

    // Reads every field under the current profile's prefix; a key that is missing gives the field its
    // defaults. Throws (leaving the progress not loaded) when the store cannot be read.
    void Load() {
        _isLoaded = false;
        _refusalLogged = false;
        _heldKeys.clear();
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
            } catch (const std::exception& e) {
                engine::Log::Error("Progress: the saved section '" + key + "' cannot be read (" + e.what() +
                                   "); it starts from its defaults, its text is kept under '" + BackupKeyOf(key) +
                                   "' and it is not saved over until the player's data is saved again on purpose");
                store.SetString(BackupKeyOf(key), *text);
                _heldKeys.insert(key);
                backedUp = true;
                if constexpr (!IsProfileField<F>()) field = F{};
                return;
            }
            if (detail::DroppedListItems() > 0) {
                engine::Log::Error("Progress: the saved section '" + key + "' lost unreadable records; its text is kept under '" +
                                   BackupKeyOf(key) + "'");
                store.SetString(BackupKeyOf(key), *text);
                backedUp = true;
            }
            field = std::move(value);
        });
        if (backedUp) {
            try {
                store.Flush();
            } catch (const std::exception& e) {
                engine::Log::Error(std::string("Progress: the backup of an unreadable section is not stored yet: ") + e.what());
            }
        }
        _isLoaded = true;
    }

    // Gives up the unreadable sections: their defaults (or what the game put there since) are saved over
    // their keys now. Their texts stay under the backup keys.
    void SaveOverDamagedSections() {
        _heldKeys.clear();
        Save();
    }

    // Every field back to its defaults (the profile kept), saved and loaded again.
    void ResetProgress() {
        const int id = progressId;
        ClearAllFields();
        progressId = id;
        _heldKeys.clear();
        _isLoaded = true;
        _refusalLogged = false;
        Save();
        Load();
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
    static inline engine::Ref<T> s_instance;
    static inline bool s_quitBegan = false;
};

}  // namespace progress
