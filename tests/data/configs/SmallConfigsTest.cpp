// The small data sets' lookups, read from documents in the stored form, and the shared enums and constants.
#include <gtest/gtest.h>

#include "data/GameConstants.h"
#include "data/enums/CardsTypes.h"
#include "data/enums/SeasonPoints.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;

class SmallDataSets : public DataSetsFixture {};

// MinMMR of Rank0..Rank9 as stored.
nlohmann::json RanksWith(const std::vector<int>& minMMR) {
    // The position in the list becomes the key, so {0, 100} stores Rank0 with 0 and Rank1 with
    // 100. Ranks has ten values, so a list longer than ten would produce keys that the enum does
    // not have.
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t i = 0; i < minMMR.size(); ++i)
        list.push_back({{"_key", "Rank" + std::to_string(i)}, {"_value", {{"_minMMR", minMMR[i]}}}});
    return {{"_ranks", {{"_keyValuePairs", list}}}};
}

TEST_F(SmallDataSets, RankOfARatingIsTheLastRankWhoseMinimumLiesBelowIt) {
    struct Case {
        const char* what;
        std::vector<int> minMMR;
        int mmr;
        Ranks expected;
    };
    const std::vector<int> rising{0, 100, 200, 300, 400, 500, 600, 700, 800, 900};
    // Here Rank1 needs 500 and Rank2 only 100. A rating of 600 is above both, and Rank2 wins
    // because it comes later in the enum, even though Rank1's minimum is higher. A rating of 300
    // is above Rank2's minimum but not Rank1's.
    const std::vector<int> outOfOrder{0, 500, 100, 1000, 1000, 1000, 1000, 1000, 1000, 1000};
    // The comparison is strict: a rating of 100 is not above Rank1's minimum of 100 and stays
    // Rank0, while 101 reaches Rank1. Rank0 is the fallback when no later rank matches, so even a
    // minimum of 10000 on it changes nothing.
    const Case cases[] = {
        {"below every minimum", rising, -50, Ranks::Rank0},
        {"at Rank1's minimum stays below", rising, 100, Ranks::Rank0},
        {"just above Rank1's minimum", rising, 101, Ranks::Rank1},
        {"at Rank2's minimum stays below", rising, 200, Ranks::Rank1},
        {"just above Rank2's minimum", rising, 201, Ranks::Rank2},
        {"above the highest minimum", rising, 5000, Ranks::Rank9},
        {"Rank0's own minimum is never read",
         {10000, 100, 200, 300, 400, 500, 600, 700, 800, 900},
         50,
         Ranks::Rank0},
        {"out of order: the last in enum order below wins", outOfOrder, 600, Ranks::Rank2},
        {"out of order: not the highest minimum", outOfOrder, 300, Ranks::Rank2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("RanksConfig", RanksWith(c.minMMR));
        // The data set is cached after its first read, so it is dropped here to make each case
        // read its own document.
        RanksConfig::Unload();
        EXPECT_EQ(RanksConfig::Instance().GetRankByMMR(c.mmr), c.expected);
    }
}

TEST_F(SmallDataSets, PlayerLevelsCountFromOne) {
    // Level n is stored at index n - 1 and needs n * 100 experience, so level 1 reads the first
    // entry and level 5 the last.
    nlohmann::json levels = nlohmann::json::array();
    for (int i = 1; i <= 5; ++i)
        levels.push_back(
            {{"needExperience", i * 100}, {"complexityRange", {{"min", 0.1 * i}, {"max", 0.2 * i}}}});
    Write("PlayerConfig", nlohmann::json{{"data", {{"levels", levels}}}});
    const auto& data = PlayerConfig::Instance().data;
    EXPECT_EQ(data.GetMaxLevel(), 5);
    EXPECT_EQ(data.GetLevelData(1).needExperience, 100);
    EXPECT_EQ(data.GetLevelData(5).needExperience, 500);
    // The stored 0.2 * 2 is a double that is read back as a float, so the check allows for
    // rounding.
    EXPECT_FLOAT_EQ(data.GetLevelData(2).complexityRange.max, 0.4f);
    // Levels 0 and 6 lie just outside 1..5; both must throw rather than read beyond the list.
    EXPECT_THROW((void)data.GetLevelData(0), std::out_of_range);
    EXPECT_THROW((void)data.GetLevelData(6), std::out_of_range);
}

// The difficulty is bounded by its level's range, so a range outside 0..1 or upside down fails the load.
TEST_F(SmallDataSets, PlayerLevelsRefuseADifficultyRangeOutsideZeroToOne) {
    struct Case {
        float min, max;
        std::string failure;  // "" when the levels load
    };
    // Both ends of 0..1 are allowed, and so is a range of a single point such as 0.5..0.5. The
    // last case lies within 0..1 but has its minimum above its maximum.
    const Case cases[] = {
        {0, 1, ""},
        {0.5f, 0.5f, ""},
        {-0.1f, 0.5f, "DataSets/PlayerConfig: data.levels[1].complexityRange = -0.1..0.5: must be a range within 0..1"},
        {0.2f, 1.5f, "DataSets/PlayerConfig: data.levels[1].complexityRange = 0.2..1.5: must be a range within 0..1"},
        {0.6f, 0.4f, "DataSets/PlayerConfig: data.levels[1].complexityRange = 0.6..0.4: must be a range within 0..1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        nlohmann::json levels = nlohmann::json::array();
        // The first level is always valid, so a failure has to point at the second one, which the
        // message calls levels[1].
        levels.push_back({{"needExperience", 0}, {"complexityRange", {{"min", 0.1}, {"max", 0.3}}}});
        levels.push_back({{"needExperience", 10}, {"complexityRange", {{"min", c.min}, {"max", c.max}}}});
        Write("PlayerConfig", nlohmann::json{{"data", {{"levels", levels}}}});
        PlayerConfig::Unload();
        std::string failure;
        try {
            EXPECT_EQ(PlayerConfig::Instance().data.GetMaxLevel(), 2);
        } catch (const DataSetError& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, c.failure);
        // The levels count as loaded only when no failure is expected; a refused range must leave
        // nothing cached.
        EXPECT_EQ(PlayerConfig::IsLoaded(), c.failure.empty());
    }
}

TEST_F(SmallDataSets, SeasonStagesDefaultToAHundredPointsAndEmptyRewardsOfTheStageKinds) {
    // Built without any document, so these values are the defaults of the type itself.
    const SeasonsConfig::SeasonData::Stage fresh;
    EXPECT_EQ(fresh.NeedPointsToUnlock(), 100);
    EXPECT_EQ(fresh.BaseReward().value.quantity, 0);
    EXPECT_EQ(fresh.BaseReward().Enums().TypesEnums(),
              (framework::EnumTypesOf<GameResources, Chests, Cards, SpellsCards>()));

    // The enum values are stored as numbers: GameResources 1 is read back as Coins and Chests 2 as
    // Ruby in the checks below.
    nlohmann::json stageDoc{{"_needPointsToUnlock", 50},
                            {"_baseReward", Pair("GameResources", 1, {{"quantity", 30}})},
                            {"_vipReward", Pair("Chests", 2, {{"quantity", 1}})}};
    nlohmann::json seasonDoc{{"_id", 7}, {"_caption", "SEASON_1"}};
    // The second stage is an empty object, so it shows what loading does with fields that are left
    // out.
    seasonDoc["_stages"] = nlohmann::json::array({stageDoc, nlohmann::json::object()});
    nlohmann::json doc{{"tokenIco", "Sprites/Icons/SeasonPoint"}};
    doc["_seasons"] = nlohmann::json::array({seasonDoc});
    Write("SeasonsConfig", doc);
    const auto& seasons = SeasonsConfig::Instance();
    EXPECT_EQ(seasons.tokenIco, "Sprites/Icons/SeasonPoint");
    // An unknown season id gives a null pointer, not an exception, so callers have to check the
    // result.
    EXPECT_EQ(seasons.GetSeasonDataById(3), nullptr);
    const auto* season = seasons.GetSeasonDataById(7);
    ASSERT_NE(season, nullptr);
    ASSERT_EQ(season->Stages().size(), 2u);
    const auto& stage = season->Stages()[0];
    EXPECT_EQ(stage.NeedPointsToUnlock(), 50);
    EXPECT_TRUE(stage.GetReward(SeasonStagePlaces::Base).Current() == GameResources::Coins);
    EXPECT_EQ(stage.GetReward(SeasonStagePlaces::Base).value.quantity, 30);
    EXPECT_TRUE(stage.GetReward(SeasonStagePlaces::VIP).Current() == Chests::Ruby);
    EXPECT_EQ(season->Stages()[1].NeedPointsToUnlock(), 100)
        << "a stage the designer left empty keeps its defaults";
    // The enum has two places, so 5 matches neither. The exception's text is just the number that
    // was passed in.
    try {
        (void)stage.GetReward(static_cast<SeasonStagePlaces>(5));
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "5");
    }
}

TEST_F(SmallDataSets, LookupsByIdTakeTheFirstMatchAndSayWhatIsMissing) {
    // Two entries share id 3 on purpose: the lookup must return the earlier one, with picture B.
    Write("UsersIconsConfig", nlohmann::json{{"_datas",
                                              {{{"_id", 0}, {"ico", "Sprites/Avatars/A"}},
                                               {{"_id", 3}, {"ico", "Sprites/Avatars/B"}},
                                               {{"_id", 3}, {"ico", "Sprites/Avatars/C"}}}}});
    const auto& icons = UsersIconsConfig::Instance();
    EXPECT_EQ(icons.GetById(3).ico, "Sprites/Avatars/B");
    EXPECT_TRUE(icons.IsExist(0));
    EXPECT_FALSE(icons.IsExist(4));
    // Unlike the spell and user lookups further down, this one throws for an unknown id, so
    // IsExist is the way to ask first.
    try {
        (void)icons.GetById(4);
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Undefined Id: 4");
    }

    Write("SpellsConfig",
          nlohmann::json{{"_spells",
                          {{{"id", 1}, {"caption", "ATTACK"}, {"useSpellSFX", "SpellAttack"}},
                           {{"id", 2}, {"caption", "BURNING_BLAST"}, {"useSpellSFX", "SpellFire"}}}}});
    ASSERT_NE(SpellsConfig::Instance().GetSpellById(2), nullptr);
    // The stored text "SpellFire" is matched to the enum value by name.
    EXPECT_EQ(SpellsConfig::Instance().GetSpellById(2)->useSpellSFX, framework::SFXs::SpellFire);
    EXPECT_EQ(SpellsConfig::Instance().GetSpellById(7), nullptr);

    Write("FakeUsersConfig",
          nlohmann::json{{"_users", {{{"_id", 1}, {"_login", "Rogue"}}, {{"_id", 2}, {"_login", "Mage"}}}}});
    // Read through the interface, so the check covers what users of IUsersDatabase get, including
    // null for an unknown id.
    const IUsersDatabase& users = FakeUsersConfig::Instance();
    ASSERT_EQ(users.GetUsers().size(), 2u);
    EXPECT_EQ(users.GetUserById(2)->Login(), "Mage");
    EXPECT_EQ(users.GetUserById(9), nullptr);
}

TEST_F(SmallDataSets, EnumMapsAndColoursReadTheirStoredForm) {
    Write("RarityConfig",
          nlohmann::json{
              {"_rarities",
               Map({{"Epic", {{"caption", "EPIC"}, {"color", {{"r", 0.5}, {"g", 0}, {"b", 1}}}}}})}});
    const auto epic = RarityConfig::Instance().Get(Rarity::Epic);
    EXPECT_EQ(epic.caption, "EPIC");
    EXPECT_EQ(epic.color, engine::Color(0.5f, 0, 1, 1)) << "a channel left out keeps 1";
    // Only Epic is in the stored map, so asking for another rarity throws instead of giving a
    // default entry.
    EXPECT_THROW((void)RarityConfig::Instance().Get(Rarity::Common), std::out_of_range);

    Write(
        "GameResourcesConfig",
        nlohmann::json{{"_datas", Map({{"Coins", {{"ico", "Sprites/Icons/Coins"}, {"caption", "COINS"}}}})}});
    EXPECT_EQ(GameResourcesConfig::Instance().Get(GameResources::Coins).ico, "Sprites/Icons/Coins");

    Write("LanguagesConfig", nlohmann::json{{"_datas", Map({{"UA", {{"caption", "Українська"}}}})}});
    EXPECT_EQ(LanguagesConfig::Instance().Datas().Item(framework::Languages::UA).caption, "Українська");

    Write("ImagesConfig", nlohmann::json{{"_backgrounds", {{{"_image", "Sprites/Backgrounds/Forest"}}}}});
    ASSERT_EQ(ImagesConfig::Instance().Backgrounds().size(), 1u);
    EXPECT_EQ(ImagesConfig::Instance().Backgrounds()[0].Image(), "Sprites/Backgrounds/Forest");

    Write("RarityConfig", nlohmann::json{{"_rarities", Map({{"Epic", {{"color", "red"}}}})}});
    // RarityConfig was loaded earlier in this test; without the unload the good copy would be
    // returned and the bad colour never read.
    RarityConfig::Unload();
    try {
        (void)RarityConfig::Instance();
        FAIL();
    } catch (const DataSetError& e) {
        // The message gives the full path through the stored map, down to the list index and the
        // field, so the wrong entry can be found in the asset.
        EXPECT_NE(std::string(e.what()).find("_rarities._keyValuePairs[0]._value.color: expected an object"),
                  std::string::npos)
            << e.what();
    }
}

TEST(SharedEnums, AreRegisteredUnderTheNamesStoredDataUses) {
    struct Case {
        const char* fullName;
        const engine::EnumType* type;
        int count;
    };
    // The counts are fixed here, so adding or removing an enum value fails this test until its row
    // is updated.
    const Case cases[] = {
        {"GameResources", &engine::EnumInfo<GameResources>(), 3},
        {"Cards", &engine::EnumInfo<Cards>(), 15},
        {"SpellsCards", &engine::EnumInfo<SpellsCards>(), 4},
        {"Rarity", &engine::EnumInfo<Rarity>(), 7},
        {"Chests", &engine::EnumInfo<Chests>(), 5},
        {"CardsTypes", &engine::EnumInfo<CardsTypes>(), 3},
        {"SeasonPoints", &engine::EnumInfo<SeasonPoints>(), 1},
        {"Ranks", &engine::EnumInfo<Ranks>(), 10},
        {"SeasonStagePlaces", &engine::EnumInfo<SeasonStagePlaces>(), 2},
        {"Teams", &engine::EnumInfo<Teams>(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fullName);
        // Compares addresses: a lookup by name must find the very description that EnumInfo
        // returns for the type.
        EXPECT_EQ(engine::EnumRegistry::Find(c.fullName), c.type);
        EXPECT_EQ(static_cast<int>(c.type->Entries().size()), c.count);
    }
    EXPECT_EQ(engine::Enum<Cards>::Name(Cards::Daheim), "Daheim");
    // The number is pinned as well as the name, because stored data can refer to enum values by
    // number, as the season rewards above do.
    EXPECT_EQ(static_cast<int>(Cards::Daheim), 14);
}

TEST(GameConstantsTest, DefaultCardsAndCardTypes) {
    EXPECT_EQ(GameConstants::DEFAULT_CARDS(), (std::vector<Cards>{Cards::Dionl, Cards::Aldero}));
    auto first = GameConstants::CardsData::AllTypes();
    auto second = GameConstants::CardsData::AllTypes();
    EXPECT_EQ(first, (std::vector<const engine::EnumType*>{&engine::EnumInfo<Cards>(),
                                                           &engine::EnumInfo<SpellsCards>()}));
    first.clear();
    EXPECT_EQ(second.size(), 2u) << "each read gives a list of its own";
}

}  // namespace
}  // namespace datatest
