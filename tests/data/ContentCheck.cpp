// The content check: the rules the game relies on, walked over every data set of an asset folder.
#include "tests/data/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/GameConstants.h"
#include "data/cards/BalanceConfig.h"
#include "data/configs/BattleToolsConfig.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/cards/TestUpgrades.h"
#include "data/configs/BattleLevelConfig.h"
#include "data/configs/FakeUsersConfig.h"
#include "data/configs/GameResourcesConfig.h"
#include "data/configs/ImagesConfig.h"
#include "data/configs/LanguagesConfig.h"
#include "data/configs/NewSerializeCreator.h"
#include "data/configs/PlayerConfig.h"
#include "data/configs/RanksConfig.h"
#include "data/configs/RarityConfig.h"
#include "data/configs/SeasonsConfig.h"
#include "data/configs/SpellsConfig.h"
#include "data/configs/UsersIconsConfig.h"
#include "data/economy/ChestsConfig.h"
#include "data/economy/DailyBonusConfig.h"
#include "data/economy/DailyMissionsConfig.h"
#include "data/economy/DefaultPricesConfig.h"
#include "data/economy/EventsToShowOffersConfig.h"
#include "data/economy/FortuneWheelConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "data/economy/PurchaseConfig.h"
#include "engine/platform/DevelopmentStore.h"
#include "engine/core/Resources.h"
#include "engine/platform/JsonReader.h"
#include "framework/containers/ByChanceEnumsGetter.h"
#include "framework/containers/DefineEnumsGetter.h"
#include "framework/containers/DesignerData.h"
#include "framework/containers/EnumElementPair.h"
#include "framework/containers/RandomEnumsGetter.h"
#include "framework/containers/RandomUniqueEnumsGetter.h"
#include "framework/localization/Localizer.h"

namespace {

// The tutorial deals its hero at tier 14: every card must reach it.
constexpr int MIN_TIERS = 14;
// A team's elixir never rises above 5: a dearer card could never be placed.
constexpr int ELIXIR_MAX = 5;
// What keeps a battle several turns long.
constexpr float MIN_HP_AT_TIER_1 = 30;
// Both ends of the range are allowed: a hero with exactly 30 or 200 HP passes.
constexpr float MAX_HP_AT_TIER_1 = 200;
constexpr int MIN_HITS_TO_KILL = 3;

// The problems found so far, one line each.
class Problems {
public:
    // Taken by value and moved, so a line built in the call is not copied again.
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    // Moves the lines out, so it is meant for one call, at the end of a run.
    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::vector<std::string> _lines;
};

// A stream writes up to six significant digits and no trailing zeros, so a problem line reads
// "12.5" or "30", where std::to_string would give "30.000000".
std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
// Keeps whole numbers exact: through the float version 12345678 would read "1.23457e+07".
std::string Num(int v) { return std::to_string(v); }

// Tells at compile time whether a field is a list. WalkImages and ForEachShopProduct choose their
// branch by it, so code for lists is never instantiated for other types.
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
// Marks the stored entries of an inspector dictionary. WalkImages needs it to tell a list of map
// entries, named by key in a path, from a plain list, named by index.
template <class T>
struct IsKeyValuePair : std::false_type {};
template <class K, class V>
struct IsKeyValuePair<framework::InspectorKeyValuePair<K, V>> : std::true_type {};

template <class K>
std::string KeyName(const K& key) {
    // Registered enums give the name of their value. A serialized enum may hold a type that cannot
    // be resolved, so that is asked before GetEnum, and the stored type text is shown instead.
    // Other key types have no name to show and give "?".
    if constexpr (engine::RegisteredEnum<K>) {
        return engine::Enum<K>::Name(key);
    } else if constexpr (std::is_same_v<K, framework::SerializedEnum>) {
        return key.IsResolvable() ? key.GetEnum().ToString() : key.serializedType.strType;
    } else {
        return "?";
    }
}

// Image fields are known by exact name alone. A field that holds a sprite path under a new name
// has to be added here, or WalkImages passes over it and a missing file goes unreported.
bool IsImageField(std::string_view name) {
    return name == "ico" || name == "_ico" || name == "largeIco" || name == "flagIco" || name == "tokenIco" ||
           name == "_image";
}

// Calls onImage(path, sprite path) for every image field below value; a map entry shows as [Key].
template <class T, class F>
void WalkImages(const T& value, const std::string& path, const F& onImage) {
    using U = std::remove_cvref_t<T>;
    // Goes down through lists and records until it meets a text field with an image name. A value
    // that is neither a list nor a record ends the walk with no call.
    if constexpr (IsVector<U>::value) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if constexpr (IsKeyValuePair<typename U::value_type>::value)
                WalkImages(value[i].Value(), path + "[" + KeyName(value[i].Key()) + "]", onImage);
            else
                WalkImages(value[i], path + "[" + std::to_string(i) + "]", onImage);
        }
    } else if constexpr (engine::Record<U>) {
        // Each field arrives with its own type, so the choice between a text and something to go
        // down into is made while compiling.
        value.VisitFields([&](const char* name, const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<FieldType, std::string>) {
                if (IsImageField(name)) onImage(path + "." + name, field);
            } else if (std::string_view(name) == "_keyValuePairs") {
                // The storage field of a dictionary adds nothing to the path. An entry then reads
                // "_ranks[Key]", as in the other checks' messages, and not
                // "_ranks._keyValuePairs[Key]".
                WalkImages(field, path, onImage);
            } else {
                WalkImages(field, path + "." + name, onImage);
            }
        });
    }
}

// One object serves one run. Load reads a data set, applies the rules common to all of them and
// notes its name and how to unload it; the Check methods then add their own findings to the same
// list. Some results pass between steps: the text keys go to the caption checks, the shop's
// products to the purchase check, and the names read to the search for stray files. That fixes
// much of the order in Run.
class ContentChecker {
public:
    ContentChecker(const std::filesystem::path& assets, const std::filesystem::path& shippedProductIds)
        : _assets(assets), _shippedProductIds(shippedProductIds) {}

