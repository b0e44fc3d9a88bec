// The content check: every data set the game ships loads through the data layer and keeps the rules the
// game relies on (complete enum maps, one spell entry per card tier, tier tables long enough for the
// tutorial, rewards of at least 1, rising rank thresholds, drop levels within the player levels, sprites,
// sounds and texts that exist). CheckContent runs on any asset folder; a broken copy of the shipped content
// must fail it with a line that names the data set and the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/GameConstants.h"
#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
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
#include "data/cards/BalanceConfig.h"
#include "data/cards/TestUpgrades.h"
#include "data/economy/DailyBonusConfig.h"
#include "data/economy/DailyMissionsConfig.h"
#include "data/economy/DefaultPricesConfig.h"
#include "data/economy/EventsToShowOffersConfig.h"
#include "data/economy/FortuneWheelConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "engine/core/Resources.h"
#include "engine/platform/JsonReader.h"
#include "framework/containers/DesignerData.h"
#include "framework/localization/Localizer.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

// The tutorial deals its hero at tier 14: every card must reach it.
constexpr int MIN_TIERS = 14;
// A team's elixir never rises above 5: a dearer card could never be placed.
constexpr int ELIXIR_MAX = 5;
// What keeps a battle several turns long.
constexpr float MIN_HP_AT_TIER_1 = 30;
constexpr float MAX_HP_AT_TIER_1 = 200;
constexpr int MIN_HITS_TO_KILL = 3;

// The problems found so far, one line each.
class Problems {
public:
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::move(_lines); }

private:
    std::vector<std::string> _lines;
};

std::string Num(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
std::string Num(int v) { return std::to_string(v); }

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsKeyValuePair : std::false_type {};
template <class K, class V>
struct IsKeyValuePair<framework::InspectorKeyValuePair<K, V>> : std::true_type {};

template <class K>
std::string KeyName(const K& key) {
    if constexpr (engine::RegisteredEnum<K>) {
        return engine::Enum<K>::Name(key);
    } else if constexpr (std::is_same_v<K, framework::SerializedEnum>) {
        return key.IsResolvable() ? key.GetEnum().ToString() : key.serializedType.strType;
    } else {
        return "?";
    }
}

bool IsImageField(std::string_view name) {
    return name == "ico" || name == "_ico" || name == "largeIco" || name == "flagIco" || name == "tokenIco" ||
           name == "_image";
}

// Calls onImage(path, sprite path) for every image field below value; a map entry shows as [Key].
template <class T, class F>
void WalkImages(const T& value, const std::string& path, const F& onImage) {
    using U = std::remove_cvref_t<T>;
    if constexpr (IsVector<U>::value) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            if constexpr (IsKeyValuePair<typename U::value_type>::value)
                WalkImages(value[i].Value(), path + "[" + KeyName(value[i].Key()) + "]", onImage);
            else
                WalkImages(value[i], path + "[" + std::to_string(i) + "]", onImage);
        }
    } else if constexpr (engine::Record<U>) {
        value.VisitFields([&](const char* name, const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_same_v<FieldType, std::string>) {
                if (IsImageField(name)) onImage(path + "." + name, field);
            } else if (std::string_view(name) == "_keyValuePairs") {
                WalkImages(field, path, onImage);
            } else {
                WalkImages(field, path + "." + name, onImage);
            }
        });
    }
}

class ContentChecker {
public:
    explicit ContentChecker(const std::filesystem::path& assets) : _assets(assets) {}

    std::vector<std::string> Run() {
        engine::Resources::SetRoot(_assets);
        // Whatever happens, the game's own asset folder is back and no data set of this folder stays loaded.
        struct Restore {
            ContentChecker& checker;
            ~Restore() {
                for (auto& unload : checker._unload) unload();
                engine::Resources::SetRoot({});
            }
        } restore{*this};
        LoadTexts();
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
        Load<data::LanguagesConfig>();
        Load<data::NewSerializeCreator>();
        if (const auto* c = Load<data::ChestsConfig>()) CheckChests(*c);
        if (const auto* c = Load<data::DailyMissionsConfig>()) CheckMissions(*c);
        if (const auto* c = Load<data::PremiumShopConfig>()) CheckShop(*c);
        if (const auto* c = Load<data::DefaultPricesConfig>()) CheckPrices(*c);
        if (const auto* c = Load<data::DailyBonusConfig>()) CheckDailyBonus(*c);
        if (const auto* c = Load<data::FortuneWheelConfig>()) CheckFortuneWheel(*c);
        if (const auto* c = Load<data::EventsToShowOffersConfig>()) CheckOfferEvents(*c);
        Load<data::BalanceConfig>();
        if (player) CheckPlayerLevels(*player);
        if (spells) CheckSpells(*spells);
        const int maxLevel = player ? player->data.GetMaxLevel() : 0;
        if (heroes) CheckCatalogue(*heroes, maxLevel, spells);
        if (spellCards) CheckCatalogue(*spellCards, maxLevel, spells);
        if (heroes) CheckStarterCards(*heroes);
        if (heroes) CheckBattleLength(*heroes);
        CheckBattleLevelConfig();
        CheckBuffsConfig();
        return _problems.Take();
    }

private:
    // ---- loading --------------------------------------------------------------------------------------
    template <class T>
    const T* Load() {
        T::Unload();
        const std::string name = engine::ShortTypeName<T>();
        const T* loaded = nullptr;
        try {
            loaded = &T::Instance();
        } catch (const data::DataSetError& e) {
            _problems.Add(e.what());
            return nullptr;
        }
        for (auto& line : framework::DesignerData::Check(*loaded, name)) _problems.Add(line);
        WalkImages(*loaded, name, [this](const std::string& path, const std::string& sprite) { CheckSprite(path, sprite); });
        _unload.push_back([] { T::Unload(); });
        return loaded;
    }

