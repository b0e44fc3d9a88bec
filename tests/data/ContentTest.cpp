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

// Both folders are found through the GAME_SOURCE_DIR macro, so the tests read the assets and
// fixtures of the source tree itself and an edit to a shipped data set shows in the next run
// without a copying step. Nothing may write below this path: a test that breaks content does so in
// a ContentCopy.
std::filesystem::path ShippedAssets() { return std::filesystem::path(GAME_SOURCE_DIR) / "assets"; }
std::filesystem::path Fixtures() {
    return std::filesystem::path(GAME_SOURCE_DIR) / "tests" / "data" / "fixtures";
}

// Puts a line break and an indent before each problem, so the list starts below the text that
// gtest prints for the failed expectation. An empty list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "\n  " + l;
    return out;
}

// A copy of the shipped content in a temporary folder (sprites and sounds shared), to be broken.
class ContentCopy {
public:
    // Builds a folder that CheckContent can take for a whole asset folder: what the tests change
    // is copied, what they only look up is linked. A failing copy throws a filesystem_error, which
    // fails the test before anything is checked.
    ContentCopy() {
        namespace fs = std::filesystem;
        // The data sets must be real copies, since Edit, Remove and Rename write to them and
        // through a link would change the source tree. Without the recursive option the copy would
        // leave out subfolders of DataSets.
        fs::copy(ShippedAssets() / "DataSets", _folder / "DataSets", fs::copy_options::recursive);
        // The text table is copied too, because EditTexts rewrites it and the caption rules look
        // up their keys in it.
        fs::copy_file(ShippedAssets() / "Localize.csv", _folder / "Localize.csv");
        // Sprites and sounds are linked because the check needs them only to exist. The links lead
        // into the shipped assets, so a fixture given to Overlay must not hold a Sprites or Sounds
        // folder: its files would be written through the link. A folder that the assets do not
        // have is skipped, which avoids a link to nothing.
        for (const char* shared : {"Sprites", "Sounds"})
            if (fs::exists(ShippedAssets() / shared))
                fs::create_directory_symlink(ShippedAssets() / shared, _folder / shared);
    }
    const std::filesystem::path& path() const { return _folder.path(); }