    std::vector<std::string> Run() {
        // From here on data sets, texts, sprites and sounds are looked up in the folder under
        // check.
        engine::Resources::SetRoot(_assets);
        // Whatever happens, the game's own asset folder is back and no data set of this folder stays loaded.
        struct Restore {
            ContentChecker& checker;
            // Runs on every way out of Run, an exception included. On a normal return the list of
            // problems has already been moved into the result. Unloading matters because the data
            // sets are shared instances: one left loaded would be served to whoever asks next,
            // with this folder's content in it.
            ~Restore() {
                for (auto& unload : checker._unload) unload();
                engine::Resources::SetRoot({});
            }
        } restore{*this};
        // Comes first, since the checks below look their caption keys up in what it collects.
        LoadTexts();
        // These pointers are null when a data set failed to load, and stay valid until the
        // unloading at the end. They are kept because later checks need several data sets
        // together, such as the cards with the spells.
        const auto* heroes = Load<data::HeroesCardsConfig>();
        const auto* spellCards = Load<data::SpellCardsConfig>();
        const auto* player = Load<data::PlayerConfig>();
        const auto* spells = Load<data::SpellsConfig>();
        if (const auto* c = Load<data::GameResourcesConfig>()) CheckResources(*c);
        if (const auto* c = Load<data::RarityConfig>()) CheckRarities(*c);
        if (const auto* c = Load<data::RanksConfig>()) CheckRanks(*c);
        if (const auto* c = Load<data::SeasonsConfig>()) CheckSeasons(*c);
        if (const auto* c = Load<data::UsersIconsConfig>()) CheckUsersIcons(*c);
        if (const auto* c = Load<data::FakeUsersConfig>()) CheckFakeUsers(*c);
        if (const auto* c = Load<data::ImagesConfig>()) CheckImages(*c);
        // This data set has no rule of its own, but loading it still reports unknown keys,
        // designer data problems and missing sprites, and stops its file from being taken for a
        // stray one. The same goes for the other Load calls whose result is not used.
        Load<data::LanguagesConfig>();
        Load<data::NewSerializeCreator>();
        if (const auto* c = Load<data::ChestsConfig>()) CheckChests(*c);
        if (const auto* c = Load<data::DailyMissionsConfig>()) CheckMissions(*c);
        const auto* shop = Load<data::PremiumShopConfig>();
        // Must come before the purchases are checked: this walk fills the list of shop products
        // that CheckPurchases reads.
        if (shop) CheckShop(*shop, heroes);
        if (const auto* c = Load<data::DefaultPricesConfig>()) CheckPrices(*c);
        if (const auto* c = Load<data::PurchaseConfig>()) CheckPurchases(*c);
        // The key is written in the code and not in a data set, so no walk over the data would
        // find it.
        CheckTextInEveryLanguage("DevelopmentStore.NOTICE_TEXT_KEY", engine::DevelopmentStore::NOTICE_TEXT_KEY);
        if (const auto* c = Load<data::DailyBonusConfig>()) CheckDailyBonus(*c);
        if (const auto* c = Load<data::FortuneWheelConfig>()) CheckFortuneWheel(*c);
        if (const auto* c = Load<data::EventsToShowOffersConfig>()) CheckOfferEvents(*c);
        Load<data::BalanceConfig>();
        if (const auto* c = Load<data::BattleLevelConfig>()) CheckBattleLevelConfig(*c);
        if (const auto* c = Load<data::BattleToolsConfig>()) CheckBattleToolsConfig(*c);
        if (player) CheckPlayerLevels(*player);
        if (spells) CheckSpells(*spells);
        // Without the player levels (their data set failed to load) the drop levels cannot be checked.
        const int maxLevel = player ? player->data.GetMaxLevel() : -1;
        // Both catalogues go through the same template; the two checks after them hold for heroes
        // only.
        if (heroes) CheckCatalogue(*heroes, maxLevel, spells);
        if (spellCards) CheckCatalogue(*spellCards, maxLevel, spells);
        if (heroes) CheckStarterCards(*heroes);
        if (heroes) CheckBattleLength(*heroes);
        CheckBuffsConfig();
        // Has to stay last. It compares the folder with the names gathered by all the loading
        // above, so a data set read after it would be reported as a stray file.
        CheckNoStrayDataSets();
        return _problems.Take();
    }

private:
    // ---- loading --------------------------------------------------------------------------------------
    template <class T>
    const T* Load() {
        // Drops an instance that may already be in memory, perhaps from another asset folder, so
        // that Instance reads the folder set in Run.
        T::Unload();
        const std::string name = engine::ShortTypeName<T>();
        // Noted before the reading, so a data set that fails to load is reported for that failure
        // and not also as a stray file.
        _known.insert(name);
        const T* loaded = nullptr;
        {
            engine::JsonUnknownKeys unknown;  // the reader ignores a key its record lacks; the check does not
            // Only a data set error becomes a problem line, and the run goes on with the next data
            // set. Another kind of exception leaves Run, after its clean-up.
            try {
                loaded = &T::Instance();
            } catch (const data::DataSetError& e) {
                _problems.Add(e.what());
            }
            // Read while the recorder is still alive, and also after a failed load: a misspelt key
            // may be the very reason why the data set was refused.
            for (const auto& key : unknown.Keys()) AddUnknownKey(name, key);
        }
        if (!loaded) return nullptr;
        // The rules common to designer data are applied to the loaded object. The checks further
        // down rely on this for missing map entries and enum types that cannot be resolved, and
        // skip those themselves.
        for (auto& line : framework::DesignerData::Check(*loaded, name)) _problems.Add(line);
        WalkImages(*loaded, name,
                   [this](const std::string& path, const std::string& sprite) { CheckSprite(path, sprite); });
        // Queued only after a successful load. The list is worked off when Run ends, so the
        // pointer returned here must not be used beyond that.
        _unload.push_back([] { T::Unload(); });
        return loaded;
    }

    void LoadTexts() {
        // Without the table the run goes on with no keys, so each caption key checked later is
        // reported as well.
        auto text = engine::Resources::TryLoadText(framework::Localizer::PATH_TO_CSV);
        if (!text) {
            _problems.Add("Localize: the text table is missing");
            return;
        }
        _texts = framework::Localizer::Parse(*text);
        // The English texts decide which keys exist. A key written only in another language counts
        // as missing.
        if (auto it = _texts.find(framework::Languages::EN); it != _texts.end())
            for (const auto& [key, value] : it->second) _keys.insert(key);
    }

    // ---- shared rules ---------------------------------------------------------------------------------
    // A key of the stored data set that no field takes: a misspelt field, whose value the game never reads.
    void AddUnknownKey(const std::string& dataSet, const engine::JsonUnknownKeys::Key& key) {
        // Gives the place, the key and the record that has no such field. The hint at the end
        // appears only when a similar field name was found.
        _problems.Add("DataSets/" + dataSet + ": " + key.path + ": unknown key '" + key.key +
                      "', not a field of " + key.record +
                      (key.closest.empty() ? std::string() : " (did you mean '" + key.closest + "'?)"));
    }
    // The same for a data set checked in its stored form: every key of `object` is one of `keys`.
    void CheckRawKeys(const std::string& dataSet, const nlohmann::json& object, const std::string& path,
                      const std::vector<std::string_view>& keys, const std::string& record) {
        // The recorder has to exist before the call that notes the keys: it is not passed on, but
        // collects what is noted while it is alive.
        engine::JsonUnknownKeys unknown;
        engine::json_detail::NoteUnknownKeys(object, keys, path, record);
        for (const auto& key : unknown.Keys()) AddUnknownKey(dataSet, key);
    }
    void CheckSprite(const std::string& path, const std::string& sprite) {
        // An empty name gets a message of its own, so that a forgotten field can be told from a
        // wrong path. Otherwise the name is stored without an extension, and either an .svg or a
        // .png file will do.
        if (sprite.empty())
            _problems.Add(path + ": no sprite named");
        else if (!engine::Resources::Find(sprite, {".svg", ".png"}))
            _problems.Add(path + ": no sprite file for '" + sprite + "'");
    }
    void CheckKey(const std::string& path, const std::string& key) {
        // A lookup in the English keys gathered by LoadTexts. An empty key is reported like any
        // other that is not in the table.
        if (!_keys.contains(key)) _problems.Add(path + ": no text for the key '" + key + "' in Localize");
    }
    // A key that the player reads in every language.
    void CheckTextInEveryLanguage(const std::string& path, const std::string& key) {
        // A key that is missing altogether is reported once, and not again for each language.
        if (!_keys.contains(key)) {
            CheckKey(path, key);
            return;
        }
        for (auto language : engine::Enum<framework::Languages>::Values()) {
            const auto it = _texts.find(language);
            // The tests are in this order because each needs the one before: the language has a
            // table, the table has the key, and only then can the text be read. An empty text
            // counts as none.
            const bool has = it != _texts.end() && it->second.contains(key) && !it->second.find(key)->second.empty();
            if (!has)
                _problems.Add(path + ": no " + engine::Enum<framework::Languages>::Name(language) + " text for the key '" +
                              key + "' in Localize");
        }
    }
    void CheckAtLeastOne(const std::string& path, int quantity) {
        // For amounts where 0 would grant or cost nothing.
        if (quantity < 1) _problems.Add(path + ": " + Num(quantity) + ", below 1");
    }
    void CheckRange(const std::string& path, const framework::NumberRange<int>& range) {
        // Both lines can come from one range. 0..5 is reported for its start, 5..3 for its end,
        // and 0..-1 for both, while 3..3 is fine.
        if (range.min < 1) _problems.Add(path + ": starts at " + Num(range.min) + ", below 1");
        if (range.max < range.min)
            _problems.Add(path + ": ends at " + Num(range.max) + ", below its start " + Num(range.min));
    }
    template <class TEnum, class TValue, class F>
    void ForEachEntry(const framework::IReadOnlyInspectorDictionary<TEnum, TValue>& map, F&& f) {
        // Walks the enum and not the stored entries, so f sees them in the order of the enum
        // however the data set lists them; CheckRanks needs that. A value without an entry is
        // passed over, as the map check has already reported it.
        for (TEnum key : engine::Enum<TEnum>::Values())
            if (map.ContainsKey(key)) f(engine::Enum<TEnum>::Name(key), map.Item(key));
    }