    void LoadTexts() {
        auto text = engine::Resources::TryLoadText(framework::Localizer::PATH_TO_CSV);
        if (!text) {
            _problems.Add("Localize: the text table is missing");
            return;
        }
        const auto table = framework::Localizer::Parse(*text);
        if (auto it = table.find(framework::Languages::EN); it != table.end())
            for (const auto& [key, value] : it->second) _keys.insert(key);
    }

    // ---- shared rules ---------------------------------------------------------------------------------
    void CheckSprite(const std::string& path, const std::string& sprite) {
        if (sprite.empty())
            _problems.Add(path + ": no sprite named");
        else if (!engine::Resources::Find(sprite, {".svg", ".png"}))
            _problems.Add(path + ": no sprite file for '" + sprite + "'");
    }
    void CheckKey(const std::string& path, const std::string& key) {
        if (!_keys.contains(key)) _problems.Add(path + ": no text for the key '" + key + "' in Localize");
    }
    void CheckAtLeastOne(const std::string& path, int quantity) {
        if (quantity < 1) _problems.Add(path + ": " + Num(quantity) + ", below 1");
    }
    void CheckRange(const std::string& path, const framework::NumberRange<int>& range) {
        if (range.min < 1) _problems.Add(path + ": starts at " + Num(range.min) + ", below 1");
        if (range.max < range.min) _problems.Add(path + ": ends at " + Num(range.max) + ", below its start " + Num(range.min));
    }
    template <class TEnum, class TValue, class F>
    void ForEachEntry(const framework::IReadOnlyInspectorDictionary<TEnum, TValue>& map, F&& f) {
        for (TEnum key : engine::Enum<TEnum>::Values())
            if (map.ContainsKey(key)) f(engine::Enum<TEnum>::Name(key), map.Item(key));
    }

