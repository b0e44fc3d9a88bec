// Player profiles: the level rules of the level list, experience gains and level-ups, the rank of the
// rating, the avatar picture, the opponent's made-up profile, and the battle counters.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/core/Random.h"
#include "progress/player/FakePlayerData.h"
#include "progress/sections/Player.h"
#include "tests/progress/ModelsFixture.h"

namespace progresstest {
namespace {

using namespace progress;

// Profiles are built directly, not taken from the saved progress, and fed from level, rank, icon
// and name lists that each test writes first. Experience gains are checked both by the end state
// and by the order of the events heard. The made-up opponent draws from a scripted random source,
// so its avatar and name follow from the queued numbers. That source is shared state, which the
// teardown puts back.
class PlayerProfiles : public ModelsFixture {
protected:
    // A scripted source left in place would go on serving later tests. The reset is done for every
    // test, including those that never replaced the source.
    void TearDown() override {
        engine::Random::ResetSource();
        ModelsFixture::TearDown();
    }
};

TEST_F(PlayerProfiles, TheLevelListGivesTheHighestLevelAndTheNextLevelsNeed) {
    // Entry n-1 holds the need of level n, so five entries make 5 the highest level, and a player
    // at level 1 needs the second entry, 10.
    WriteLevels({0, 10, 20, 30, 40});
    progress::Player profile;
    EXPECT_EQ(profile.MaxLevel(), 5);
    struct Case {
        int level;
        int need;
        bool isMax;
    };
    // Level 6 lies beyond the list: its need is 0 as at level 5, yet it does not count as the
    // highest level. A need of 0 alone therefore does not prove that the player is at the maximum.
    const Case cases[] = {{1, 10, false}, {2, 20, false}, {4, 40, false}, {5, 0, true}, {6, 0, false}};
    for (const Case& c : cases) {
        profile.SetLevel(c.level);
        EXPECT_EQ(profile.NeedExperienceToNextLevel(), c.need) << "level " << c.level;
        EXPECT_EQ(profile.IsMaxLevel(), c.isMax) << "level " << c.level;
    }
}

TEST_F(PlayerProfiles, RankAndAvatarAreReadFromTheDataSetsOnEveryRead) {
    nlohmann::json ranks = nlohmann::json::array();
    for (int i = 0; i < 10; ++i) ranks.push_back({{"_key", "Rank" + std::to_string(i)}, {"_value", {{"_minMMR", i * 100}}}});
    Write("RanksConfig", nlohmann::json{{"_ranks", {{"_keyValuePairs", ranks}}}});
    WriteIcons({0, 3});
    progress::Player profile;
    EXPECT_EQ(profile.Ico(), "Avatars/0");
    profile.SetIcoId(3);
    EXPECT_EQ(profile.Ico(), "Avatars/3");
    // The setter accepts an id that the icon list lacks; only reading the picture throws.
    profile.SetIcoId(7);
    EXPECT_THROW((void)profile.Ico(), std::invalid_argument);
    // A rating must exceed a rank's minimum to reach it: 100 stays in Rank0, while 250 is past 200
    // but not 300 and gives Rank2.
    EXPECT_EQ(profile.Rank(), data::Ranks::Rank0) << "a new player's 100 is at Rank1's minimum";
    profile.SetMMR(250);
    EXPECT_EQ(profile.Rank(), data::Ranks::Rank2);
    profile.SetMMR(50);
    EXPECT_EQ(profile.Rank(), data::Ranks::Rank0);
}

TEST_F(PlayerProfiles, ExperienceGainsEveryLevelItPaysForInOrder) {
    WriteLevels({0, 10, 20, 30});
    struct Case {
        const char* what;
        int level, experience, gain;
        int endLevel, endExperience;
        std::vector<int> levelUps;
    };
    // Each level passed takes its need off the experience. A gain of 35 pays 10 for level 2 and 20
    // for level 3, and the 5 left is short of 30. A gain of 100 pays 10, 20 and 30, and the
    // remaining 40 is kept at the last level.
    const Case cases[] = {
        {"short of the next level", 1, 0, 9, 1, 9, {}},
        {"exactly the next level", 1, 0, 10, 2, 0, {2}},
        {"two levels at once", 1, 0, 35, 3, 5, {2, 3}},
        {"up to the last level, the rest kept", 1, 0, 100, 4, 40, {2, 3, 4}},
        {"at the last level experience only grows", 4, 7, 50, 4, 57, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        progress::Player player;
        player.level = c.level;
        player.experience = c.experience;
        // Both events write to one list, so the order between them is checked too: the levels in
        // ascending order, then a single experience event with the final remainder.
        std::vector<std::string> heard;
        auto up = player.OnLevelUp().Subscribe([&](int level) { heard.push_back("level " + std::to_string(level)); });
        auto xp = player.OnChangeExperience().Subscribe([&](int e) { heard.push_back("experience " + std::to_string(e)); });
        player.AddExperience(c.gain);
        EXPECT_EQ(player.level, c.endLevel);
        EXPECT_EQ(player.experience, c.endExperience);
        EXPECT_EQ(player.isNeedShowLevelUp, !c.levelUps.empty());
        std::vector<std::string> expected;
        for (int l : c.levelUps) expected.push_back("level " + std::to_string(l));
        expected.push_back("experience " + std::to_string(c.endExperience));
        EXPECT_EQ(heard, expected);
    }
}

TEST_F(PlayerProfiles, AMadeUpOpponentHasTheDefaultAvatarInThreeOfFourCasesAndAKnownName) {
    // The ids differ from their positions, so a pick of 1 giving icon 4 shows that the draw is an
    // index into the list and not an id.
    WriteIcons({0, 4, 9});
    WriteFakeUsers({"Ann", "Bob", "Cid"});
    auto random = std::make_shared<engine::ScriptedRandomSource>();
    engine::Random::SetSource(random);
    // The chance draw (0..100) and then the icon and name picks.
    random->PushFloat(75.f);  // at the percent: the default avatar
    // Only one integer is queued because the default avatar needs no icon pick; 2 selects the
    // third name.
    random->PushInt(2);
    FakePlayerData atDefault(3);
    EXPECT_EQ(atDefault.IcoId(), 0);
    EXPECT_EQ(atDefault.Login(), "Cid");
    EXPECT_EQ(atDefault.Level(), 3);
    EXPECT_EQ(atDefault.Experience(), 0);
    EXPECT_EQ(atDefault.MMR(), 0);
    EXPECT_EQ(atDefault.CardsCollected(), 0);

    random->PushFloat(75.5f);  // above it: a random avatar
    // The icon is drawn before the name: 1 gives icon 4, then 0 gives Ann. Swapping the two draws
    // would change both results.
    random->PushInt(1);
    random->PushInt(0);
    FakePlayerData other(1);
    EXPECT_EQ(other.IcoId(), 4);
    EXPECT_EQ(other.Login(), "Ann");
    // Empty queues show that the constructors made no fewer draws than were scripted.
    EXPECT_EQ(random->PendingInts(), 0u);
    EXPECT_EQ(random->PendingFloats(), 0u);
}

TEST(PlayerStatisticsCounters, PlayedAndPercentOfWinsFollowTheCounters) {
    PlayerStatistics stats;
    auto& level = stats.defaultBattleLevel;
    std::vector<std::string> heard;
    auto w = level.OnAddedWins().Subscribe([&](PlayerStatistics::Level& l) { heard.push_back("win " + std::to_string(l.wins)); });
    auto l = level.OnAddedLooses().Subscribe([&](PlayerStatistics::Level& c) { heard.push_back("loss " + std::to_string(c.looses)); });
    // With no battles played the percentage is 0, not the result of a division by zero.
    EXPECT_EQ(stats.DefaultBattleLevel().Played(), 0);
    EXPECT_FLOAT_EQ(stats.DefaultBattleLevel().PercentWins(), 0.f);
    level.AddWins();
    level.AddLooses();
    level.AddLooses();
    EXPECT_EQ(stats.DefaultBattleLevel().Played(), 3);
    EXPECT_NEAR(stats.DefaultBattleLevel().PercentWins(), 100.f / 3.f, 1e-4);
    level.AddWins();
    EXPECT_FLOAT_EQ(stats.DefaultBattleLevel().PercentWins(), 50.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"win 1", "loss 1", "loss 2", "win 2"}));
}

}  // namespace
}  // namespace progresstest
