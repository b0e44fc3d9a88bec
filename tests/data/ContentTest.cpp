// The shipped content keeps every rule of the content check, and a broken copy of it fails the check with a
// line that names the data set and the field.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/data/ContentCheck.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

std::filesystem::path ShippedAssets() { return std::filesystem::path(GAME_SOURCE_DIR) / "assets"; }
std::filesystem::path Fixtures() {
    return std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "data" / "fixtures";
}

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
            if (fs::exists(ShippedAssets() / shared))
                fs::create_directory_symlink(ShippedAssets() / shared, _folder / shared);
    }
    const std::filesystem::path& path() const { return _folder.path(); }

    // Puts the files of a fixture folder over the copy.
    void Overlay(const std::filesystem::path& fixture) {
        std::filesystem::copy(
            fixture, _folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    void Remove(const std::string& dataSet) { std::filesystem::remove(File(dataSet)); }
    void Rename(const std::string& dataSet, const std::string& to) {
        std::filesystem::rename(File(dataSet), File(to));
    }
    // Rewrites one data set of the copy.
    void Edit(const std::string& dataSet, const std::function<void(nlohmann::json&)>& edit) {
        const auto file = File(dataSet);
        std::ifstream in(file);
        auto doc = nlohmann::json::parse(in);
        edit(doc);
        std::ofstream(file) << doc.dump(1);
    }

private:
    std::filesystem::path File(const std::string& dataSet) const {
        return _folder / ("DataSets/" + dataSet + ".json");
    }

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
    EXPECT_THAT(
        CheckContent(copy.path()),
        testing::ElementsAre("RanksConfig._ranks[Rank4]._minMMR: 480 does not rise above 500 of Rank3"));
}

TEST(Content, EachRuleBrokenInACopyOfTheContentIsReportedOnItsOwn) {
    using nlohmann::json;
    struct Case {
        const char* rule;
        std::function<void(ContentCopy&)> breakIt;
        std::vector<std::string> problems;
    };
    auto Edit = [](const char* dataSet, std::function<void(json&)> edit) {
        return [dataSet, edit](ContentCopy& copy) { copy.Edit(dataSet, edit); };
    };
    auto entry = [](json& map, const std::string& key) -> json& {
        for (auto& e : map["_keyValuePairs"])
            if (e["_key"] == key) return e["_value"];
        throw std::logic_error("no entry " + key);
    };
    const std::vector<Case> cases{
        {"a spell list shorter than the card's tiers",
         Edit("HeroesCardsConfig", [](json& d) { d["dionl"]["_burningBlastSpell"]["_upgrades"].erase(14); }),
         {"HeroesCardsConfig.dionl._burningBlastSpell._upgrades: 14 entries for the card's 15 tiers"}},
        {"fewer tiers than the tutorial deals",
         Edit("HeroesCardsConfig",
              [](json& d) {
                  for (const char* list : {"_upgrades", "_attackSpell", "_madnessLifeSpell"}) {
                      auto& upgrades = std::string(list) == "_upgrades" ? d["sihetius"][list]
                                                                        : d["sihetius"][list]["_upgrades"];
                      upgrades.erase(upgrades.size() - 1);
                      upgrades.erase(upgrades.size() - 1);
                  }
              }),
         {"HeroesCardsConfig.sihetius._upgrades: 13 tiers, fewer than 14"}},
        {"a tier weaker than the one before",
         Edit("HeroesCardsConfig", [](json& d) { d["grodah"]["_upgrades"][5]["_hp"] = 100; }),
         {"HeroesCardsConfig.grodah._upgrades[5]._hp: 100, below the tier before (108)"}},
        {"a spell without its look and sound",
         Edit("SpellsConfig", [](json& d) { d["_spells"].erase(d["_spells"].size() - 1); }),
         {"HeroesCardsConfig.daheim._spellData: spell id 42 has no entry in SpellsConfig._spells"}},
        {"a negative spell number",
         Edit("HeroesCardsConfig",
              [](json& d) { d["spiritGrave"]["_healthSteal"]["_upgrades"][0]["healthSteal"] = -2; }),
         // The catalogue itself refuses to load it.
         {"DataSets/HeroesCardsConfig: SpiritGrave._healthSteal._upgrades[0].healthSteal = -2: must be 0 or more"}},
        {"an attack that does not hurt",
         Edit("HeroesCardsConfig",
              [](json& d) { d["vatuoka"]["_attackSpell"]["_upgrades"][0]["damage"] = 0; }),
         {"HeroesCardsConfig.vatuoka._attackSpell._upgrades[0].damage: 0, an attack that does not hurt"}},
        {"an attack that ends battles in two hits",
         Edit("HeroesCardsConfig",
              [](json& d) { d["regutis"]["_attackSpell"]["_upgrades"][14]["damage"] = 60; }),
         {"HeroesCardsConfig.regutis._attackSpell._upgrades[14].damage: 60 kills vatuoka's 147 HP of tier 15 "
          "in fewer than 3 hits"}},
        {"a hero of thousands of HP at tier 1",
         Edit("HeroesCardsConfig",
              [](json& d) {
                  for (auto& step : d["tiada"]["_upgrades"]) step["_hp"] = 2000;
              }),
         {"HeroesCardsConfig.tiada._upgrades[0]._hp: 2000, outside 30..200 at tier 1"}},
        {"a spell number that falls with the tier",
         Edit("HeroesCardsConfig",
              [](json& d) { d["vulunis"]["_furyDamageSpell"]["_upgrades"][7]["additionDamage"] = 1; }),
         {"HeroesCardsConfig.vulunis._furyDamageSpell._upgrades[7].additionDamage: falls below the tier "
          "before"}},
        {"a wheel sector that never comes",
         Edit("FortuneWheelConfig", [](json& d) { d["_items"][3]["percentDrop"] = 0; }),
         {"FortuneWheelConfig._items[3].percentDrop: 0, a sector that never comes"}},
        {"a daily bonus of nothing",
         Edit("DailyBonusConfig", [](json& d) { d["_days"][6]["reward"]["value"]["quantity"] = 0; }),
         {"DailyBonusConfig._days[6].reward.value.quantity: 0, below 1"}},
        {"an enum map without an entry",
         Edit("RarityConfig", [](json& d) { d["_rarities"]["_keyValuePairs"].erase(6); }),
         {"RarityConfig._rarities: missing key Rarity.Exotic"}},
        {"an enum map with a repeated entry",
         Edit("LanguagesConfig",
              [](json& d) { d["_datas"]["_keyValuePairs"].push_back(d["_datas"]["_keyValuePairs"][0]); }),
         {"LanguagesConfig._datas: repeated key Languages.0"}},
        {"a battle reward from 0",
         Edit("BattleLevelConfig",
              [&](json& d) {
                  entry(d["levelEndsDatas"],
                        "Victory")["rewards"]["_array"][0]["value"]["rangeValue"]["min"] = 0;
              }),
         {"BattleLevelConfig.levelEndsDatas[Victory].rewards[0].rangeValue: starts at 0, below 1"}},
        {"a chest reward from 0",
         Edit("ChestsConfig",
              [&](json& d) {
                  entry(d["_chests"], "Golden")["rewards"]["_array"][1]["value"]["quantityRange"]["min"] = 0;
              }),
         {"ChestsConfig._chests[Golden].rewards[1].quantityRange: starts at 0, below 1"}},
        {"a season reward of 0",
         Edit("SeasonsConfig",
              [](json& d) { d["_seasons"][1]["_stages"][2]["_vipReward"]["value"]["quantity"] = 0; }),
         {"SeasonsConfig._seasons[1]._stages[2]._vipReward.value.quantity: 0, below 1"}},
        {"rank thresholds that fall",
         Edit("RanksConfig", [&](json& d) { entry(d["_ranks"], "Rank9")["_minMMR"] = 100; }),
         {"RanksConfig._ranks[Rank9]._minMMR: 100 does not rise above 2250 of Rank8"}},
        {"a sprite that is not there",
         Edit("SpellsConfig", [](json& d) { d["_spells"][5]["ico"] = "Sprites/Icons/Spells/Nowhere"; }),
         {"SpellsConfig._spells[5].ico: no sprite file for 'Sprites/Icons/Spells/Nowhere'"}},
        {"a map entry's sprite that is not there",
         Edit("LanguagesConfig", [&](json& d) { entry(d["_datas"], "PL")["flagIco"] = ""; }),
         {"LanguagesConfig._datas[PL].flagIco: no sprite named"}},
        {"a buff without its icon",
         Edit("BuffsConfig",
              [&](json& d) { entry(d["_buffs"], "Burn")["ico"] = "Sprites/Icons/Buffs/Nowhere"; }),
         {"BuffsConfig._buffs[Burn].ico: no sprite file for 'Sprites/Icons/Buffs/Nowhere'"}},
        {"a drop level above the player levels",
         Edit("HeroesCardsConfig", [](json& d) { d["daheim"]["_minPlayerLevelToDrop"] = 21; }),
         {"HeroesCardsConfig.daheim._minPlayerLevelToDrop: 21, outside the player levels 1..20"}},
        {"a level table that no longer covers the drop levels",
         Edit("PlayerConfig",
              [](json& d) {
                  auto& levels = d["data"]["levels"];
                  levels.erase(levels.begin() + 14, levels.end());
              }),
         {"HeroesCardsConfig.daheim._minPlayerLevelToDrop: 15, outside the player levels 1..14"}},
        {"a difficulty beyond 1",
         Edit("PlayerConfig", [](json& d) { d["data"]["levels"][19]["complexityRange"]["max"] = 1.5; }),
         {"DataSets/PlayerConfig: data.levels[19].complexityRange = 0.75..1.5: must be a range within 0..1"}},
        {"a malformed field",
         Edit("RanksConfig", [&](json& d) { entry(d["_ranks"], "Rank2")["_minMMR"] = "high"; }),
         {"DataSets/RanksConfig: _ranks._keyValuePairs[2]._value._minMMR: expected an integer, found a "
          "string"}},
        {"a caption key without a text",
         Edit("SeasonsConfig", [](json& d) { d["_seasons"][0]["_caption"] = "SEASON_NOWHERE"; }),
         {"SeasonsConfig._seasons[0]._caption: no text for the key 'SEASON_NOWHERE' in Localize"}},
        {"a starting card that cannot be placed on the first turn",
         Edit("HeroesCardsConfig", [](json& d) { d["aldero"]["_elixirCost"] = 3; }),
         {"HeroesCardsConfig.aldero._elixirCost: 3, a starting card costs more than the 2 elixir a battle "
          "starts with"}},
        {"a missing data set",
         [](ContentCopy& copy) { copy.Remove("NewSerializeCreator"); },
         {"DataSets/NewSerializeCreator: the asset is missing"}},
        {"a misnamed data set",
         [](ContentCopy& copy) { copy.Rename("RanksConfig", "RankConfig"); },
         {"DataSets/RanksConfig: the asset is missing",
          "DataSets/RankConfig.json: no data set of that name"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ContentCopy copy;
        c.breakIt(copy);
        EXPECT_EQ(CheckContent(copy.path()), c.problems);
    }
}
