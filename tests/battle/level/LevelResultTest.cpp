// The battle's result: the quantity of each reward, and the entry of every reward and the experience of the
// outcome into the saved progress.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "data/configs/BattleLevelConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SeasonPoints.h"

namespace battletest {

using data::BattleLevelConfig;
using Reward = framework::EnumElementPair<BattleLevelConfig::RewardData>;

// Checks reward quantities and their entry into the saved progress with the random source held at
// one end of its range, so each drawn amount is known beforehand. MakeReward pairs a reward kind
// with its range, and the tests pass such pairs to CalcQuantity or EnrollRewards. EnrollRewards is
// tried both with an outcome, whose rewards come from the config, and with data built in the test.
// The entry tests then compare the returned list, the progress and, where something goes wrong,
// the log.
template <class E>
Reward MakeReward(E kind, int min, int max) {
    BattleLevelConfig::RewardData data;
    // Both ends can be drawn: 10 to 20 may give 20, and equal ends such as 7 and 7 fix the
    // quantity.
    data.rangeValue = {min, max};
    return Reward(BattleLevelConfig::REWARD_TYPES(), kind, data);
}

class LevelResult : public LevelFixture {
protected:
    int Coins() { return P().game.GetResource(data::GameResources::Coins); }
};

TEST_F(LevelResult, AQuantityIsDrawnFromTheWholeRangeAndOnlyCoinsGrowByHalfUnderVip) {
    struct Case {
        const char* name;
        Reward reward;
        bool vip;
        bool highest;
        int expected;
    };
    // Coins under VIP are the draw times 1.5 with the fraction dropped: 10 gives 15, 20 gives 30,
    // and 7 gives 10.5 and so 10. The other kinds keep the drawn number under VIP, as with
    // crystals, where the highest draw of 20 stays 20.
    const std::vector<Case> cases{
        {"coins under VIP, lowest draw", MakeReward(data::GameResources::Coins, 10, 20), true, false, 15},
        {"coins under VIP, highest draw", MakeReward(data::GameResources::Coins, 10, 20), true, true, 30},
        {"coins under VIP, truncated", MakeReward(data::GameResources::Coins, 7, 7), true, false, 10},
        {"coins without VIP, lowest draw", MakeReward(data::GameResources::Coins, 10, 20), false, false, 10},
        {"coins without VIP, highest draw", MakeReward(data::GameResources::Coins, 10, 20), false, true, 20},
        {"crystals under VIP", MakeReward(data::GameResources::Crystals, 10, 20), true, true, 20},
        {"energy under VIP", MakeReward(data::GameResources::Energy, 3, 5), true, true, 5},
        {"season points under VIP", MakeReward(data::SeasonPoints::Points, 10, 15), true, false, 10},
        {"a chest under VIP", MakeReward(data::Chests::Golden, 1, 1), true, true, 1},
        {"a card under VIP", MakeReward(data::Cards::Dionl, 2, 3), true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        P().game.isActiveVip = c.vip;
        // Made anew for each case, so the list of asked ranges starts empty and the comparison
        // below also proves that exactly one draw was made.
        UseEdgeRandom random(c.highest);
        EXPECT_EQ(LevelController::CalcQuantity(c.reward), c.expected);
        const auto& range = c.reward.value.rangeValue;
        // The integer draw excludes its upper end, so a range of 10 to 20 must be asked as
        // "10..21". A fixed range is drawn too: 7 to 7 is asked as "7..8".
        EXPECT_EQ(random.source->asked,
                  (std::vector<std::string>{std::to_string(range.min) + ".." + std::to_string(range.max + 1)}));
    }
}

TEST_F(LevelResult, EveryRewardOfTheOutcomeAndItsExperienceAreEntered) {
    const auto& config = BattleLevelConfig::Instance();
    for (LevelEnds outcome : {LevelEnds::Victory, LevelEnds::Defeat}) {
        SCOPED_TRACE(engine::Enum<LevelEnds>::Name(outcome));
        P().ResetProgress();
        // The season whose points are read back through seasons.front() further down.
        P().seasons.emplace_back();
        const auto& data = config.levelEndsDatas.Item(outcome);
        // With no rewards in the config, the comparisons below would hold without testing
        // anything.
        ASSERT_GT(data.rewards.Count(), 0);
        // A level where the outcome's experience gains no level, so it shows whole.
        while (P().player.NeedExperienceToNextLevel() <= data.experience && !P().player.IsMaxLevel()) ++P().player.level;
        // The loop above also stops at the highest level, where the outcome's experience might
        // still not fit; this catches that case.
        ASSERT_LT(data.experience, P().player.NeedExperienceToNextLevel());
        // Resources are compared as differences, since the progress may start with some of them.
        std::map<data::GameResources, int> before;
        for (auto resource : engine::Enum<data::GameResources>::Values()) before[resource] = P().game.GetResource(resource);
        // The highest draw makes each quantity the top of its range, which is what the promised
        // amounts are built from. This holds for coins as long as VIP is off.
        UseEdgeRandom random(true);

        const std::vector<LevelReward> rewards = LevelController::EnrollRewards(outcome);

        // What the data set promises at the top of every range, and what the progress holds now.
        std::map<std::string, int> promised;
        std::vector<std::string> returned;
        // Summed by name, because two entries may give the same reward and the progress shows just
        // their total. The returned list is checked separately, entry by entry and in the config's
        // order.
        for (const auto& entry : data.rewards) promised[entry.Current().ToString()] += entry.value.rangeValue.max;
        for (const LevelReward& r : rewards) returned.push_back(r.enumType.ToString() + " " + std::to_string(r.quantity));
        std::vector<std::string> expectedReturned;
        for (const auto& entry : data.rewards)
            expectedReturned.push_back(entry.Current().ToString() + " " + std::to_string(entry.value.rangeValue.max));
        EXPECT_EQ(returned, expectedReturned);

        // Gathers resources, chests and season points, leaving out what did not change. A reward
        // entered without a promise shows as an extra key, and a promised kind that is not
        // gathered here shows as a missing one.
        std::map<std::string, int> entered;
        for (auto resource : engine::Enum<data::GameResources>::Values())
            if (int v = P().game.GetResource(resource) - before[resource]; v != 0)
                entered[framework::EnumValue::Of(resource).ToString()] = v;
        std::map<data::Chests, int> chests;
        // A chest reward has no counter in the progress: its quantity is the number of chests of
        // that type.
        for (const auto& chest : P().chests.Items()) ++chests[chest.type];
        for (const auto& [chest, count] : chests) entered[framework::EnumValue::Of(chest).ToString()] = count;
        if (P().seasons.front().points != 0)
            entered[framework::EnumValue::Of(data::SeasonPoints::Points).ToString()] = P().seasons.front().points;
        EXPECT_EQ(entered, promised);
        EXPECT_EQ(P().player.experience, data.experience);
    }
}

TEST_F(LevelResult, ARewardThatComesToZeroEntersNothingAtAll) {
    BattleLevelConfig::LevelEndData data;
    data.experience = 25;
    data.rewards.Add(MakeReward(data::GameResources::Coins, 20, 40));
    // A range of 0 to 0 can only come to 0. It stands between two good rewards, so the test sees
    // both that the coins before it are not entered and that the crystals after it are not.
    data.rewards.Add(MakeReward(data::Chests::Golden, 0, 0));
    data.rewards.Add(MakeReward(data::GameResources::Crystals, 1, 2));
    const int coins = Coins();
    const int crystals = P().game.GetResource(data::GameResources::Crystals);
    UseEdgeRandom random(false);

    EXPECT_TRUE(LevelController::EnrollRewards(data).empty());

    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(P().game.GetResource(data::GameResources::Crystals), crystals);
    EXPECT_TRUE(P().chests.Items().empty());
    EXPECT_EQ(P().player.experience, 0);
    EXPECT_EQ(P().player.level, 1);
    EXPECT_TRUE(log.ContainsError("Battle rewards not entered: Chests.Golden came to 0, below 1"));
}

TEST_F(LevelResult, AListenerThatFailsInTheMiddleTakesNothingBackAndIsLogged) {
    BattleLevelConfig::LevelEndData data;
    data.experience = 20;  // below the 25 that level 2 needs
    data.rewards.Add(MakeReward(data::GameResources::Coins, 20, 40));
    data.rewards.Add(MakeReward(data::Chests::Golden, 1, 1));
    data.rewards.Add(MakeReward(data::GameResources::Crystals, 1, 2));
    const int coins = Coins();
    const int crystals = P().game.GetResource(data::GameResources::Crystals);
    std::vector<std::string> heard;
    // Every listener sees the whole step: the rewards after it and the experience are already in.
    auto onResources = P().game.OnChangeResources().Subscribe([&](data::GameResources resource) {
        heard.push_back(engine::Enum<data::GameResources>::Name(resource) + " changed, experience " +
                        std::to_string(P().player.experience));
    });
    // The chest is the second of three rewards, so its failure has listeners on both sides: coins
    // were heard before it, crystals and experience must still be heard after it.
    auto onChest = P().chests.OnCreateNew().Subscribe([&](progress::Chest& chest) {
        heard.push_back(engine::Enum<data::Chests>::Name(chest.type) + " chest fails");
        throw std::runtime_error("the chest listener failed");
    });
    auto onExperience = P().player.OnChangeExperience().Subscribe(
        [&](int experience) { heard.push_back("experience " + std::to_string(experience)); });
    // The lowest draws are 20 coins, 1 chest and 1 crystal, the amounts expected below.
    UseEdgeRandom random(false);

    const std::vector<LevelReward> rewards = LevelController::EnrollRewards(data);
    // The listeners hold references to locals of this test while the progress lives on, so they
    // are taken off before those locals go.
    onResources.Remove();
    onChest.Remove();
    onExperience.Remove();

    EXPECT_EQ(rewards.size(), 3u);
    EXPECT_EQ(Coins(), coins + 20);
    ASSERT_EQ(P().chests.Items().size(), 1u);
    EXPECT_EQ(P().chests.Items().front().type, data::Chests::Golden);
    EXPECT_EQ(P().game.GetResource(data::GameResources::Crystals), crystals + 1);
    EXPECT_EQ(P().player.experience, 20);
    // Coins are heard first yet already report experience 20, and the crystals still come after
    // the failing chest.
    EXPECT_EQ(heard, (std::vector<std::string>{"Coins changed, experience 20", "Golden chest fails",
                                               "Crystals changed, experience 20", "experience 20"}));
    EXPECT_TRUE(log.ContainsError("the chest listener failed"));
}

}  // namespace battletest