    // ---- the card catalogues ----------------------------------------------------------------------------
    template <class TConfig>
    void CheckCatalogue(const TConfig& config, int maxLevel, const data::SpellsConfig* spells) {
        const std::string root = engine::ShortTypeName<TConfig>();
        config.VisitFields([&](const char* name, const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_base_of_v<data::IBaseCardData, FieldType>)
                CheckCard(root + "." + name, field, maxLevel, spells);
        });
    }

    template <class TCard>
    void CheckCard(const std::string& path, const TCard& card, int maxLevel, const data::SpellsConfig* spells) {
        const int tiers = card.GetUpdradesCount();
        if (tiers < MIN_TIERS)
            _problems.Add(path + "._upgrades: " + Num(tiers) + " tiers, fewer than " + Num(MIN_TIERS));
        card.VisitFields([&](const char* name, const auto& field) {
            using FieldType = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_base_of_v<data::ISpellData, FieldType>) {
                const int entries = static_cast<int>(field.GetUpdrades().size());
                if (entries != tiers)
                    _problems.Add(path + "." + name + "._upgrades: " + Num(entries) + " entries for the card's " +
                                  Num(tiers) + " tiers");
                if (spells && !spells->GetSpellById(field.Id()))
                    _problems.Add(path + "." + name + ": spell id " + Num(field.Id()) + " has no entry in SpellsConfig._spells");
                CheckSpellNumbers(path + "." + name, field);
            }
        });
        if (card.Caption().empty()) _problems.Add(path + ": no caption");
        if (card.ElixirCost() < 1 || card.ElixirCost() > ELIXIR_MAX)
            _problems.Add(path + "._elixirCost: " + Num(card.ElixirCost()) + ", outside 1.." + Num(ELIXIR_MAX));
        if (card.MinPlayerLevelToDrop() < 1 || card.MinPlayerLevelToDrop() > maxLevel)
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
            data::TestUpgrades::Test(upgrades);
        } catch (const data::TestUpgrades::UpgradeValueException& e) {
            _problems.Add(path + "._upgrades[" + Num(e.upgradeIndex) + "]." + e.fieldName + ": falls below the tier before");
        }
        for (std::size_t i = 0; i < upgrades.size(); ++i) {
            const std::string at = path + "._upgrades[" + std::to_string(i) + "]";
            upgrades[i].VisitFields([&](const char* name, const auto& number) {
                if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(number)>>)
                    if (number < 0) _problems.Add(at + "." + name + ": " + Num(number) + ", below 0");
            });
            if constexpr (std::is_same_v<TSpell, data::AttackSpellData>)
                if (!(upgrades[i].damage > 0)) _problems.Add(at + ".damage: " + Num(upgrades[i].damage) + ", an attack that does not hurt");
        }
    }

    // Numbers of a tier never fall below those of the tier before.
    template <class TCard>
    void CheckSteps(const std::string& path, const TCard& card) {
        const auto& steps = card._upgrades;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const std::string at = path + "._upgrades[" + std::to_string(i) + "]";
            const auto& step = steps[i];
            if (!step._priceUpgrade.Current().template Is<data::GameResources>())
                _problems.Add(at + "._priceUpgrade: not a GameResources price");
            if (i == 0) continue;
            const auto& before = steps[i - 1];
            auto rising = [&](const char* field, float now, float then) {
                if (now < then) _problems.Add(at + "." + field + ": " + Num(now) + ", below the tier before (" + Num(then) + ")");
            };
            if constexpr (std::is_base_of_v<data::IHeroCardUpgradeData, std::remove_cvref_t<decltype(step)>>) {
                rising("_hp", step._hp, before._hp);
                rising("_mana", step._mana, before._mana);
            }
            rising("_needCardsToUpgrade", static_cast<float>(step._needCardsToUpgrade),
                   static_cast<float>(before._needCardsToUpgrade));
            rising("_priceUpgrade", static_cast<float>(step._priceUpgrade.value), static_cast<float>(before._priceUpgrade.value));
        }
    }

    static std::string FieldName(data::Cards type) {  // the data set's field of a hero: Aldero in aldero
        std::string field = engine::Enum<data::Cards>::Name(type);
        field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
        return field;
    }

    // A battle lasts several turns: at tier 1 a hero has tens to low hundreds of HP, and at every tier no
    // hero's attack kills the frailest hero of that tier in fewer than MIN_HITS_TO_KILL hits.
    void CheckBattleLength(const data::HeroesCardsConfig& heroes) {
        std::vector<const data::IHeroCardData*> cards;
        for (const auto* card : heroes.AllCardsTyped()) cards.push_back(card);
        int tiers = INT32_MAX;
        for (const auto* card : cards) {
            tiers = std::min({tiers, card->GetUpdradesCount(), static_cast<int>(card->AttackSpell().Upgrades().size())});
            if (card->GetUpdradesCount() < 1) continue;
            const float hp = card->GetUpdradeByIndex(0).HP();
            if (hp < MIN_HP_AT_TIER_1 || hp > MAX_HP_AT_TIER_1)
                _problems.Add("HeroesCardsConfig." + FieldName(card->Type()) + "._upgrades[0]._hp: " + Num(hp) + ", outside " +
                              Num(MIN_HP_AT_TIER_1) + ".." + Num(MAX_HP_AT_TIER_1) + " at tier 1");
        }
        for (int t = 0; t < tiers; ++t) {
            const data::IHeroCardData* frailest = nullptr;
            const data::IHeroCardData* hardest = nullptr;
            for (const auto* card : cards) {
                if (!frailest || card->GetUpdradeByIndex(t).HP() < frailest->GetUpdradeByIndex(t).HP()) frailest = card;
                if (!hardest || card->AttackSpell().Upgrades()[static_cast<std::size_t>(t)].damage >
                                    hardest->AttackSpell().Upgrades()[static_cast<std::size_t>(t)].damage)
                    hardest = card;
            }
            if (!frailest) return;
            const float hp = frailest->GetUpdradeByIndex(t).HP();
            const float damage = hardest->AttackSpell().Upgrades()[static_cast<std::size_t>(t)].damage;
            if (damage * MIN_HITS_TO_KILL > hp)
                _problems.Add("HeroesCardsConfig." + FieldName(hardest->Type()) + "._attackSpell._upgrades[" + Num(t) +
                              "].damage: " + Num(damage) + " kills " + FieldName(frailest->Type()) + "'s " + Num(hp) +
                              " HP of tier " + Num(t + 1) + " in fewer than " + Num(MIN_HITS_TO_KILL) + " hits");
        }
    }

    // Every new profile owns the starting cards and places them: they drop from level 1, are Common and
    // cost no more than the elixir a team starts with.
    void CheckStarterCards(const data::HeroesCardsConfig& heroes) {
        for (auto type : data::GameConstants::DEFAULT_CARDS()) {
            const std::string path = "HeroesCardsConfig." + FieldName(type);
            const auto& card = heroes.Get(type);
            if (card.Rarity() != data::Rarity::Common) _problems.Add(path + "._rarity: a starting card is not Common");
            if (card.MinPlayerLevelToDrop() != 1) _problems.Add(path + "._minPlayerLevelToDrop: a starting card drops above level 1");
            if (card.ElixirCost() > data::GameConstants::ELIXIR_DEFAULT)
                _problems.Add(path + "._elixirCost: " + Num(card.ElixirCost()) + ", a starting card costs more than the " +
                              Num(data::GameConstants::ELIXIR_DEFAULT) + " elixir a battle starts with");
        }
    }

    // ---- the small data sets ----------------------------------------------------------------------------
    void CheckResources(const data::GameResourcesConfig& c) {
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
            try {
                CheckKey("RarityConfig._rarities[" + name + "].caption", c.Get(r).caption);
            } catch (const std::out_of_range&) {
            }
        }
    }
    void CheckRanks(const data::RanksConfig& c) {
        const auto& ranks = c.Ranks();
        const data::RanksConfig::Data* before = nullptr;
        std::string beforeName;
        ForEachEntry(ranks, [&](const std::string& name, const data::RanksConfig::Data& rank) {
            const std::string path = "RanksConfig._ranks[" + name + "]";
            CheckKey(path + "._caption", rank.Caption());
            if (before && rank.MinMMR() <= before->MinMMR())
                _problems.Add(path + "._minMMR: " + Num(rank.MinMMR()) + " does not rise above " + Num(before->MinMMR()) +
                              " of " + beforeName);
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
            if (range.min < 0 || range.max > 1 || range.min > range.max)
                _problems.Add(path + ".complexityRange: " + Num(range.min) + ".." + Num(range.max) + " is not a range within 0..1");
            if (i == 0) continue;
            if (levels[i].needExperience < 1) _problems.Add(path + ".needExperience: " + Num(levels[i].needExperience) + ", below 1");
            if (levels[i].needExperience < levels[i - 1].needExperience)
                _problems.Add(path + ".needExperience: " + Num(levels[i].needExperience) + ", below the level before");
            if (range.min < levels[i - 1].complexityRange.min || range.max < levels[i - 1].complexityRange.max)
                _problems.Add(path + ".complexityRange: falls below the level before");
        }
    }
    void CheckSeasons(const data::SeasonsConfig& c) {
        if (c.Seasons().empty()) _problems.Add("SeasonsConfig._seasons: no season");
        for (std::size_t s = 0; s < c.Seasons().size(); ++s) {
            const auto& season = c.Seasons()[s];
            const std::string path = "SeasonsConfig._seasons[" + std::to_string(s) + "]";
            CheckKey(path + "._caption", season.Caption());
            for (std::size_t i = 0; i < season.Stages().size(); ++i) {
                const auto& stage = season.Stages()[i];
                const std::string at = path + "._stages[" + std::to_string(i) + "]";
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
            if (!ids.insert(spell.id).second) _problems.Add(path + ".id: " + Num(spell.id) + " given twice");
            CheckKey(path + ".caption", spell.caption);
            CheckKey(path + ".description", spell.description);
            const std::string sound = "Sounds/SFXs/" + engine::Enum<framework::SFXs>::Name(spell.useSpellSFX);
            if (!engine::Resources::Find(sound, {".wav", ".ogg"}))
                _problems.Add(path + ".useSpellSFX: no sound file for '" + sound + "'");
        }
    }
    void CheckUsersIcons(const data::UsersIconsConfig& c) {
        if (!c.IsExist(0)) _problems.Add("UsersIconsConfig._datas: no icon of id 0, the avatar of every new player");
        std::set<int> ids;
        for (const auto& d : c.Datas())
            if (!ids.insert(d.Id()).second) _problems.Add("UsersIconsConfig._datas: id " + Num(d.Id()) + " given twice");
    }
    void CheckFakeUsers(const data::FakeUsersConfig& c) {
        if (c.GetUsers().empty()) _problems.Add("FakeUsersConfig._users: no user");
        std::set<int> ids;
        for (const auto* u : c.GetUsers()) {
            if (!ids.insert(u->Id()).second) _problems.Add("FakeUsersConfig._users: id " + Num(u->Id()) + " given twice");
            if (u->Login().empty()) _problems.Add("FakeUsersConfig._users: id " + Num(u->Id()) + " has no login");
        }
    }
    void CheckImages(const data::ImagesConfig& c) {
        if (c.Backgrounds().empty()) _problems.Add("ImagesConfig._backgrounds: no background");
    }

    // ---- the economy ------------------------------------------------------------------------------------
    void CheckChests(const data::ChestsConfig& c) {
        for (auto chest : engine::Enum<data::Chests>::Values()) {
            const std::string path = "ChestsConfig._chests[" + engine::Enum<data::Chests>::Name(chest) + "]";
            const data::ChestsConfig::Data* d = nullptr;
            try {
                d = &c.Get(chest);
            } catch (const std::out_of_range&) {
                continue;
            }
            CheckKey(path + ".name", d->name);
            if (d->minuteToUnlock < 1) _problems.Add(path + ".minuteToUnlock: below 1");
            CheckAtLeastOne(path + ".priceUnlock.value", d->priceUnlock.value);
            for (int i = 0; i < d->rewards.Count(); ++i) {
                const auto entry = d->rewards.Item(i);
                const std::string at = path + ".rewards[" + std::to_string(i) + "]";
                CheckRange(at + ".quantityRange", entry.value.quantityRange);
                if (entry.value.percentDrop < 0 || entry.value.percentDrop > 100)
                    _problems.Add(at + ".percentDrop: " + Num(entry.value.percentDrop) + ", outside 0..100");
            }
        }
    }
    void CheckMissions(const data::DailyMissionsConfig& c) {
        std::set<int> ids;
        for (std::size_t i = 0; i < c.Missions().size(); ++i) {
            const auto& m = c.Missions()[i];
            const std::string path = "DailyMissionsConfig._missions[" + std::to_string(i) + "]";
            if (!ids.insert(m.Id()).second) _problems.Add(path + "._id: " + Num(m.Id()) + " given twice");
            CheckAtLeastOne(path + "._reward.value.quantity", m.RewardData().value.quantity);
        }
        // The day's five missions are drawn from the pool.
        if (c.Missions().size() < 5) _problems.Add("DailyMissionsConfig._missions: fewer than 5 missions");
        for (const auto& entry : c.MainRewardMap().Entries())
            CheckAtLeastOne("DailyMissionsConfig._mainRewardMap[" + KeyName(entry.Key()) + "].quantity", entry.Value().quantity);
    }
    void CheckShop(const data::PremiumShopConfig& c) {
        std::set<int> ids;
        for (const auto* product : c.GetAllProducts()) {
            if (product->id < 1) _problems.Add("PremiumShopConfig: a product without an id");
            else if (!ids.insert(product->id).second) _problems.Add("PremiumShopConfig: product id " + Num(product->id) + " given twice");
            if (product->id > c.maxId) _problems.Add("PremiumShopConfig.maxId: " + Num(c.maxId) + ", below product id " + Num(product->id));
        }
        auto cards = [&](const char* field, const auto& map) {
            for (const auto& entry : map.Entries())
                CheckAtLeastOne(std::string("PremiumShopConfig.") + field + "[" + KeyName(entry.Key()) + "].quantity",
                                entry.Value().quantity);
        };
        cards("freeCardsOffers", c.freeCardsOffers);
        cards("cardsOffers", c.cardsOffers);
        cards("cardsByRealMoneyOffers", c.cardsByRealMoneyOffers);
        for (const auto& entry : c.cardsByRealMoneyOffers.Entries()) {
            const std::string own = "Cards" + engine::Enum<data::Cards>::Name(entry.Key());
            if (engine::Enum<data::Purchases>::Name(entry.Value()._purchase) != own)
                _problems.Add("PremiumShopConfig.cardsByRealMoneyOffers[" + KeyName(entry.Key()) + "]._purchase: not " + own);
        }
        for (std::size_t i = 0; i < c.resourcesOffers.size(); ++i)
            CheckAtLeastOne("PremiumShopConfig.resourcesOffers[" + std::to_string(i) + "].quantity", c.resourcesOffers[i].quantity);
        for (const auto& entry : c.mapTemporaryOffers.Entries()) {
            const std::string path = "PremiumShopConfig.mapTemporaryOffers[" + KeyName(entry.Key()) + "]";
            CheckKey(path + "._caption", entry.Value()._caption);
            for (int i = 0; i < entry.Value()._rewards.Count(); ++i)
                CheckAtLeastOne(path + "._rewards[" + std::to_string(i) + "].value.quantity",
                                entry.Value()._rewards.Item(i).value.quantity);
        }
    }
    void CheckPrices(const data::DefaultPricesConfig& c) {
        for (auto tier : engine::Enum<data::PurchaseTiers>::Values()) {
            try {
                if (!(c.Get(tier) > 0))
                    _problems.Add("DefaultPricesConfig._pricesUSD[" + engine::Enum<data::PurchaseTiers>::Name(tier) + "]: not above 0");
            } catch (const std::out_of_range&) {
            }
        }
    }

    void CheckDailyBonus(const data::DailyBonusConfig& c) {
        if (c.Days().empty()) _problems.Add("DailyBonusConfig._days: no day");
        for (std::size_t i = 0; i < c.Days().size(); ++i)
            CheckAtLeastOne("DailyBonusConfig._days[" + std::to_string(i) + "].reward.value.quantity", c.Days()[i].reward.value.quantity);
    }
    void CheckFortuneWheel(const data::FortuneWheelConfig& c) {
        CheckAtLeastOne("FortuneWheelConfig._priceValue", c.Price().value);
        if (c.Items().empty()) _problems.Add("FortuneWheelConfig._items: no sector");
        for (std::size_t i = 0; i < c.Items().size(); ++i) {
            const std::string path = "FortuneWheelConfig._items[" + std::to_string(i) + "]";
            CheckAtLeastOne(path + ".reward.value.quantity", c.Items()[i].reward.value.quantity);
            if (!(c.Items()[i].percentDrop > 0)) _problems.Add(path + ".percentDrop: " + Num(c.Items()[i].percentDrop) + ", a sector that never comes");
        }
    }
    void CheckOfferEvents(const data::EventsToShowOffersConfig& c) {
        for (std::size_t i = 0; i < c.VictoryBattleEvents().size(); ++i)
            CheckAtLeastOne("EventsToShowOffersConfig._victoryBattleEvents[" + std::to_string(i) + "].targetValue",
                            c.VictoryBattleEvents()[i].targetValue);
        int cycle = 0;
        for (const auto& e : c.DefeatBattleInCycleEvents()) cycle += e.targetValue;
        if (!c.DefeatBattleInCycleEvents().empty() && cycle < 1)
            _problems.Add("EventsToShowOffersConfig._defeatBattleInCycleEvents: a loss cycle of " + Num(cycle) + " opens nothing");
    }

    // ---- data sets read by the battle: checked in their stored form -------------------------------------
    const nlohmann::json* ReadRaw(const std::string& name, nlohmann::json& into) {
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
        static const nlohmann::json empty = nlohmann::json::object();
        if (j.is_object())
            if (auto it = j.find(name); it != j.end()) return *it;
        return empty;
    }
    // The entries of a stored enum map by key name; every name of names exactly once.
    std::map<std::string, const nlohmann::json*> RawEnumMap(const std::string& path, const nlohmann::json& map,
                                                             const std::vector<std::string>& names) {
        std::map<std::string, const nlohmann::json*> out;
        const auto& pairs = Member(map, "_keyValuePairs");
        if (pairs.is_array())
            for (const auto& entry : pairs) {
                const std::string key = entry.is_object() ? entry.value("_key", std::string()) : std::string();
                if (out.contains(key)) _problems.Add(path + ": repeated key " + key);
                else out[key] = &Member(entry, "_value");
            }
        for (const auto& name : names)
            if (!out.contains(name)) _problems.Add(path + ": missing key " + name);
        return out;
    }
    void CheckBattleLevelConfig() {
        nlohmann::json doc;
        if (!ReadRaw("BattleLevelConfig", doc)) return;
        static const std::set<std::string> rewardTypes{"GameResources", "Cards", "Chests", "SeasonPoints"};
        const auto ends = RawEnumMap("BattleLevelConfig.levelEndsDatas", Member(doc, "levelEndsDatas"), {"Victory", "Defeat"});
        for (const auto& [end, value] : ends) {
            const std::string path = "BattleLevelConfig.levelEndsDatas[" + end + "]";
            if (value->value("experience", 0) < 0) _problems.Add(path + ".experience: below 0");
            const auto& rewards = Member(Member(*value, "rewards"), "_array");
            if (!rewards.is_array()) continue;
            for (std::size_t i = 0; i < rewards.size(); ++i) {
                const std::string at = path + ".rewards[" + std::to_string(i) + "]";
                const auto& type = Member(Member(Member(rewards[i], "_multyEnums"), "_current"), "serializedType");
                const std::string typeName = type.value("strType", std::string());
                if (!rewardTypes.contains(typeName)) _problems.Add(at + ": '" + typeName + "' is not a battle reward type");
                const auto& range = Member(Member(rewards[i], "value"), "rangeValue");
                CheckRange(at + ".rangeValue", {range.value("min", 0), range.value("max", 0)});
            }
        }
    }
    void CheckBuffsConfig() {
        nlohmann::json doc;
        if (!ReadRaw("BuffsConfig", doc)) return;
        static const std::vector<std::string> buffs{"TakeDamageIncrese", "TakeDamageResist", "Burn", "Silence",
                                                    "BladeBack", "DamageIncrese", "HealingHP", "ManaLeak",
                                                    "MadnessLife", "DamageDecrease", "CriticalDamage"};
        for (const auto& [buff, value] : RawEnumMap("BuffsConfig._buffs", Member(doc, "_buffs"), buffs)) {
            const std::string path = "BuffsConfig._buffs[" + buff + "]";
            const std::string effect = value->value("effectType", std::string());
            if (effect != "Possitive" && effect != "Negative") _problems.Add(path + ".effectType: '" + effect + "'");
            CheckSprite(path + ".ico", value->value("ico", std::string()));
        }
    }

    std::filesystem::path _assets;
    Problems _problems;
    std::set<std::string, std::less<>> _keys;
    std::vector<std::function<void()>> _unload;
};

// Every problem of the content in an asset folder, one line each, naming the data set and the field.
std::vector<std::string> CheckContent(const std::filesystem::path& assets) { return ContentChecker(assets).Run(); }

std::filesystem::path ShippedAssets() { return std::filesystem::path(GAME_SOURCE_DIR) / "assets"; }
std::filesystem::path Fixtures() { return std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "data" / "fixtures"; }

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// A copy of the shipped content in a temporary folder (sprites and sounds shared), to be broken.
class ContentCopy {
public:
    ContentCopy() {
        namespace fs = std::filesystem;
        fs::copy(ShippedAssets() / "DataSets", _folder / "DataSets", fs::copy_options::recursive);
        fs::copy_file(ShippedAssets() / "Localize.csv", _folder / "Localize.csv");
        for (const char* shared : {"Sprites", "Sounds"})
            if (fs::exists(ShippedAssets() / shared)) fs::create_directory_symlink(ShippedAssets() / shared, _folder / shared);
    }
    const std::filesystem::path& path() const { return _folder.path(); }

    // Puts the files of a fixture folder over the copy.
    void Overlay(const std::filesystem::path& fixture) {
        std::filesystem::copy(fixture, _folder.path(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Rewrites one data set of the copy.
    void Edit(const std::string& dataSet, const std::function<void(nlohmann::json&)>& edit) {
        const auto file = _folder / ("DataSets/" + dataSet + ".json");
        std::ifstream in(file);
        auto doc = nlohmann::json::parse(in);
        edit(doc);
        std::ofstream(file) << doc.dump(1);
    }

private:
    engine::testing::TempFolder _folder;
};

}  // namespace

TEST(Content, TheShippedDataSetsKeepEveryRule) {
    const auto problems = CheckContent(ShippedAssets());
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST(Content, ABrokenDataSetInAFixtureFailsNamingTheDataSetAndTheField) {
    ContentCopy copy;
    copy.Overlay(Fixtures() / "RanksNotRising");
    EXPECT_THAT(CheckContent(copy.path()),
                testing::ElementsAre("RanksConfig._ranks[Rank4]._minMMR: 480 does not rise above 500 of Rank3"));
}

TEST(Content, EachRuleBrokenInACopyOfTheContentIsReportedOnItsOwn) {
    using nlohmann::json;
    struct Case {
        const char* rule;
        const char* dataSet;
        std::function<void(json&)> edit;
        std::vector<std::string> problems;
    };
    auto entry = [](json& map, const std::string& key) -> json& {
        for (auto& e : map["_keyValuePairs"])
            if (e["_key"] == key) return e["_value"];
        throw std::logic_error("no entry " + key);
    };
    const std::vector<Case> cases{
        {"a spell list shorter than the card's tiers", "HeroesCardsConfig",
         [](json& d) { d["dionl"]["_burningBlastSpell"]["_upgrades"].erase(14); },
         {"HeroesCardsConfig.dionl._burningBlastSpell._upgrades: 14 entries for the card's 15 tiers"}},
        {"fewer tiers than the tutorial deals", "HeroesCardsConfig",
         [](json& d) {
             for (const char* list : {"_upgrades", "_attackSpell", "_madnessLifeSpell"}) {
                 auto& upgrades = std::string(list) == "_upgrades" ? d["sihetius"][list] : d["sihetius"][list]["_upgrades"];
                 upgrades.erase(upgrades.size() - 1);
                 upgrades.erase(upgrades.size() - 1);
             }
         },
         {"HeroesCardsConfig.sihetius._upgrades: 13 tiers, fewer than 14"}},
        {"a tier weaker than the one before", "HeroesCardsConfig",
         [](json& d) { d["grodah"]["_upgrades"][5]["_hp"] = 100; },
         {"HeroesCardsConfig.grodah._upgrades[5]._hp: 100, below the tier before (105)"}},
        {"a spell without its look and sound", "SpellsConfig",
         [](json& d) { d["_spells"].erase(d["_spells"].size() - 1); },
         {"HeroesCardsConfig.daheim._spellData: spell id 42 has no entry in SpellsConfig._spells"}},
        {"a negative spell number", "HeroesCardsConfig",
         [](json& d) { d["spiritGrave"]["_healthSteal"]["_upgrades"][0]["healthSteal"] = -2; },
         {"HeroesCardsConfig.spiritGrave._healthSteal._upgrades[0].healthSteal: -2, below 0"}},
        {"an attack that does not hurt", "HeroesCardsConfig",
         [](json& d) { d["vatuoka"]["_attackSpell"]["_upgrades"][0]["damage"] = 0; },
         {"HeroesCardsConfig.vatuoka._attackSpell._upgrades[0].damage: 0, an attack that does not hurt"}},
        {"an attack that ends battles in two hits", "HeroesCardsConfig",
         [](json& d) { d["regutis"]["_attackSpell"]["_upgrades"][14]["damage"] = 60; },
         {"HeroesCardsConfig.regutis._attackSpell._upgrades[14].damage: 60 kills dionl's 155 HP of tier 15 in fewer than 3 hits"}},
        {"a hero of thousands of HP at tier 1", "HeroesCardsConfig",
         [](json& d) {
             for (auto& step : d["tiada"]["_upgrades"]) step["_hp"] = 2000;
         },
         {"HeroesCardsConfig.tiada._upgrades[0]._hp: 2000, outside 30..200 at tier 1"}},
        {"a spell number that falls with the tier", "HeroesCardsConfig",
         [](json& d) { d["vulunis"]["_furyDamageSpell"]["_upgrades"][7]["additionDamage"] = 1; },
         {"HeroesCardsConfig.vulunis._furyDamageSpell._upgrades[7].additionDamage: falls below the tier before"}},
        {"a wheel sector that never comes", "FortuneWheelConfig",
         [](json& d) { d["_items"][3]["percentDrop"] = 0; },
         {"FortuneWheelConfig._items[3].percentDrop: 0, a sector that never comes"}},
        {"a daily bonus of nothing", "DailyBonusConfig",
         [](json& d) { d["_days"][6]["reward"]["value"]["quantity"] = 0; },
         {"DailyBonusConfig._days[6].reward.value.quantity: 0, below 1"}},
        {"an enum map without an entry", "RarityConfig",
         [](json& d) { d["_rarities"]["_keyValuePairs"].erase(6); },
         {"RarityConfig._rarities: missing key Rarity.Exotic"}},
        {"an enum map with a repeated entry", "LanguagesConfig",
         [](json& d) { d["_datas"]["_keyValuePairs"].push_back(d["_datas"]["_keyValuePairs"][0]); },
         {"LanguagesConfig._datas: repeated key Languages.0"}},
        {"a battle reward from 0", "BattleLevelConfig",
         [&](json& d) { entry(d["levelEndsDatas"], "Victory")["rewards"]["_array"][0]["value"]["rangeValue"]["min"] = 0; },
         {"BattleLevelConfig.levelEndsDatas[Victory].rewards[0].rangeValue: starts at 0, below 1"}},
        {"a chest reward from 0", "ChestsConfig",
         [&](json& d) { entry(d["_chests"], "Golden")["rewards"]["_array"][1]["value"]["quantityRange"]["min"] = 0; },
         {"ChestsConfig._chests[Golden].rewards[1].quantityRange: starts at 0, below 1"}},
        {"a season reward of 0", "SeasonsConfig",
         [](json& d) { d["_seasons"][1]["_stages"][2]["_vipReward"]["value"]["quantity"] = 0; },
         {"SeasonsConfig._seasons[1]._stages[2]._vipReward.value.quantity: 0, below 1"}},
        {"rank thresholds that fall", "RanksConfig",
         [&](json& d) { entry(d["_ranks"], "Rank9")["_minMMR"] = 100; },
         {"RanksConfig._ranks[Rank9]._minMMR: 100 does not rise above 2250 of Rank8"}},
        {"a sprite that is not there", "SpellsConfig",
         [](json& d) { d["_spells"][5]["ico"] = "Sprites/Icons/Spells/Nowhere"; },
         {"SpellsConfig._spells[5].ico: no sprite file for 'Sprites/Icons/Spells/Nowhere'"}},
        {"a map entry's sprite that is not there", "LanguagesConfig",
         [&](json& d) { entry(d["_datas"], "PL")["flagIco"] = ""; },
         {"LanguagesConfig._datas[PL].flagIco: no sprite named"}},
        {"a buff without its icon", "BuffsConfig",
         [&](json& d) { entry(d["_buffs"], "Burn")["ico"] = "Sprites/Icons/Buffs/Nowhere"; },
         {"BuffsConfig._buffs[Burn].ico: no sprite file for 'Sprites/Icons/Buffs/Nowhere'"}},
        {"a drop level above the player levels", "HeroesCardsConfig",
         [](json& d) { d["daheim"]["_minPlayerLevelToDrop"] = 21; },
         {"HeroesCardsConfig.daheim._minPlayerLevelToDrop: 21, outside the player levels 1..20"}},
        {"a level table that no longer covers the drop levels", "PlayerConfig",
         [](json& d) {
             auto& levels = d["data"]["levels"];
             levels.erase(levels.begin() + 14, levels.end());
         },
         {"HeroesCardsConfig.daheim._minPlayerLevelToDrop: 15, outside the player levels 1..14"}},
        {"a difficulty beyond 1", "PlayerConfig",
         [](json& d) { d["data"]["levels"][19]["complexityRange"]["max"] = 1.5; },
         {"PlayerConfig.data.levels[19].complexityRange: 0.75..1.5 is not a range within 0..1"}},
        {"a malformed field", "RanksConfig",
         [&](json& d) { entry(d["_ranks"], "Rank2")["_minMMR"] = "high"; },
         {"DataSets/RanksConfig: _ranks._keyValuePairs[2]._value._minMMR: expected an integer, found a string"}},
        {"a caption key without a text", "SeasonsConfig",
         [](json& d) { d["_seasons"][0]["_caption"] = "SEASON_NOWHERE"; },
         {"SeasonsConfig._seasons[0]._caption: no text for the key 'SEASON_NOWHERE' in Localize"}},
        {"a starting card that cannot be placed on the first turn", "HeroesCardsConfig",
         [](json& d) { d["aldero"]["_elixirCost"] = 3; },
         {"HeroesCardsConfig.aldero._elixirCost: 3, a starting card costs more than the 2 elixir a battle starts with"}},
        {"a missing data set", "NewSerializeCreator", nullptr,
         {"DataSets/NewSerializeCreator: the asset is missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ContentCopy copy;
        if (c.edit) copy.Edit(c.dataSet, c.edit);
        else std::filesystem::remove(copy.path() / "DataSets" / (std::string(c.dataSet) + ".json"));
        EXPECT_EQ(CheckContent(copy.path()), c.problems);
    }
}