    // Puts the files of a fixture folder over the copy.
    void Overlay(const std::filesystem::path& fixture) {
        // The fixture has to mirror the layout of the asset folder, with its files under DataSets.
        // It needs to hold only the broken files, as the others stay as shipped. Without
        // overwrite_existing the copy would throw at the first file that is already there.
        std::filesystem::copy(
            fixture, _folder.path(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // Removing a name that does not exist is no error for std::filesystem, so a misspelt data set
    // leaves the copy whole. The mistake then shows as expected problems that are not reported.
    void Remove(const std::string& dataSet) { std::filesystem::remove(File(dataSet)); }
    // The content stays intact under the new name, which breaks two rules at once: the data set is
    // missing under its own name, and a file with an unknown name has appeared.
    void Rename(const std::string& dataSet, const std::string& to) {
        std::filesystem::rename(File(dataSet), File(to));
    }
    // Rewrites one data set of the copy.
    void Edit(const std::string& dataSet, const std::function<void(nlohmann::json&)>& edit) {
        // Reads the whole document into memory, lets the callback change it in place and writes it
        // back over the same file. A misspelt data set name gives a stream with nothing to read,
        // and parse throws on that, so unlike in Remove the mistake shows at once.
        const auto file = File(dataSet);
        std::ifstream in(file);
        auto doc = nlohmann::json::parse(in);
        edit(doc);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before CheckContent reads it. By default nlohmann::json keeps object keys sorted, so
        // keys can change their order in the file, while list items keep theirs; the indexes in
        // the expected lines rely on that.
        std::ofstream(file) << doc.dump(1);
    }

    // Rewrites the copy's text table.
    void EditTexts(const std::function<void(std::string&)>& edit) {
        const auto file = _folder.path() / "Localize.csv";
        std::ifstream in(file);
        // The table is taken as one string and not row by row, so that an edit can search it for
        // any piece of text. The empty braces stand for the end-of-stream iterator.
        std::string text((std::istreambuf_iterator<char>(in)), {});
        // The reader is closed before the same file is opened again for writing, which empties it.
        in.close();
        edit(text);
        std::ofstream(file) << text;
    }

private:
    // Takes the bare name of a data set, such as RanksConfig, and adds the folder and the
    // extension. Edit, Remove and Rename all go through here, so none of them can be given a name
    // that already ends in .json.
    std::filesystem::path File(const std::string& dataSet) const {
        return _folder / ("DataSets/" + dataSet + ".json");
    }

    // Every path of the copy lies under this folder. As a member it is ready before the
    // constructor's body runs, which already copies into it.
    engine::testing::TempFolder _folder;
};

}  // namespace

// The other tests stand on this one. They compare the complete list of problems, so a single
// problem in the shipped content would add its line to nearly every case below; when many cases
// fail together, look here first.
TEST(Content, TheShippedDataSetsKeepEveryRule) {
    const auto problems = CheckContent(ShippedAssets());
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

// Covers the way through a fixture file, where the cases below edit the JSON in code. ElementsAre
// wants exactly one line, so the fixture may break nothing but the threshold of Rank4: 480 after
// the 500 of Rank3.
TEST(Content, ABrokenDataSetInAFixtureFailsNamingTheDataSetAndTheField) {
    ContentCopy copy;
    copy.Overlay(Fixtures() / "RanksNotRising");
    EXPECT_THAT(
        CheckContent(copy.path()),
        testing::ElementsAre("RanksConfig._ranks[Rank4]._minMMR: 480 does not rise above 500 of Rank3"));
}

// Each case breaks a fresh copy in one way and expects the exact list of problems, in order. That
// proves two things: the rule fires, and no other rule fires along with it. Many expected lines
// quote numbers of the shipped content, such as the 147 HP of vatuoka, so a balance change may
// call for new numbers here.
TEST(Content, EachRuleBrokenInACopyOfTheContentIsReportedOnItsOwn) {
    using nlohmann::json;
    // The rule text serves only to name the case when it fails. The break takes the whole copy and
    // not one document, because some cases remove or rename a file or edit the text table.
    struct Case {
        const char* rule;
        std::function<void(ContentCopy&)> breakIt;
        std::vector<std::string> problems;
    };
    // Turns an edit of one document into a break of the copy. The returned function runs later, in
    // the loop at the end, so it captures its parameters by value; references to them would dangle
    // by then.
    auto Edit = [](const char* dataSet, std::function<void(json&)> edit) {
        return [dataSet, edit](ContentCopy& copy) { copy.Edit(dataSet, edit); };
    };
    // The same for the text table. The edits there replace a found text by its length: ';Pakiet
    // kart;' has 13 characters and becomes ';;', which empties that column and leaves the later
    // ones in place. If the text is no longer in the table, find returns npos and replace throws,
    // so the case cannot pass unnoticed.
    auto EditTexts = [](std::function<void(std::string&)> edit) {
        return [edit](ContentCopy& copy) { copy.EditTexts(edit); };
    };
    // Finds the value of an enum map's entry by its key, since the maps are stored as a list of
    // _key and _value pairs. The return type is spelt out as a reference: a deduced one would be a
    // copy, and the assignments in the cases would not reach the document. The cases capture this
    // lambda by reference, so it must stay declared before them.
    auto entry = [](json& map, const std::string& key) -> json& {
        for (auto& e : map["_keyValuePairs"])
            if (e["_key"] == key) return e["_value"];
        // Throwing keeps a misspelt or renamed key from quietly editing nothing. The exception
        // leaves the test, so the cases after it do not run.
        throw std::logic_error("no entry " + key);
    };
    // Indexes count from 0 and tiers from 1, so _upgrades[14] is tier 15, and erasing it leaves 14
    // entries for 15 tiers. Where a break cannot help but offend two rules, both lines are listed:
    // a chest offer whose id becomes 0 is a product without an id, and its shipped id 48 is gone
    // as well.
    const std::vector<Case> cases{
        {"the balance hook of the battle on",
         Edit("BattleToolsConfig", [](json& d) { d["levelBalanceHandler"]["_isTest"] = true; }),
         {"BattleToolsConfig.levelBalanceHandler._isTest: on, the shipped battle would loop"}},
        {"the learning hook of the battle on",
         Edit("BattleToolsConfig", [](json& d) { d["levelNNHandler"]["_isLearn"] = true; }),
         {"BattleToolsConfig.levelNNHandler._isLearn: on, the shipped battle would loop"}},
        {"a weights file outside the data folder",
         Edit("BattleToolsConfig", [](json& d) { d["levelNNHandler"]["weightsFile"] = "../nn.dat"; }),
         {"BattleToolsConfig.levelNNHandler.weightsFile: '../nn.dat', not a file name in the player's data folder"}},
        {"a spell list shorter than the card's tiers",
         Edit("HeroesCardsConfig", [](json& d) { d["dionl"]["_burningBlastSpell"]["_upgrades"].erase(14); }),
         {"HeroesCardsConfig.dionl._burningBlastSpell._upgrades: 14 entries for the card's 15 tiers"}},
        {"fewer tiers than the tutorial deals",
         Edit("HeroesCardsConfig",
              [](json& d) {
                  // The card's tiers and both of its spell lists are shortened together. A spell
                  // needs one entry per tier, so shortening the tiers alone would also bring up
                  // the rule on spell lists.
                  for (const char* list : {"_upgrades", "_attackSpell", "_madnessLifeSpell"}) {
                      // The card's own tiers lie directly under _upgrades, those of a spell one
                      // level deeper. The name is made a std::string because comparing two char
                      // pointers would compare addresses. Both branches are references into the
                      // document, so the erasing below changes it.
                      auto& upgrades = std::string(list) == "_upgrades" ? d["sihetius"][list]
                                                                        : d["sihetius"][list]["_upgrades"];
                      // Two tiers have to go: 15 become 13, while 14 would still be enough for the
                      // tutorial. The size is read again for the second erase, so that it hits the
                      // new last entry.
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
                  // Every tier gets the same 2000 HP. Raising tier 1 alone would leave tier 2
                  // below it and add a line about a tier weaker than the one before; equal tiers
                  // do not count as weaker.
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
        {"a daily bonus without days",
         Edit("DailyBonusConfig", [](json& d) { d["_days"] = json::array(); }),
         {"DailyBonusConfig._days: no day"}},
        {"a daily bonus day of a kind the lobby cannot grant",
         Edit("DailyBonusConfig",
              [](json& d) {
                  // Only the type name changes and the number stays, so the line has to come from
                  // the list of types allowed for a daily bonus. Missions treat CardsTypes
                  // differently, as their own case further down shows.
                  d["_days"][2]["reward"]["_multyEnums"]["_current"]["serializedType"]["strType"] = "CardsTypes";
              }),
         {"DailyBonusConfig._days[2].reward._multyEnums: CardsTypes is not an allowed type here"}},
        {"a daily bonus day of a hero that does not exist",
         Edit("DailyBonusConfig",
              [](json& d) {
                  auto& current = d["_days"][4]["reward"]["_multyEnums"]["_current"];
                  // The type is set along with the number, because the number counts within the
                  // enum that strType names. Cards is an allowed type, so the check gets past the
                  // type and fails on the value 99.
                  current["serializedType"]["strType"] = "Cards";
                  current["enumValue"] = 99;
              }),
         {"DailyBonusConfig._days[4].reward: Cards.99 names no Cards"}},
        {"a wheel without sectors",
         Edit("FortuneWheelConfig", [](json& d) { d["_items"] = json::array(); }),
         {"FortuneWheelConfig._items: no sector"}},
        {"a paid spin for nothing",
         Edit("FortuneWheelConfig", [](json& d) { d["_priceValue"] = 0; }),
         {"FortuneWheelConfig._priceValue: 0, below 1"}},
        {"a wheel prize of nothing",
         Edit("FortuneWheelConfig", [](json& d) { d["_items"][5]["reward"]["value"]["quantity"] = 0; }),
         {"FortuneWheelConfig._items[5].reward.value.quantity: 0, below 1"}},
        {"a wheel prize of a kind the lobby cannot grant",
         Edit("FortuneWheelConfig",
              [](json& d) {
                  d["_items"][1]["reward"]["_multyEnums"]["_current"]["serializedType"]["strType"] = "Rarity";
              }),
         {"FortuneWheelConfig._items[1].reward._multyEnums: Rarity is not an allowed type here"}},
        {"a wheel prize of a chest that does not exist",
         Edit("FortuneWheelConfig",
              [](json& d) { d["_items"][2]["reward"]["_multyEnums"]["_current"]["enumValue"] = 5; }),
         {"FortuneWheelConfig._items[2].reward: Chests.5 names no Chests"}},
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
                  // In the file the rewards sit in an _array wrapper and the range under value;
                  // the reported path leaves both out and reads rewards[0].rangeValue. Only the
                  // lower bound is changed, so the range still runs upwards and just the rule of
                  // at least 1 is broken.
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
        {"a chest reward range that ends below its start",
         Edit("ChestsConfig",
              [&](json& d) {
                  // Both bounds are set, so the range runs backwards whatever the shipped numbers
                  // are. Its start of 300 is above 1, which keeps the rule on the lower bound
                  // silent.
                  auto& range = entry(d["_chests"], "Ruby")["rewards"]["_array"][0]["value"]["quantityRange"];
                  range["min"] = 300;
                  range["max"] = 150;
              }),
         {"ChestsConfig._chests[Ruby].rewards[0].quantityRange: ends at 150, below its start 300"}},
        {"a chest kind that unlocks no slower than the one before",
         Edit("ChestsConfig", [&](json& d) { entry(d["_chests"], "Emerald")["minuteToUnlock"] = 180; }),
         {"ChestsConfig._chests[Emerald].minuteToUnlock: 180 does not rise above 180 of Ruby"}},
        {"a chest kind cheaper to unlock than the one before",
         Edit("ChestsConfig", [&](json& d) { entry(d["_chests"], "Golden")["priceUnlock"]["value"] = 5; }),
         {"ChestsConfig._chests[Golden].priceUnlock.value: 5 does not rise above 6 of Silver"}},
        {"chest rarity weights short of 100",
         Edit("ChestsConfig",
              [&](json& d) { entry(entry(d["_chests"], "Emerald")["rarityPercentsDrops"], "Common") = 20; }),
         {"ChestsConfig._chests[Emerald].rarityPercentsDrops: the weights sum to 90, not 100"}},
        {"chest rarity weights beyond 100",
         Edit("ChestsConfig",
              [&](json& d) { entry(entry(d["_chests"], "Silver")["rarityPercentsDrops"], "Exotic") = 5.1; }),
         {"ChestsConfig._chests[Silver].rarityPercentsDrops: the weights sum to 105, not 100"}},
        {"a season reward of 0",
         Edit("SeasonsConfig",
              [](json& d) { d["_seasons"][1]["_stages"][2]["_vipReward"]["value"]["quantity"] = 0; }),
         {"SeasonsConfig._seasons[1]._stages[2]._vipReward.value.quantity: 0, below 1"}},
        {"a season stage needing no point",
         Edit("SeasonsConfig", [](json& d) { d["_seasons"][0]["_stages"][3]["_needPointsToUnlock"] = 0; }),
         {"SeasonsConfig._seasons[0]._stages[3]._needPointsToUnlock: below 1"}},
        {"no season 0 for the lobby", Edit("SeasonsConfig", [](json& d) { d["_seasons"][0]["_id"] = 2; }),
         {"SeasonsConfig._seasons: no season with id 0"}},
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
                  // Keeps the levels at indexes 0 to 13, which are 14 levels. The upper limit for
                  // drop levels comes from the length of this table, so an edit of PlayerConfig is
                  // reported against the card in HeroesCardsConfig: daheim drops from level 15,
                  // now outside 1..14.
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
        {"a spell without a name",
         Edit("SpellsConfig", [](json& d) { d["_spells"][3]["caption"] = ""; }),
         {"SpellsConfig._spells[3].caption: no caption"}},
        {"a caption key without a text",
         Edit("SeasonsConfig", [](json& d) { d["_seasons"][0]["_caption"] = "SEASON_NOWHERE"; }),
         {"SeasonsConfig._seasons[0]._caption: no text for the key 'SEASON_NOWHERE' in Localize"}},
        {"a starting card that cannot be placed on the first turn",
         Edit("HeroesCardsConfig", [](json& d) { d["aldero"]["_elixirCost"] = 3; }),
         {"HeroesCardsConfig.aldero._elixirCost: 3, a starting card costs more than the 2 elixir a battle "
          "starts with"}},
        {"fewer missions than a day draws",
         Edit("DailyMissionsConfig",
              [](json& d) {
                  auto& missions = d["_missions"];
                  // Four missions stay, one fewer than the five required.
                  missions.erase(missions.begin() + 4, missions.end());
              }),
         {"DailyMissionsConfig._missions: fewer than 5 missions"}},
        {"a mission of a kind that nothing counts",
         Edit("DailyMissionsConfig",
              [](json& d) {
                  // The whole object is replaced and not just its kind, because the fields of the
                  // former kind would stay behind as unknown keys. The count of 2 is valid, so
                  // only the kind itself is reported.
                  d["_missions"][3]["_missionData"] = {{"kind", "KillHeroCardHandler.Data"}, {"_heroKills", 2}};
              }),
         {"DailyMissionsConfig._missions[3]._missionData: KillHeroCard, a mission that has no caption and that "
          "nothing counts"}},
        {"a mission done before it starts",
         Edit("DailyMissionsConfig", [](json& d) { d["_missions"][1]["_missionData"]["_playBattles"] = 0; }),
         {"DailyMissionsConfig._missions[1]._missionData: a count of 0, below 1"}},
        {"a mission without a kind",
         Edit("DailyMissionsConfig", [](json& d) { d["_missions"][6].erase("_missionData"); }),
         {"DailyMissionsConfig._missions[6]._missionData: no mission kind"}},
        {"a mission rewarding a card still to be drawn",
         Edit("DailyMissionsConfig",
              [](json& d) {
                  // The doubled braces matter: a list of pairs becomes a JSON object, while
                  // {"strType", "CardsTypes"} alone would become an array of two strings. The
                  // value 1 of CardsTypes is the one reported as RandomByRarity.
                  d["_missions"][2]["_reward"]["_multyEnums"]["_current"] = {
                      {"serializedType", {{"strType", "CardsTypes"}}}, {"enumValue", 1}};
              }),
         {"DailyMissionsConfig._missions[2]._reward: CardsTypes.RandomByRarity, a card still to be drawn, which "
          "a mission cannot grant"}},
        {"a mission reward of nothing",
         Edit("DailyMissionsConfig", [](json& d) { d["_missions"][4]["_reward"]["value"]["quantity"] = 0; }),
         {"DailyMissionsConfig._missions[4]._reward.value.quantity: 0, below 1"}},
        {"a main reward card without its quantity",
         Edit("DailyMissionsConfig", [](json& d) { d["_mainRewardMap"]["_keyValuePairs"].erase(14); }),
         {"DailyMissionsConfig._mainRewardMap: missing key Cards.Daheim",
          "DailyMissionsConfig._enumsGetterSerialize._getter._arr[14]: Cards.Daheim has no entry in "
          "_mainRewardMap"}},
        {"no main reward getter",
         Edit("DailyMissionsConfig", [](json& d) { d.erase("_enumsGetterSerialize"); }),
         {"DailyMissionsConfig._enumsGetterSerialize: no getter is chosen"}},
        {"a shop product id given twice",
         Edit("PremiumShopConfig", [&](json& d) { entry(d["cardsOffers"], "Aldero")["id"] = 2; }),
         {"PremiumShopConfig: product id 2 given twice", "PremiumShopConfig.cardsOffers[Aldero].id: 2, shipped as 17"}},
        {"a shop product without an id",
         Edit("PremiumShopConfig", [](json& d) { d["chestsOffers"][1]["id"] = 0; }),
         {"PremiumShopConfig: a product without an id",
          "PremiumShopConfig.chestsOffers: shipped product id 48 (chestsOffers[1]) is gone"}},
        {"a highest shop id above maxId",
         Edit("PremiumShopConfig", [](json& d) { d["maxId"] = 62; }),
         {"PremiumShopConfig.maxId: 62, below product id 63", "PremiumShopConfig.maxId: 62, below product id 64"}},
        {"a shipped shop product removed",
         Edit("PremiumShopConfig", [](json& d) { d["resourcesOffers"].erase(9); }),
         {"PremiumShopConfig.resourcesOffers: shipped product id 60 (resourcesOffers[9]) is gone"}},
        {"a shipped shop id changed",
         Edit("PremiumShopConfig",
              [&](json& d) {
                  // The id 65 is new to the catalogue, so the offer collides with no other product
                  // and only its difference from the shipped 61 is left to report.
                  entry(d["mapTemporaryOffers"], "StarterPack")["id"] = 65;
                  // maxId has to follow, or the check would add a line saying that it lies below
                  // product id 65.
                  d["maxId"] = 65;
              }),
         {"PremiumShopConfig.mapTemporaryOffers[StarterPack].id: 65, shipped as 61"}},
        {"a real-money card offer paid with another hero's variant",
         Edit("PremiumShopConfig",
              [&](json& d) { entry(d["cardsByRealMoneyOffers"], "Dionl")["_purchase"] = "CardsAldero"; }),
         {"PremiumShopConfig.cardsByRealMoneyOffers[Dionl]._purchase: not CardsDionl"}},
        {"free card weights that do not make 100",
         Edit("PremiumShopConfig", [&](json& d) { entry(d["rarityPercentsDrops"], "Common") = 50.0; }),
         {"PremiumShopConfig.rarityPercentsDrops: the weights add up to 95, not 100"}},
        {"a free card draw that a new player can never win",
         Edit("PremiumShopConfig",
              [&](json& d) {
                  // First every weight goes to 0 and then Exotic takes the full 100, so the sum
                  // still holds and its rule stays silent. What remains is that no hero open at
                  // level 1 is Exotic, so the draw could never give a new player a card.
                  for (auto& e : d["rarityPercentsDrops"]["_keyValuePairs"]) e["_value"] = 0.0;
                  entry(d["rarityPercentsDrops"], "Exotic") = 100.0;
              }),
         {"PremiumShopConfig.rarityPercentsDrops: no hero of level 1 has a rarity that can be drawn"}},
        {"a real-money variant in the wrong category",
         Edit("PurchaseConfig", [&](json& d) { entry(d["_purchases"], "VIP")["purchaseType"] = "Chest"; }),
         {"PurchaseConfig._purchases[VIP].purchaseType: Chest, but PremiumShopConfig.vipOffer carries it (VIP)"}},
        {"two real-money variants of one product id",
         Edit("PurchaseConfig",
              [&](json& d) { entry(d["_purchases"], "VIP_discount")["productId"] = "com.cardbattle.vip"; }),
         {"PurchaseConfig._purchases[VIP_discount].productId: 'com.cardbattle.vip' is also the product id of VIP"}},
        {"a variant an offer carries without its record",
         Edit("PurchaseConfig",
              [](json& d) {
                  auto& pairs = d["_purchases"]["_keyValuePairs"];
                  // The entry is looked up by key so that the case does not depend on its
                  // position. The size is read again in each round, so the loop stays within the
                  // list once it is shorter. The removal breaks two rules: the enum map is
                  // incomplete, and the MegaPack offer refers to a variant without a record.
                  for (std::size_t i = 0; i < pairs.size(); ++i)
                      if (pairs[i]["_key"] == "Mega_pack_discount") pairs.erase(i);
              }),
         {"PurchaseConfig._purchases: missing key Purchases.Mega_pack_discount",
          "PurchaseConfig._purchases[Mega_pack_discount]: no record for the variant of "
          "PremiumShopConfig.mapTemporaryOffers[MegaPack]"}},
        {"an offer caption without one of its languages",
         EditTexts([](std::string& t) { t.replace(t.find(";Pakiet kart;"), 13, ";;"); }),
         {"PremiumShopConfig.mapTemporaryOffers[CardsPack]._caption: no PL text for the key 'OFFER_CARDS_PACK' in "
          "Localize"}},
        {"the development store's notice without its text",
         EditTexts([](std::string& t) { t.replace(t.find("DEVELOPMENT_STORE_NOTICE;"), 25, "DEVELOPMENT_STORE;"); }),
         {"DevelopmentStore.NOTICE_TEXT_KEY: no text for the key 'DEVELOPMENT_STORE_NOTICE' in Localize"}},
        {"a missing data set",
         [](ContentCopy& copy) { copy.Remove("NewSerializeCreator"); },
         {"DataSets/NewSerializeCreator: the asset is missing"}},
        {"a misnamed data set",
         [](ContentCopy& copy) { copy.Rename("RanksConfig", "RankConfig"); },
         {"DataSets/RanksConfig: the asset is missing",
          "DataSets/RankConfig.json: no data set of that name"}},
    };
    // A fresh copy for each case keeps the breaks from adding up. EXPECT_EQ lets the loop go on
    // after a mismatch, so one run shows every case whose list differs, and the trace tells which
    // rule it belongs to.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ContentCopy copy;
        c.breakIt(copy);
        EXPECT_EQ(CheckContent(copy.path()), c.problems);
    }
}

// A key that no field of its record takes is refused, naming the data set, the key's path and the key (and
// the field it was likely meant for): the game's reader ignores such a key, so its value is never read. The
// polymorphic fields (a mission's kind, the main reward's getter) are held to the fields of their kind.
TEST(Content, AMisspeltKeyIsRefusedNamingTheDataSetThePathAndTheKey) {
    using nlohmann::json;
    // Every case here edits a single data set, so its name is stored beside the edit and the loop
    // calls Edit itself.
    struct Case {
        const char* where;
        const char* dataSet;
        std::function<void(json&)> edit;
        std::vector<std::string> problems;
    };
    // Moves the value to the misspelt key, so the field it was meant for is absent and falls back
    // to its default. That can break a second rule, which the case then has to list too.
    auto rename = [](json& object, const char* from, const char* to) {
        object[to] = object[from];
        object.erase(from);
    };
    // Cases that add a stray key beside the correct one expect one line; those that use rename
    // expect two, as a percentDrop left at 0 is also a sector that never comes. So an unknown key
    // does not keep the other rules from running. These paths follow the stored form,
    // _keyValuePairs[2]._value, where the rules name the entry, as in _buffs[Burn]. The key
    // 'alpha' gets no suggestion.
    const std::vector<Case> cases{
        {"a field of a list item, misspelt", "FortuneWheelConfig",
         [&](json& d) { rename(d["_items"][3], "percentDrop", "percentDorp"); },
         {"DataSets/FortuneWheelConfig: _items[3].percentDorp: unknown key 'percentDorp', not a field of "
          "Item (did you mean 'percentDrop'?)",
          // The field it meant keeps its default.
          "FortuneWheelConfig._items[3].percentDrop: 0, a sector that never comes"}},
        {"a field of an enum map's value", "RanksConfig",
         [](json& d) { d["_ranks"]["_keyValuePairs"][2]["_value"]["_minMRR"] = 300; },
         {"DataSets/RanksConfig: _ranks._keyValuePairs[2]._value._minMRR: unknown key '_minMRR', not a "
          "field of Data (did you mean '_minMMR'?)"}},
        {"the enum map itself", "ChestsConfig",
         [](json& d) { d["_chests"]["_keyValuePair"] = json::array(); },
         {"DataSets/ChestsConfig: _chests._keyValuePair: unknown key '_keyValuePair', not a field of "
          "InspectorMap (did you mean '_keyValuePairs'?)"}},
        {"a field of the data set", "SeasonsConfig",
         [](json& d) { d["tokenIcon"] = "Sprites/Icons/Token"; },
         {"DataSets/SeasonsConfig: tokenIcon: unknown key 'tokenIcon', not a field of SeasonsConfig (did "
          "you mean 'tokenIco'?)"}},
        {"a field of a mission's kind", "DailyMissionsConfig",
         [](json& d) { d["_missions"][1]["_missionData"]["_playBatles"] = 3; },
         {"DataSets/DailyMissionsConfig: _missions[1]._missionData._playBatles: unknown key '_playBatles', "
          "not a field of PlayBattlesHandler.Data (did you mean '_playBattles'?)"}},
        {"a field of the getter's kind", "DailyMissionsConfig",
         [](json& d) { d["_enumsGetterSerialize"]["_getter"]["_rnage"] = {{"min", 2}, {"max", 2}}; },
         {"DataSets/DailyMissionsConfig: _enumsGetterSerialize._getter._rnage: unknown key '_rnage', not a "
          "field of RandomEnumsGetter (did you mean '_range'?)"}},
        {"a colour's channel", "RarityConfig",
         [](json& d) { d["_rarities"]["_keyValuePairs"][0]["_value"]["color"]["alpha"] = 0.5; },
         {"DataSets/RarityConfig: _rarities._keyValuePairs[0]._value.color.alpha: unknown key 'alpha', not "
          "a field of Color"}},
        {"a shop product's field", "PremiumShopConfig",
         [](json& d) { d["chestsOffers"][1]["priceVlaue"] = 70; },
         {"DataSets/PremiumShopConfig: chestsOffers[1].priceVlaue: unknown key 'priceVlaue', not a field of "
          "ChestOffer (did you mean 'priceValue'?)"}},
        {"a field of a data set checked in its stored form", "BuffsConfig",
         [&](json& d) { rename(d["_buffs"]["_keyValuePairs"][2]["_value"], "ico", "icon"); },
         {"DataSets/BuffsConfig: _buffs._keyValuePairs[2]._value.icon: unknown key 'icon', not a field of "
          "BuffData (did you mean 'ico'?)",
          "BuffsConfig._buffs[Burn].ico: no sprite named"}},
    };
    // Compares the complete list again, so a misspelling that is reported twice or sets off an
    // unexpected rule fails its case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        ContentCopy copy;
        copy.Edit(c.dataSet, c.edit);
        EXPECT_EQ(CheckContent(copy.path()), c.problems);
    }
}

// The win and loss events that open the time-limited offers: every one needs a count of its own.
TEST(Content, AnOfferEventWithoutAPositiveTargetIsReported) {
    using nlohmann::json;
    // All cases break the same data set, so its name stands once in the loop and the edits take
    // the document directly.
    struct Case {
        const char* rule;
        std::function<void(json&)> edit;
        std::vector<std::string> problems;
    };
    const std::vector<Case> cases{
        {"a win count of 0", [](json& d) { d["_victoryBattleEvents"][1]["targetValue"] = 0; },
         {"EventsToShowOffersConfig._victoryBattleEvents[1].targetValue: 0, below 1"}},
        {"a negative win count", [](json& d) { d["_victoryBattleEvents"][0]["targetValue"] = -3; },
         {"EventsToShowOffersConfig._victoryBattleEvents[0].targetValue: -3, below 1"}},
        {"a loss share of 0", [](json& d) { d["_defeatBattleInCycleEvents"][1]["targetValue"] = 0; },
         {"EventsToShowOffersConfig._defeatBattleInCycleEvents[1].targetValue: 0, below 1"}},
        {"a loss cycle that adds up to nothing",
         [](json& d) {
             // The two shares add up to 2 + (-2) = 0, so the cycle as a whole is reported after
             // the line for the negative share. In the case before, a single share of 0 leaves a
             // positive sum and brings only its own line.
             d["_defeatBattleInCycleEvents"][0]["targetValue"] = 2;
             d["_defeatBattleInCycleEvents"][1]["targetValue"] = -2;
         },
         {"EventsToShowOffersConfig._defeatBattleInCycleEvents[1].targetValue: -2, below 1",
          "EventsToShowOffersConfig._defeatBattleInCycleEvents: a loss cycle of 0 opens nothing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        ContentCopy copy;
        copy.Edit("EventsToShowOffersConfig", c.edit);
        // The expected lists put the lines about single events before the line about the whole
        // cycle, and the comparison holds the check to that order.
        EXPECT_EQ(CheckContent(copy.path()), c.problems);
    }
}

// Here the content stays as shipped and the list of ids is what differs, given through the second
// form of CheckContent. Nothing is written, so the shipped assets are checked directly, without a
// copy.
TEST(Content, TheShopIsHeldToItsListOfShippedProductIds) {
    const auto fixture = Fixtures() / "ShippedProductIds";
    // The list disagrees with the catalogue in three ways: a named product with another id, a
    // named product that no longer exists, and an id missing from a plain list. Products with a
    // name are compared by that name; those in a list are recognised by their id, and the position
    // in brackets only tells where the id was shipped.
    EXPECT_THAT(CheckContent(ShippedAssets(), fixture / "moved.txt"),
                testing::ElementsAre("PremiumShopConfig.vipOffer.id: 1, shipped as 70",
                                     "PremiumShopConfig.freeCardsOffers[Nobody]: shipped with id 2, now gone",
                                     "PremiumShopConfig.chestsOffers: shipped product id 51 (chestsOffers[4]) is gone"));
    // A missing list is a problem in itself and is not taken for a shop without shipped products,
    // which would switch the rule off unnoticed. The fixture folder therefore must not contain a
    // none.txt.
    EXPECT_THAT(CheckContent(ShippedAssets(), fixture / "none.txt"),
                testing::ElementsAre("none.txt: the list of shipped product ids is missing"));
}