    // ---- the card catalogues ----------------------------------------------------------------------------
    template <class TConfig>
    void CheckCatalogue(const TConfig& config, int maxLevel, const data::SpellsConfig* spells) {
        // The type's own name starts each path, so one template gives "HeroesCardsConfig.aldero"
        // and its like for the spell cards.
        const std::string root = engine::ShortTypeName<TConfig>();
        config.VisitFields([&](const char* name, const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            // Fields of the catalogue that are not cards are dropped at compile time, as CheckCard
            // would not compile for them.
            if constexpr (std::is_base_of_v<data::IBaseCardData, FieldType>)
                CheckCard(root + "." + name, field, maxLevel, spells);
        });
    }

    template <class TCard>
    void CheckCard(const std::string& path, const TCard& card, int maxLevel,
                   const data::SpellsConfig* spells) {
        // The card's own number of tiers is the measure for its spells below, even when it is
        // itself too low. A card with 10 tiers and 10 entries in each spell gives one problem, not
        // several.
        const int tiers = card.GetUpdradesCount();
        if (tiers < MIN_TIERS)
            _problems.Add(path + "._upgrades: " + Num(tiers) + " tiers, fewer than " + Num(MIN_TIERS));
        card.VisitFields([&](const char* name, const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_base_of_v<data::ISpellData, FieldType>) {
                // Each tier of the card takes the spell entry of the same index, so the two lists
                // have to be of one length: 14 tiers with 13 entries would leave the last tier
                // without its numbers.
                const int entries = static_cast<int>(field.GetUpdrades().size());
                if (entries != tiers)
                    _problems.Add(path + "." + name + "._upgrades: " + Num(entries) +
                                  " entries for the card's " + Num(tiers) + " tiers");
                // When SpellsConfig failed to load, this rule is left out, or each spell would be
                // reported for one broken file.
                if (spells && !spells->GetSpellById(field.Id()))
                    _problems.Add(path + "." + name + ": spell id " + Num(field.Id()) +
                                  " has no entry in SpellsConfig._spells");
                CheckSpellNumbers(path + "." + name, field);
            }
        });
        if (card.Caption().empty()) _problems.Add(path + ": no caption");
        if (card.ElixirCost() < 1 || card.ElixirCost() > ELIXIR_MAX)
            _problems.Add(path + "._elixirCost: " + Num(card.ElixirCost()) + ", outside 1.." +
                          Num(ELIXIR_MAX));
        // A maxLevel of -1 means that the player levels are unknown and turns this rule off.
        if (maxLevel >= 0 && (card.MinPlayerLevelToDrop() < 1 || card.MinPlayerLevelToDrop() > maxLevel))
            _problems.Add(path + "._minPlayerLevelToDrop: " + Num(card.MinPlayerLevelToDrop()) +
                          ", outside the player levels 1.." + Num(maxLevel));
        CheckSteps(path, card);
    }

    // No spell number is negative (a negative steal or heal is an error in battle), an attack hurts, and the
    // numbers that grow with the tier never fall.
    template <class TSpell>
    void CheckSpellNumbers(const std::string& path, const TSpell& spell) {
        const auto& upgrades = spell.Upgrades();
        try {
            // The helper throws at a number that falls, which ends its walk, so at most one such
            // fall is reported for a spell in each run. After it is mended, the next run may show
            // another.
            data::TestUpgrades::Test(upgrades);
        } catch (const data::TestUpgrades::UpgradeValueException& e) {
            _problems.Add(path + "._upgrades[" + Num(e.upgradeIndex) + "]." + e.fieldName +
                          ": falls below the tier before");
        }
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            const std::string at = path + "._upgrades[" + std::to_string(i) + "]";
            upgrades[i].VisitFields([&](const char* name, const auto& number) {
                // Fields that are not plain numbers are skipped at compile time. The check covers
                // all tiers, as a number that starts below 0 could still rise from tier to tier
                // and pass the test above.
                if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(number)>>)
                    if (number < 0) _problems.Add(at + "." + name + ": " + Num(number) + ", below 0");
            });
            // Only the attack itself has to hurt: 0 passes the rule above and is refused here. For
            // other spells a damage of 0 is allowed.
            if constexpr (std::is_same_v<TSpell, data::AttackSpellData>)
                if (!(upgrades[i].damage > 0))
                    _problems.Add(at + ".damage: " + Num(upgrades[i].damage) +
                                  ", an attack that does not hurt");
        }
    }

    // Numbers of a tier never fall below those of the tier before.
    template <class TCard>
    void CheckSteps(const std::string& path, const TCard& card) {
        const auto& steps = card._upgrades;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string at = path + "._upgrades[" + std::to_string(i) + "]";
            const auto& step = steps[i];
            // Stands before the skip of the first tier, because the kind of price matters there
            // too, while the comparisons need a tier before.
            if (!step._priceUpgrade.Current().template Is<data::GameResources>())
                _problems.Add(at + "._priceUpgrade: not a GameResources price");
            if (i == 0) continue;
            const auto& before = steps[i - 1];
            // Despite its name it lets equal numbers pass and reports only a fall: 40 after 40 is
            // fine, 39 after 40 is not.
            auto rising = [&](const char* field, float now, float then) {
                if (now < then)
                    _problems.Add(at + "." + field + ": " + Num(now) + ", below the tier before (" +
                                  Num(then) + ")");
            };
            // Only heroes have HP and mana, so for spell cards these two lines are not compiled at
            // all.
            if constexpr (std::is_base_of_v<data::IHeroCardUpgradeData,
                                            std::remove_cvref_t<decltype(step)>>) {
                rising("_hp", step._hp, before._hp);
                rising("_mana", step._mana, before._mana);
            }
            // Whole numbers are turned into floats just to share the lambda above.
            rising("_needCardsToUpgrade", static_cast<float>(step._needCardsToUpgrade),
                   static_cast<float>(before._needCardsToUpgrade));
            rising("_priceUpgrade", static_cast<float>(step._priceUpgrade.value),
                   static_cast<float>(before._priceUpgrade.value));
        }
    }

    static std::string FieldName(data::Cards type) {  // the data set's field of a hero: Aldero in aldero
        // Only the first letter changes, so SpiritGrave becomes spiritGrave. The detour through
        // unsigned char is needed because tolower is undefined for negative values.
        std::string field = engine::Enum<data::Cards>::Name(type);
        field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
        return field;
    }

    // A battle lasts several turns: at tier 1 a hero has tens to low hundreds of HP, and at every tier no
    // hero's attack kills the frailest hero of that tier in fewer than MIN_HITS_TO_KILL hits.
    void CheckBattleLength(const data::HeroesCardsConfig& heroes) {
        std::vector<const data::IHeroCardData*> cards;
        for (const auto* card : heroes.AllCardsTyped()) cards.push_back(card);
        // Starts at the largest value and shrinks to the shortest list of tiers found, counting
        // the attack's entries too, so that index t below exists for each hero and each attack.
        int tiers = INT32_MAX;
        for (const auto* card : cards) {
            tiers = std::min(
                {tiers, card->GetUpdradesCount(), static_cast<int>(card->AttackSpell().Upgrades().size())});
            // A hero without tiers has no entry 0 to read. It also brings the common number of
            // tiers down to 0, so the comparison by tier is left out altogether.
            if (card->GetUpdradesCount() < 1) continue;
            const float hp = card->GetUpdradeByIndex(0).HP();
            if (hp < MIN_HP_AT_TIER_1 || hp > MAX_HP_AT_TIER_1)
                _problems.Add("HeroesCardsConfig." + FieldName(card->Type()) +
                              "._upgrades[0]._hp: " + Num(hp) + ", outside " + Num(MIN_HP_AT_TIER_1) + ".." +
                              Num(MAX_HP_AT_TIER_1) + " at tier 1");
        }
        // The weakest body and the strongest attack are searched for anew at each tier, since
        // different heroes may hold those places as the numbers grow. Comparing just these two
        // covers all pairs of heroes at that tier. On a tie the first one found keeps its place.
        for (int t = 0; t < tiers; ++t) {
            const data::IHeroCardData* frailest = nullptr;
            const data::IHeroCardData* hardest = nullptr;
            for (const auto* card : cards) {
                if (!frailest || card->GetUpdradeByIndex(t).HP() < frailest->GetUpdradeByIndex(t).HP())
                    frailest = card;
                if (!hardest || card->AttackSpell().Upgrades()[static_cast<std::size_t>(t)].damage >
                                    hardest->AttackSpell().Upgrades()[static_cast<std::size_t>(t)].damage)
                    hardest = card;
            }
            // Reached when the catalogue lists no heroes: the number of tiers is then still the
            // huge starting value, and this return ends the loop in its first round. Once one hero
            // exists, both pointers are set.
            if (!frailest) return;
            const float hp = frailest->GetUpdradeByIndex(t).HP();
            const float damage = hardest->AttackSpell().Upgrades()[static_cast<std::size_t>(t)].damage;
            if (damage * MIN_HITS_TO_KILL > hp)
                _problems.Add("HeroesCardsConfig." + FieldName(hardest->Type()) + "._attackSpell._upgrades[" +
                              Num(t) + "].damage: " + Num(damage) + " kills " + FieldName(frailest->Type()) +
                              "'s " + Num(hp) + " HP of tier " + Num(t + 1) + " in fewer than " +
                              Num(MIN_HITS_TO_KILL) + " hits");
        }
    }

    // Every new profile owns the starting cards and places them: they drop from level 1, are Common and
    // cost no more than the elixir a team starts with.
    void CheckStarterCards(const data::HeroesCardsConfig& heroes) {
        // The list comes from the game's constants and not from the catalogue, so a change to
        // either can break these rules. Each rule has its own line, and one card can be reported
        // for all three.
        for (auto type : data::GameConstants::DEFAULT_CARDS()) {
            const std::string path = "HeroesCardsConfig." + FieldName(type);
            const auto& card = heroes.Get(type);
            if (card.Rarity() != data::Rarity::Common)
                _problems.Add(path + "._rarity: a starting card is not Common");
            if (card.MinPlayerLevelToDrop() != 1)
                _problems.Add(path + "._minPlayerLevelToDrop: a starting card drops above level 1");
            if (card.ElixirCost() > data::GameConstants::ELIXIR_DEFAULT)
                _problems.Add(path + "._elixirCost: " + Num(card.ElixirCost()) +
                              ", a starting card costs more than the " +
                              Num(data::GameConstants::ELIXIR_DEFAULT) + " elixir a battle starts with");
        }
    }

    // ---- the small data sets ----------------------------------------------------------------------------
    void CheckResources(const data::GameResourcesConfig& c) {
        // Walks the enum, so a resource added to it is checked here without a change to this code.
        for (auto r : engine::Enum<data::GameResources>::Values()) {
            const std::string name = engine::Enum<data::GameResources>::Name(r);
            try {
                CheckKey("GameResourcesConfig._datas[" + name + "].caption", c.Get(r).caption);
            } catch (const std::out_of_range&) {
            }  // the missing entry is reported by the map check
        }
    }
    void CheckRarities(const data::RarityConfig& c) {
        for (auto r : engine::Enum<data::Rarity>::Values()) {
            const std::string name = engine::Enum<data::Rarity>::Name(r);
            // Get throws for a rarity with no entry. That is left to the map check, so one gap is
            // not reported twice.
            try {
                // Shown as written on the card info, beside the card's own caption.
                if (c.Get(r).caption.empty()) _problems.Add("RarityConfig._rarities[" + name + "].caption: no caption");
            } catch (const std::out_of_range&) {
            }
        }
    }
    void CheckRanks(const data::RanksConfig& c) {
        const auto& ranks = c.Ranks();
        const data::RanksConfig::Data* before = nullptr;
        std::string beforeName;
        // The entries come in the order of the enum, which is what makes "the rank before"
        // meaningful. Equal bounds are reported too: with 100 after 100 no rating could tell the
        // two ranks apart.
        ForEachEntry(ranks, [&](const std::string& name, const data::RanksConfig::Data& rank) {
            const std::string path = "RanksConfig._ranks[" + name + "]";
            CheckKey(path + "._caption", rank.Caption());
            if (before && rank.MinMMR() <= before->MinMMR())
                _problems.Add(path + "._minMMR: " + Num(rank.MinMMR()) + " does not rise above " +
                              Num(before->MinMMR()) + " of " + beforeName);
            // Moves on even after a problem, so each rank is measured against its direct
            // neighbour. When a rank has no entry, the next one is compared with the last that
            // has.
            before = &rank;
            beforeName = name;
        });
    }
    void CheckPlayerLevels(const data::PlayerConfig& c) {
        const auto& levels = c.data.levels;
        if (levels.empty()) _problems.Add("PlayerConfig.data.levels: no player level");
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string path = "PlayerConfig.data.levels[" + std::to_string(i) + "]";
            const auto& range = levels[i].complexityRange;
            // An inverted range is refused as well as one that leaves 0..1. A single point such as
            // 0.5..0.5 is allowed.
            if (range.min < 0 || range.max > 1 || range.min > range.max)
                _problems.Add(path + ".complexityRange: " + Num(range.min) + ".." + Num(range.max) +
                              " is not a range within 0..1");
            // The first level needs no experience and has no level before it, so only its range is
            // checked.
            if (i == 0) continue;
            if (levels[i].needExperience < 1)
                _problems.Add(path + ".needExperience: " + Num(levels[i].needExperience) + ", below 1");
            // Equal needs are allowed from level to level, only a fall is reported.
            if (levels[i].needExperience < levels[i - 1].needExperience)
                _problems.Add(path + ".needExperience: " + Num(levels[i].needExperience) +
                              ", below the level before");
            // Both ends have to hold or rise. 0.2..0.6 after 0.3..0.5 is reported for its lower
            // end, although its upper end rises.
            if (range.min < levels[i - 1].complexityRange.min ||
                range.max < levels[i - 1].complexityRange.max)
                _problems.Add(path + ".complexityRange: falls below the level before");
        }
    }
    void CheckSeasons(const data::SeasonsConfig& c) {
        if (c.Seasons().empty()) _problems.Add("SeasonsConfig._seasons: no season");
        // The lobby shows season 0.
        if (!c.GetSeasonDataById(0)) _problems.Add("SeasonsConfig._seasons: no season with id 0");
        for (std::size_t s = 0; s < c.Seasons().size(); ++s) {
            const auto& season = c.Seasons()[s];
            const std::string path = "SeasonsConfig._seasons[" + std::to_string(s) + "]";
            // The caption is a text key here, unlike the captions of cards and spells, which are
            // shown as written.
            CheckKey(path + "._caption", season.Caption());
            for (std::size_t i = 0; i < season.Stages().size(); ++i) {
                const auto& stage = season.Stages()[i];
                const std::string at = path + "._stages[" + std::to_string(i) + "]";
                // A stage that needs no points would be open from the start.
                if (stage.NeedPointsToUnlock() < 1) _problems.Add(at + "._needPointsToUnlock: below 1");
                CheckAtLeastOne(at + "._baseReward.value.quantity", stage.BaseReward().value.quantity);
                CheckAtLeastOne(at + "._vipReward.value.quantity", stage.VipReward().value.quantity);
            }
        }
    }
    void CheckSpells(const data::SpellsConfig& c) {
        std::set<int> ids;
        for (std::size_t i = 0; i < c.Spells().size(); ++i) {
            const auto& spell = c.Spells()[i];
            const std::string path = "SpellsConfig._spells[" + std::to_string(i) + "]";
            // insert tells in its second value whether the id was new, so the first spell with an
            // id passes and each later one is reported. Cards find their spells by this id, which
            // would be ambiguous if two shared it.
            if (!ids.insert(spell.id).second) _problems.Add(path + ".id: " + Num(spell.id) + " given twice");
            // The spell's name is shown as written, like a card's; its description is a text key.
            if (spell.caption.empty()) _problems.Add(path + ".caption: no caption");
            CheckKey(path + ".description", spell.description);
            // The sound is not stored as a path: it is built from the enum value's name, so
            // renaming a value means renaming its file as well. Either a .wav or an .ogg file will
            // do.
            const std::string sound = "Sounds/SFXs/" + engine::Enum<framework::SFXs>::Name(spell.useSpellSFX);
            if (!engine::Resources::Find(sound, {".wav", ".ogg"}))
                _problems.Add(path + ".useSpellSFX: no sound file for '" + sound + "'");
        }
    }
    void CheckUsersIcons(const data::UsersIconsConfig& c) {
        if (!c.IsExist(0))
            _problems.Add("UsersIconsConfig._datas: no icon of id 0, the avatar of every new player");
        // Counts each id once, over all icons; every further icon with the same id gives a line.
        std::set<int> ids;
        for (const auto& d : c.Datas())
            if (!ids.insert(d.Id()).second)
                _problems.Add("UsersIconsConfig._datas: id " + Num(d.Id()) + " given twice");
    }
    void CheckFakeUsers(const data::FakeUsersConfig& c) {
        if (c.GetUsers().empty()) _problems.Add("FakeUsersConfig._users: no user");
        std::set<int> ids;
        for (const auto* u : c.GetUsers()) {
            // The id is also what the next message uses to name the user, since one without a
            // login has nothing else to show.
            if (!ids.insert(u->Id()).second)
                _problems.Add("FakeUsersConfig._users: id " + Num(u->Id()) + " given twice");
            if (u->Login().empty())
                _problems.Add("FakeUsersConfig._users: id " + Num(u->Id()) + " has no login");
        }
    }
    void CheckImages(const data::ImagesConfig& c) {
        if (c.Backgrounds().empty()) _problems.Add("ImagesConfig._backgrounds: no background");
    }

    // ---- the economy ------------------------------------------------------------------------------------
    void CheckChests(const data::ChestsConfig& c) {
        // Each kind from Silver to Sapphire takes longer to unlock and costs more to unlock at once.
        const data::ChestsConfig::Data* before = nullptr;
        std::string beforeName;
        // The walk follows the enum, which is the order that the rising times and prices are
        // measured in.
        for (auto chest : engine::Enum<data::Chests>::Values()) {
            const std::string path = "ChestsConfig._chests[" + engine::Enum<data::Chests>::Name(chest) + "]";
            const data::ChestsConfig::Data* d = nullptr;
            try {
                d = &c.Get(chest);
            } catch (const std::out_of_range&) {
                // The missing entry itself is left to the map check. The chest before stays where
                // it was, so the next one is compared with the last chest that exists.
                continue;
            }
            CheckKey(path + ".name", d->name);
            if (d->minuteToUnlock < 1) _problems.Add(path + ".minuteToUnlock: below 1");
            CheckAtLeastOne(path + ".priceUnlock.value", d->priceUnlock.value);
            // Equal values are refused too. The same holds for the price below, which is compared
            // on its own, so one chest can be reported for both.
            if (before && d->minuteToUnlock <= before->minuteToUnlock)
                _problems.Add(path + ".minuteToUnlock: " + Num(d->minuteToUnlock) + " does not rise above " +
                              Num(before->minuteToUnlock) + " of " + beforeName);
            if (before && d->priceUnlock.value <= before->priceUnlock.value)
                _problems.Add(path + ".priceUnlock.value: " + Num(d->priceUnlock.value) + " does not rise above " +
                              Num(before->priceUnlock.value) + " of " + beforeName);
            // Set only after both comparisons, which need the previous chest.
            before = d;
            beforeName = engine::Enum<data::Chests>::Name(chest);
            for (int i = 0; i < d->rewards.Count(); ++i) {
                const auto entry = d->rewards.Item(i);
                const std::string at = path + ".rewards[" + std::to_string(i) + "]";
                CheckRange(at + ".quantityRange", entry.value.quantityRange);
                // Each reward has a chance of its own, from 0 to 100. Unlike the rarity weights
                // below, these are not added up.
                if (entry.value.percentDrop < 0 || entry.value.percentDrop > 100)
                    _problems.Add(at + ".percentDrop: " + Num(entry.value.percentDrop) + ", outside 0..100");
            }
            // The weighted card draw walks these weights as percents: short of 100 it falls through to
            // nothing, beyond it the lowest rarities are never reached.
            float weights = 0;
            for (float weight : d->rarityPercentsDrops.Values()) {
                if (weight < 0) _problems.Add(path + ".rarityPercentsDrops: a weight of " + Num(weight) + ", below 0");
                weights += weight;
            }
            // Leaves room for the rounding of float sums: a total of 100.00001 passes, while three
            // weights of 33.3, which make 99.9, are reported.
            if (std::fabs(weights - 100.f) > 0.01f)
                _problems.Add(path + ".rarityPercentsDrops: the weights sum to " + Num(weights) + ", not 100");
        }
    }
    void CheckMissions(const data::DailyMissionsConfig& c) {
        std::set<int> ids;
        for (std::size_t i = 0; i < c.Missions().size(); ++i) {
            const auto& m = c.Missions()[i];
            const std::string path = "DailyMissionsConfig._missions[" + std::to_string(i) + "]";
            if (!ids.insert(m.Id()).second) _problems.Add(path + "._id: " + Num(m.Id()) + " given twice");
            // The order of the branches matters: the mission's data may be missing, and only after
            // that test may its kind and its target be read.
            if (!m.Data())
                _problems.Add(path + "._missionData: no mission kind");
            else if (m.Data()->MissionType() == data::Missions::KillHeroCard)
                _problems.Add(path + "._missionData: KillHeroCard, a mission that has no caption and that nothing counts");
            else if (m.Data()->Target() < 1)
                _problems.Add(path + "._missionData: a count of " + Num(m.Data()->Target()) + ", below 1");
            CheckAtLeastOne(path + "._reward.value.quantity", m.RewardData().value.quantity);
            // The progress enters resources, cards and chests; a card still to be drawn it refuses.
            const auto& reward = m.RewardData().GetSerializedEnum();
            // The type has to be resolvable before GetEnum is used. An unresolvable one is left to
            // the designer data check.
            if (reward.IsResolvable() && reward.GetEnum().Is<data::CardsTypes>())
                _problems.Add(path + "._reward: " + reward.GetEnum().ToString() +
                              ", a card still to be drawn, which a mission cannot grant");
        }
        // The day's five missions are drawn from the pool.
        if (c.Missions().size() < 5) _problems.Add("DailyMissionsConfig._missions: fewer than 5 missions");
        for (const auto& entry : c.MainRewardMap().Entries())
            CheckAtLeastOne("DailyMissionsConfig._mainRewardMap[" + KeyName(entry.Key()) + "].quantity",
                            entry.Value().quantity);
        CheckMainRewardKeys(c);
    }
    // Every hero card the main reward getter can name has its quantity in the map.
    void CheckMainRewardKeys(const data::DailyMissionsConfig& c) {
        const std::string path = "DailyMissionsConfig._enumsGetterSerialize._getter";
        // A negative index means that the map has no such key. The reward could then be drawn
        // without a quantity to grant.
        auto check = [&](const std::string& at, const framework::SerializedEnum& key) {
            if (!key.IsResolvable()) return;  // the getter's own check names the type
            if (c.GetIndexMainReward(key.GetEnum()) < 0)
                _problems.Add(at + ": " + key.GetEnum().ToString() + " has no entry in _mainRewardMap");
        };
        // Three of the getter kinds keep their choices in a plain list, so they share this walk
        // and the "_arr[i]" paths.
        auto list = [&](const std::vector<framework::MultyEnums>& entries) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                check(path + "._arr[" + std::to_string(i) + "]", entries[i].GetSerializedEnum());
        };
        // The kind of getter is known only at run time, so each one is tried in turn. A null
        // getter, or a kind that is not tried here, gives no line from this check; a new kind has
        // to be added below to be covered.
        const auto* getter = c.MainRewardGetter().Getter();
        if (const auto* g = dynamic_cast<const framework::DefineEnumsGetter*>(getter)) list(g->Entries());
        if (const auto* g = dynamic_cast<const framework::RandomEnumsGetter*>(getter)) list(g->Entries());
        if (const auto* g = dynamic_cast<const framework::RandomUniqueEnumsGetter*>(getter)) list(g->Entries());
        // Here the choices are the keys of a map with their chances. A key with a chance of 0
        // cannot be drawn, so it needs no quantity.
        if (const auto* g = dynamic_cast<const framework::ByChanceEnumsGetter*>(getter))
            for (const auto& entry : g->Map().Entries())
                if (entry.Value() > 0) check(path + "._map[" + KeyName(entry.Key()) + "]", entry.Key());
    }

    // ---- the shop: its products are walked once, in the catalogue's field order --------------------------
    // One product of the catalogue, where it is stored.
    struct ShopProduct {
        std::string container;  // the catalogue's field: "freeCardsOffers"
        std::string path;       // "freeCardsOffers[Aldero]", "chestsOffers[1]", "vipOffer"
        bool byPath = false;    // keeps its id by its path (a map entry, the VIP offer), else in its list
        // Points into the loaded catalogue and owns nothing, so the list must not be used once the
        // shop's data set has been unloaded.
        const data::PremiumShopConfig::AbstractPremiumOffer* offer = nullptr;
        std::optional<data::PurchaseTypes> category;  // the real-money category its variants must have
    };
    template <class TOffer>
    static std::optional<data::PurchaseTypes> CategoryOf() {
        using Shop = data::PremiumShopConfig;
        // The match is on the exact type. An offer type derived from one of these, or a new one,
        // ends in the last line, and its variants are then not compared with a category.
        if constexpr (std::is_same_v<TOffer, Shop::VIPOffer>) return data::PurchaseTypes::VIP;
        if constexpr (std::is_same_v<TOffer, Shop::CardsByRealMoneyOffer>)
            return data::PurchaseTypes::SameCards;
        if constexpr (std::is_same_v<TOffer, Shop::ChestOffer>) return data::PurchaseTypes::Chest;
        if constexpr (std::is_same_v<TOffer, Shop::ResourcesOffer>) return data::PurchaseTypes::Resources;
        if constexpr (std::is_same_v<TOffer, Shop::TemporaryOffer>)
            return data::PurchaseTypes::TemporaryOffer;
        return std::nullopt;  // free and crystal-priced card offers carry no real-money variant
    }

    // Calls onProduct(container, path, byPath, offer) for every product of the catalogue's fields, each with
    // its own type: a product field, the values of an enum map of products, the items of a list of them.
    template <class F>
    static void ForEachShopProduct(const data::PremiumShopConfig& c, const F& onProduct) {
        using Product = data::AbstractPurchaseProduct;
        // The three branches tell the shapes of storage apart at compile time, and fields that
        // hold no products fall through them. Since onProduct gets each offer with its own type,
        // the caller can use type tests on it and reach fields that the common base does not have.
        c.VisitFields([&](const char* name, const auto& field) {
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_base_of_v<Product, Field>) {
                // A single product is named by its field alone, such as "vipOffer", and keeps its
                // id by that path.
                onProduct(name, std::string(name), true, field);
            } else if constexpr (IsVector<Field>::value) {
                // Items of a list are passed with byPath false: their index is only for messages,
                // as an item may move within its list.
                if constexpr (std::is_base_of_v<Product, typename Field::value_type>)
                    for (std::size_t i = 0; i < field.size(); ++i)
                        onProduct(name, std::string(name) + "[" + std::to_string(i) + "]", false, field[i]);
            } else if constexpr (requires { field.Entries(); }) {
                using Value = std::remove_cvref_t<decltype(field.Entries().front().Value())>;
                // The type of the values is read off the entries, so dictionaries of other things,
                // such as the rarity weights, are skipped.
                if constexpr (std::is_base_of_v<Product, Value>)
                    for (const auto& entry : field.Entries())
                        onProduct(name, std::string(name) + "[" + KeyName(entry.Key()) + "]", true,
                                  entry.Value());
            }
        });
    }

    // Each product's own rules, in one walk that also keeps the products for the shipped ids and the
    // real-money variants.
    void CheckShop(const data::PremiumShopConfig& c, const data::HeroesCardsConfig* heroes) {
        using Shop = data::PremiumShopConfig;
        std::set<int> ids;
        // The list belongs to this walk alone, so whatever an earlier call left is dropped first.
        _shopProducts.clear();
        ForEachShopProduct(c, [&](const char* container, const std::string& where, bool byPath,
                                  const auto& offer) {
            using Offer = std::remove_cvref_t<decltype(offer)>;
            static_assert(std::is_base_of_v<Shop::AbstractPremiumOffer, Offer>, "a shop product is an offer");
            const std::string path = "PremiumShopConfig." + where;
            // Keeps the address of the offer inside the catalogue, not of a copy. The category has
            // to be worked out here, where the exact type is still known: through the stored base
            // pointer it could no longer be told.
            _shopProducts.push_back({container, where, byPath, &offer, CategoryOf<Offer>()});
            // Ids below 1 stand for a missing one and do not enter the set. Two products without
            // an id are thus both reported for that, and not as sharing the id 0.
            if (offer.id < 1)
                _problems.Add("PremiumShopConfig: a product without an id");
            else if (!ids.insert(offer.id).second)
                _problems.Add("PremiumShopConfig: product id " + Num(offer.id) + " given twice");
            // maxId has to be at least as high as each id in use: with maxId 40 and a product of
            // id 41 the line appears.
            if (offer.id > c.maxId)
                _problems.Add("PremiumShopConfig.maxId: " + Num(c.maxId) + ", below product id " +
                              Num(offer.id));
            if constexpr (std::is_base_of_v<Shop::AbstractCardsOffer, Offer> ||
                          std::is_same_v<Offer, Shop::ResourcesOffer>)
                CheckAtLeastOne(path + ".quantity", offer.quantity);
            if constexpr (std::is_same_v<Offer, Shop::CardsByRealMoneyOffer>) {
                // A card bought for real money has to carry the purchase named after it: an offer
                // of Aldero needs CardsAldero. Comparing the names spares a table, but the two
                // enums must keep to that pattern.
                const std::string own = "Cards" + engine::Enum<data::Cards>::Name(offer.CardType());
                if (engine::Enum<data::Purchases>::Name(offer._purchase) != own)
                    _problems.Add(path + "._purchase: not " + own);
            }
            if constexpr (std::is_same_v<Offer, Shop::TemporaryOffer>) {
                // Stricter than the usual key check, which asks for the English text alone.
                CheckTextInEveryLanguage(path + "._caption", offer._caption);
                for (int i = 0; i < offer._rewards.Count(); ++i)
                    CheckAtLeastOne(path + "._rewards[" + std::to_string(i) + "].value.quantity",
                                    offer._rewards.Item(i).value.quantity);
            }
        });
        // Needs the heroes for their rarity and drop level, so it is left out when their catalogue
        // failed to load.
        if (heroes) CheckFreeCardDraw(c, *heroes);
        CheckShippedIds();
    }
    // The free card's draw: weights of 100 in all, and a hero that a player of level 1 can be given.
    void CheckFreeCardDraw(const data::PremiumShopConfig& c, const data::HeroesCardsConfig& heroes) {
        float sum = 0;
        for (const auto& entry : c.rarityPercentsDrops.Entries()) sum += entry.Value();
        if (std::abs(sum - 100.0f) > 0.01f)
            _problems.Add("PremiumShopConfig.rarityPercentsDrops: the weights add up to " + Num(sum) + ", not 100");
        bool obtainable = false;
        for (const auto* card : heroes.AllCardsTyped()) {
            // The test for the key comes before Item is read below, so a rarity without a weight
            // is skipped and never looked up.
            if (card->MinPlayerLevelToDrop() > 1 || !c.rarityPercentsDrops.ContainsKey(card->Rarity())) continue;
            // One hero is enough. A rarity listed with weight 0 does not count, since it cannot be
            // drawn, even if a hero of level 1 has it.
            if (c.rarityPercentsDrops.Item(card->Rarity()) > 0) obtainable = true;
        }
        if (!obtainable)
            _problems.Add("PremiumShopConfig.rarityPercentsDrops: no hero of level 1 has a rarity that can be drawn");
    }

    // Every product id in the list of shipped ids still stands: a product of a map keeps its id, a product of
    // a list keeps its id in that list. Removing a product, or changing a shipped id, breaks the saved offer
    // records of the players.
    void CheckShippedIds() {
        std::ifstream in(_shippedProductIds);
        // A missing list is a problem in itself: passing over it would make every removed product
        // look fine.
        if (!in) {
            _problems.Add(_shippedProductIds.filename().string() + ": the list of shipped product ids is missing");
            return;
        }
        std::map<std::string, int> byPath;  // "freeCardsOffers[Aldero]" -> id, "chestsOffers" -> ids below
        std::map<int, std::string> containerOf;
        // Two indexes over the products: by path for those that keep their place, and by id, with
        // the field that holds it, for all of them. The lines of the list are compared with one or
        // the other.
        for (const auto& product : _shopProducts) {
            if (product.byPath) byPath[product.path] = product.offer->id;
            containerOf[product.offer->id] = product.container;
        }

        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            int id = 0;
            std::string path;
            // A line that does not start with a number followed by a path, such as an empty one,
            // is skipped. Whatever follows the path is ignored.
            if (!(fields >> id >> path)) continue;
            // Cuts at the bracket: "chestsOffers[4]" gives "chestsOffers". Without a bracket find
            // returns npos, and the whole path is taken, as for "vipOffer".
            const std::string container = path.substr(0, path.find('['));
            // A product of a list is shipped under its index ("chestsOffers[4]"), one of a map under its key.
            const std::string index =
                path.size() > container.size() + 2
                    ? path.substr(container.size() + 1, path.size() - container.size() - 2)
                    : std::string();
            // Only digits between the brackets mean a list. For "chestsOffers[4]" the text is 15
            // long and the field 12, which leaves the one character "4". "freeCardsOffers[Aldero]"
            // is a map entry, and "vipOffer" has no index at all, so both are looked up by path.
            const bool isList = !index.empty() && index.find_first_not_of("0123456789") == std::string::npos;
            if (!isList) {
                // Gone and renumbered are told apart here, because the path still names the
                // product when its id has changed.
                const auto it = byPath.find(path);
                if (it == byPath.end())
                    _problems.Add("PremiumShopConfig." + path + ": shipped with id " + Num(id) + ", now gone");
                else if (it->second != id)
                    _problems.Add("PremiumShopConfig." + path + ".id: " + Num(it->second) + ", shipped as " + Num(id));
                continue;
            }
            // For a list only the id and the field count, not the index: a product shipped as
            // "chestsOffers[4]" may now be the third of its list. The same id in another field is
            // reported as gone.
            const auto it = containerOf.find(id);
            if (it == containerOf.end() || it->second != container)
                _problems.Add("PremiumShopConfig." + container + ": shipped product id " + Num(id) + " (" + path +
                              ") is gone");
        }
    }

    // Each real-money variant has its record with its own product id; the variant that an offer carries has
    // the category of the list that holds the offer.
    void CheckPurchases(const data::PurchaseConfig& c) {
        // From store product id to the purchase that has it. emplace does not replace an entry, so
        // a repeated id is reported with the first purchase that used it.
        std::map<std::string, std::string> products;
        for (const auto& entry : c.GetAll().Entries()) {
            const std::string path = "PurchaseConfig._purchases[" + KeyName(entry.Key()) + "].productId";
            const std::string& id = entry.Value().productId;
            if (id.empty()) {
                _problems.Add(path + ": no product id");
            } else if (auto [it, added] = products.emplace(id, KeyName(entry.Key())); !added) {
                _problems.Add(path + ": '" + id + "' is also the product id of " + it->second);
            }
        }
        // Uses the list left by CheckShop. When the shop failed to load, the list is empty, and
        // only the records themselves have been checked.
        for (const auto& product : _shopProducts) {
            // Free and crystal-priced offers have no category, and the reads of the category below
            // rely on this skip.
            if (!product.category) continue;
            const std::string offerPath = "PremiumShopConfig." + product.path;
            for (const auto& variant :
                 {product.offer->PurchaseVariant(), product.offer->PurchaseVariantDiscount()}) {
                // An offer may lack a variant, for instance a discounted one. Such a value is not
                // of the purchase enum and is passed over.
                if (!variant.Is<data::Purchases>()) continue;
                const auto purchase = variant.As<data::Purchases>();
                const std::string path = "PurchaseConfig._purchases[" + engine::Enum<data::Purchases>::Name(purchase) + "]";
                // Asked before the record is read, so that a variant without one gets its own
                // message and the comparison of categories does not run.
                if (!c.GetAll().ContainsKey(purchase)) {
                    _problems.Add(path + ": no record for the variant of " + offerPath);
                } else if (c.GetByPurchaseType(purchase).purchaseType != *product.category) {
                    _problems.Add(
                        path + ".purchaseType: " +
                        engine::Enum<data::PurchaseTypes>::Name(c.GetByPurchaseType(purchase).purchaseType) +
                        ", but " + offerPath + " carries it (" +
                        engine::Enum<data::PurchaseTypes>::Name(*product.category) + ")");
                }
            }
        }
    }

    void CheckPrices(const data::DefaultPricesConfig& c) {
        for (auto tier : engine::Enum<data::PurchaseTiers>::Values()) {
            // A tier with no price makes Get throw and is left to the map check, as with the
            // resources and rarities.
            try {
                if (!(c.Get(tier) > 0))
                    _problems.Add("DefaultPricesConfig._pricesUSD[" +
                                  engine::Enum<data::PurchaseTiers>::Name(tier) + "]: not above 0");
            } catch (const std::out_of_range&) {
            }
        }
    }

    // A reward whose value its enum does not name cannot be granted (a hero or chest that does not exist).
    template <class T>
    void CheckNamedReward(const std::string& path, const framework::EnumElementPair<T>& reward) {
        if (!reward.GetSerializedEnum().IsResolvable()) return;  // the designer data check reports it
        // The stored number can be any value, even one that the enum does not have, so the enum's
        // type information is asked whether it is defined.
        const auto current = reward.Current();
        if (!current.type->IsDefined(current.value))
            _problems.Add(path + ": " + current.ToString() + " names no " + current.TypeName());
    }
    // Both rules apply to each day: the reward has to exist, and its quantity has to be at least
    // 1.
    void CheckDailyBonus(const data::DailyBonusConfig& c) {
        if (c.Days().empty()) _problems.Add("DailyBonusConfig._days: no day");
        for (std::size_t i = 0; i < c.Days().size(); ++i) {
            const std::string path = "DailyBonusConfig._days[" + std::to_string(i) + "].reward";
            CheckNamedReward(path, c.Days()[i].reward);
            CheckAtLeastOne(path + ".value.quantity", c.Days()[i].reward.value.quantity);
        }
    }
    void CheckFortuneWheel(const data::FortuneWheelConfig& c) {
        CheckAtLeastOne("FortuneWheelConfig._priceValue", c.Price().value);
        if (c.Items().empty()) _problems.Add("FortuneWheelConfig._items: no sector");
        for (std::size_t i = 0; i < c.Items().size(); ++i) {
            const std::string path = "FortuneWheelConfig._items[" + std::to_string(i) + "]";
            CheckNamedReward(path + ".reward", c.Items()[i].reward);
            CheckAtLeastOne(path + ".reward.value.quantity", c.Items()[i].reward.value.quantity);
            // The weights need not add up to a fixed sum here, but each has to be above 0.
            if (!(c.Items()[i].percentDrop > 0))
                _problems.Add(path + ".percentDrop: " + Num(c.Items()[i].percentDrop) +
                              ", a sector that never comes");
        }
    }
    void CheckOfferEvents(const data::EventsToShowOffersConfig& c) {
        for (std::size_t i = 0; i < c.VictoryBattleEvents().size(); ++i)
            CheckAtLeastOne(
                "EventsToShowOffersConfig._victoryBattleEvents[" + std::to_string(i) + "].targetValue",
                c.VictoryBattleEvents()[i].targetValue);
        // A share of 0 opens its offer together with the one before it, and a negative one shifts every
        // later share: each loss event gets a loss of its own.
        for (std::size_t i = 0; i < c.DefeatBattleInCycleEvents().size(); ++i)
            CheckAtLeastOne(
                "EventsToShowOffersConfig._defeatBattleInCycleEvents[" + std::to_string(i) + "].targetValue",
                c.DefeatBattleInCycleEvents()[i].targetValue);
        // The loss events form a cycle as long as their shares together: shares of 2 and 3 make
        // one of 5 losses. The sum is tested apart from the single shares, as 2 and -3 would give
        // a cycle of -1. An empty list is allowed and simply has no cycle.
        int cycle = 0;
        for (const auto& e : c.DefeatBattleInCycleEvents()) cycle += e.targetValue;
        if (!c.DefeatBattleInCycleEvents().empty() && cycle < 1)
            _problems.Add("EventsToShowOffersConfig._defeatBattleInCycleEvents: a loss cycle of " +
                          Num(cycle) + " opens nothing");
    }

    // ---- data sets read by the battle: checked in their stored form -------------------------------------
    // A file that no data set loads is a misnamed data set, whose real one is missing or out of date.
    void CheckNoStrayDataSets() {
        // With the error code a folder that cannot be opened gives an empty walk in place of an
        // exception; its missing data sets have been reported by then.
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(_assets / "DataSets", ec)) {
            if (file.path().extension() != ".json") continue;
            // The file's name without its extension has to equal a name noted while loading,
            // letter for letter.
            if (!_known.contains(file.path().stem().string()))
                _problems.Add("DataSets/" + file.path().filename().string() + ": no data set of that name");
        }
    }

    // Fills the caller's document and returns a pointer to it, or null after reporting why there
    // is none. The document stays with the caller, who has to keep it for as long as parts of it
    // are in use.
    const nlohmann::json* ReadRaw(const std::string& name, nlohmann::json& into) {
        // Noted before the file is looked for, as in Load, so a data set that cannot be read is
        // not also called a stray one.
        _known.insert(name);
        auto text = engine::Resources::TryLoadText("DataSets/" + name);
        if (!text) {
            _problems.Add("DataSets/" + name + ": the asset is missing");
            return nullptr;
        }
        try {
            into = engine::JsonReader::Parse(*text);
        } catch (const engine::JsonError& e) {
            _problems.Add("DataSets/" + name + ": " + e.what());
            return nullptr;
        }
        return &into;
    }
    // A member of a stored object, or an empty object when there is none.
    static const nlohmann::json& Member(const nlohmann::json& j, const char* name) {
        // Static, because a reference to it is returned. Thanks to it calls can be nested: a
        // missing "_buffs" gives an empty object, in which the next lookup finds nothing either,
        // and no caller has to test for null.
        static const nlohmann::json empty = nlohmann::json::object();
        if (j.is_object())
            if (auto it = j.find(name); it != j.end()) return *it;
        return empty;
    }
    // The entries of a stored enum map by key name; every name of names exactly once.
    std::map<std::string, const nlohmann::json*> RawEnumMap(const std::string& path,
                                                            const nlohmann::json& map,
                                                            const std::vector<std::string>& names) {
        // The values are pointers into the document, not copies, so the map is of use only while
        // that document lives.
        std::map<std::string, const nlohmann::json*> out;
        const auto& pairs = Member(map, "_keyValuePairs");
        if (pairs.is_array())
            for (const auto& entry : pairs) {
                // An entry that is not an object, or has no key, goes under the empty name. It is
                // then not among the wanted names, so the key it should have had is reported as
                // missing.
                const std::string key =
                    entry.is_object() ? entry.value("_key", std::string()) : std::string();
                // On a repeated key the first entry is kept and the later one only reported.
                if (out.contains(key))
                    _problems.Add(path + ": repeated key " + key);
                else
                    out[key] = &Member(entry, "_value");
            }
        // Looks for what is missing. A key beyond the wanted names is still returned, so its entry
        // goes through the caller's checks like the others.
        for (const auto& name : names)
            if (!out.contains(name)) _problems.Add(path + ": missing key " + name);
        return out;
    }
    void CheckBattleLevelConfig(const data::BattleLevelConfig& c) {
        ForEachEntry(c.levelEndsDatas, [&](const std::string& end, const data::BattleLevelConfig::LevelEndData& d) {
            const std::string path = "BattleLevelConfig.levelEndsDatas[" + end + "]";
            // 0 is allowed, since an end of a battle may give no experience. The reward ranges
            // below have to start at 1 or higher.
            if (d.experience < 0) _problems.Add(path + ".experience: below 0");
            for (int i = 0; i < d.rewards.Count(); ++i)
                CheckRange(path + ".rewards[" + std::to_string(i) + "].rangeValue", d.rewards.Item(i).value.rangeValue);
        });
    }
    // The developer hooks of the battle ship off: either one on would loop the player's battles.
    void CheckBattleToolsConfig(const data::BattleToolsConfig& c) {
        if (c.levelBalanceHandler._isTest)
            _problems.Add("BattleToolsConfig.levelBalanceHandler._isTest: on, the shipped battle would loop");
        if (c.levelNNHandler._isLearn)
            _problems.Add("BattleToolsConfig.levelNNHandler._isLearn: on, the shipped battle would loop");
        const std::string& file = c.levelNNHandler.weightsFile;
        // Lets only a bare file name through: "weights.bin" passes, while "nn/weights.bin",
        // "..\\weights.bin" and "C:weights.bin" do not. A name with a separator or a drive would
        // lead out of the player's data folder. "." and ".." hold no separator and are therefore
        // named apart.
        if (file.empty() || file == "." || file == ".." || file.find_first_of("/\\:") != std::string::npos)
            _problems.Add("BattleToolsConfig.levelNNHandler.weightsFile: '" + file +
                          "', not a file name in the player's data folder");
    }
    void CheckBuffsConfig() {
        // Has to outlive everything below, because Member and RawEnumMap hand out references and
        // pointers into it.
        nlohmann::json doc;
        if (!ReadRaw("BuffsConfig", doc)) return;
        // The stored form of battle::BuffsConfig:
        //   {"_buffs": {"_keyValuePairs": [{"_key": ..., "_value": BuffData}]}}
        CheckRawKeys("BuffsConfig", doc, "", {"_buffs"}, "BuffsConfig");
        CheckRawKeys("BuffsConfig", Member(doc, "_buffs"), "_buffs", {"_keyValuePairs"}, "InspectorMap");
        // If the list is missing, Member gives an empty object, which is not an array, so the loop
        // is skipped and the missing keys are reported further down.
        if (const auto& pairs = Member(Member(doc, "_buffs"), "_keyValuePairs"); pairs.is_array())
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                const std::string at = "_buffs._keyValuePairs[" + std::to_string(i) + "]";
                CheckRawKeys("BuffsConfig", pairs[i], at, {"_key", "_value"}, "InspectorKeyValuePair");
                CheckRawKeys("BuffsConfig", Member(pairs[i], "_value"), at + "._value",
                             {"effectType", "caption", "ico"}, "BuffData");
            }
        // The key names exactly as they are stored, odd spellings included. The list is kept by
        // hand, so a buff added to the game has to be added here too, or its missing entry goes
        // unnoticed.
        static const std::vector<std::string> buffs{"TakeDamageIncrese", "TakeDamageResist", "Burn",
                                                    "Silence",           "BladeBack",        "DamageIncrese",
                                                    "HealingHP",         "ManaLeak",         "MadnessLife",
                                                    "DamageDecrease",    "CriticalDamage"};
        for (const auto& [buff, value] : RawEnumMap("BuffsConfig._buffs", Member(doc, "_buffs"), buffs)) {
            const std::string path = "BuffsConfig._buffs[" + buff + "]";
            // A missing field becomes an empty text, which is neither of the two allowed values
            // and so is reported. The comparison is exact, letter case included.
            const std::string effect = value->value("effectType", std::string());
            if (effect != "Possitive" && effect != "Negative")
                _problems.Add(path + ".effectType: '" + effect + "'");
            // This data set does not go through Load, so WalkImages never sees it and its sprites
            // have to be checked here.
            CheckSprite(path + ".ico", value->value("ico", std::string()));
        }
    }

    std::filesystem::path _assets;
    std::filesystem::path _shippedProductIds;
    Problems _problems;
    // The texts by language and then by key, needed whole for the checks in every language.
    framework::Localizer::Table _texts;
    // Only the English keys. The transparent comparison allows a lookup by other string types
    // without building a std::string.
    std::set<std::string, std::less<>> _keys;
    std::set<std::string> _known;  // the data sets that were read
    std::vector<ShopProduct> _shopProducts;  // the shop's products, from its one walk (none without the shop)
    // One call for each data set that loaded, since their types are no longer known when Run ends.
    std::vector<std::function<void()>> _unload;
};

}  // namespace

// Every problem of the content in an asset folder, one line each, naming the data set and the field.
std::vector<std::string> CheckContent(const std::filesystem::path& assets) {
    // Takes the list of shipped ids from the game's source folder, whichever asset folder is
    // checked. The overload below lets a caller give a list of its own.
    return CheckContent(assets, std::filesystem::path(GAME_SOURCE_DIR) / SHIPPED_PRODUCT_IDS);
}

std::vector<std::string> CheckContent(const std::filesystem::path& assets,
                                      const std::filesystem::path& shippedProductIds) {
    // A new checker for each call, so no problems, keys or products carry over from one folder to
    // the next.
    return ContentChecker(assets, shippedProductIds).Run();
}
