// The adaptive difficulty and the rating between battles: read from the saved progress into the range of the
// player's level, moved by level-ups, new hero cards, upgrades and purchases, written back on every change,
// and listening exactly once however often the services are stopped and run again.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "battle/level/LevelController.h"
#include "progress/sections/PurchasedEvent.h"
#include "tests/progress/ProgressFixture.h"

namespace aitest {
namespace {

using ai::ComplexitySystem;
using ai::MMRSystem;

// Runs the two static services against saved progress and a small level table, raises the events
// they listen to, and compares the live value with the saved one. A test writes level and saved
// value first and then calls Run, which reads them. The services and their values outlive a single
// test, so they are stopped and reset both before and after each one.
framework::ValueComponent& Value() { return ComplexitySystem::ValueComponent(); }

class Difficulty : public progresstest::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // Levels 1 to 5.
        WriteLevels({{0, 0.3f}, {0.4f, 0.8f}, {0.2f, 1}, {0.2f, 0.6f}, {0, 0.1f}});
        ResetServices();
    }
    void TearDown() override {
        // The services are stopped while the fixture's progress still exists, before the base
        // class tears it down.
        ResetServices();
        ProgressFixture::TearDown();
    }
    // Stopping comes first so that the resets below are not written into the saved progress. The
    // bounds are widened before the value is set, because a range left from an earlier run, such
    // as 0.4 to 0.8, would clamp the 0.
    static void ResetServices() {
        ComplexitySystem::Stop();
        MMRSystem::Stop();
        Value().SetMin(0);
        Value().SetMax(1);
        Value().SetCurrent(0);
        MMRSystem::ValueComponent().SetCurrent(0);
    }
    // Ranges are listed by level starting at 1, so the first pair belongs to level 1.
    void WriteLevels(const std::vector<std::pair<float, float>>& ranges) {
        nlohmann::json levels = nlohmann::json::array();
        for (const auto& [min, max] : ranges)
            levels.push_back({{"needExperience", 10}, {"complexityRange", {{"min", min}, {"max", max}}}});
        Write("PlayerConfig", nlohmann::json{{"data", {{"levels", levels}}}});
    }
    // Level and saved value must be in place before Run, which picks the range by the level and
    // clamps the value into it.
    void RunAt(int level, float saved) {
        P().player.level = level;
        P().game.complexity = saved;
        ComplexitySystem::Run();
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }
};

TEST_F(Difficulty, TheSavedValueIsReadIntoTheLevelRangeAndAClampIsSaved) {
    struct Case {
        int level;
        float saved, expected;
    };
    // Only the first case lies inside its range. Level 1 ends at 0.3 and pulls 0.5 down, level 2
    // starts at 0.4 and lifts 0.1, and level 5 ends at 0.1 and cuts 1.
    const Case cases[] = {{3, 0.5f, 0.5f}, {1, 0.5f, 0.3f}, {2, 0.1f, 0.4f}, {5, 1.f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", saved " + std::to_string(c.saved));
        ResetServices();
        RunAt(c.level, c.saved);
        EXPECT_FLOAT_EQ(Value().Current(), c.expected);
        // Run itself writes the clamped value back; no later change is needed.
        EXPECT_FLOAT_EQ(P().game.complexity, c.expected);
    }
}

TEST_F(Difficulty, ALevelUpMovesTheRangeAndTheValueIntoIt) {
    struct Case {
        const char* what;
        int from;
        float value;
        float expected, min, max;
        std::vector<std::string> errors;
    };
    // Each case starts in the range of its level and moves up one. From level 1 with 0.2 the new
    // range 0.4 to 0.8 lifts the value to 0.4; from level 4 with 0.5 the range 0 to 0.1 lowers it
    // to 0.1. Level 6 has no record, so the range of level 5 stays and one error is logged.
    const Case cases[] = {
        {"a range wholly above", 1, 0.2f, 0.4f, 0.4f, 0.8f, {}},
        {"a wider range", 2, 0.7f, 0.7f, 0.2f, 1, {}},
        {"a lower top", 3, 0.9f, 0.6f, 0.2f, 0.6f, {}},
        {"a range wholly below", 4, 0.5f, 0.1f, 0, 0.1f, {}},
        {"past the last level",
         5,
         0.05f,
         0.05f,
         0,
         0.1f,
         {"ComplexitySystem: PlayerConfig has no record of player level 6; the difficulty range of level 5 "
          "is used"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetServices();
        // Cleared before the run, so an error raised by starting the service would count as well.
        log.Clear();
        RunAt(c.from, c.value);
        P().player.LevelUp();
        EXPECT_FLOAT_EQ(Value().Current(), c.expected);
        EXPECT_FLOAT_EQ(Value().Min(), c.min);
        EXPECT_FLOAT_EQ(Value().Max(), c.max);
        EXPECT_FLOAT_EQ(P().game.complexity, c.expected);
        EXPECT_EQ(Errors(), c.errors);
    }
}

TEST_F(Difficulty, NewHeroesUpgradesAndPurchasesLowerItButSpellCardsDoNot) {
    // Added before the service runs, to show that cards already held are listened to as well as
    // those added later.
    progress::Card& held = P().cards.Add(data::Cards::Aldero);
    RunAt(3, 0.9f);
    // Filled by the first step and used by later ones, so the steps depend on their order.
    progress::Card* added = nullptr;
    struct Step {
        const char* what;
        std::function<void()> act;
        float expected;
    };
    // The values build on each other from 0.9: a new hero takes 0.12 and each hero upgrade 0.09,
    // giving 0.78, 0.69, 0.6 and 0.51. The purchase takes 0.5, and the remaining 0.01 is raised to
    // the level 3 minimum of 0.2.
    const Step steps[] = {
        {"a new hero", [&] { added = &P().cards.Add(data::Cards::Dionl); }, 0.78f},
        {"its upgrade", [&] { added->Upgrade(); }, 0.69f},
        {"more copies of a held hero", [&] { P().cards.Add(data::Cards::Dionl); }, 0.69f},
        {"the upgrade of a hero held before", [&] { held.Upgrade(); }, 0.6f},
        {"a new spell card and its upgrade",
         [&] { P().spellsCards.Add(data::SpellsCards::FireBall).Upgrade(); }, 0.6f},
        {"another upgrade", [&] { added->Upgrade(); }, 0.51f},
        {"a purchase", [] { progress::PurchasedEvent::Raise(data::Purchases::VIP); },
         0.2f},  // 0.01 up to the minimum
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        // Repeated float subtraction leaves small rounding differences, so the expected value is
        // compared with a tolerance.
        EXPECT_NEAR(Value().Current(), s.expected, 1e-5);
        EXPECT_FLOAT_EQ(P().game.complexity, Value().Current());
    }
}

TEST_F(Difficulty, StoppingAndRunningTwiceLeavesOneSubscriptionPerEvent) {
    progress::Card& held = P().cards.Add(data::Cards::Aldero);
    // The end of a battle must stay last in this list, because the expectation below adjusts the
    // last entry.
    const auto counts = [&] {
        return std::vector<std::size_t>{progress::PurchasedEvent::OnPurchased().Count(),
                                        P().player.OnLevelUp().Count(),
                                        Value().OnChangeCurrent().Count(),
                                        P().cards.OnCreateNew().Count(),
                                        held.OnUpgrade().Count(),
                                        MMRSystem::ValueComponent().OnChangeCurrent().Count(),
                                        battle::LevelController::OnFinishBattle().Count()};
    };
    // Counted while both services are stopped, so the checks hold whatever other listeners exist.
    const auto before = counts();
    P().player.level = 3;
    P().game.complexity = 0.9f;
    for (int i = 0; i < 2; ++i) {
        ComplexitySystem::Stop();
        ComplexitySystem::Run();
        MMRSystem::Stop();
        MMRSystem::Run();
    }
    auto expected = before;
    // One more listener per event, although each service was run twice.
    for (auto& n : expected) ++n;
    ++expected.back();  // both services hear the end of a battle
    EXPECT_EQ(counts(), expected);

    progress::Card& added = P().cards.Add(data::Cards::Dionl);
    EXPECT_EQ(added.OnUpgrade().Count(), 1u);
    // A doubled subscription would have taken 0.12 twice and left 0.66.
    EXPECT_NEAR(Value().Current(), 0.78f, 1e-5);  // lowered once
    progress::PurchasedEvent::Raise(data::Purchases::CrystalsTier_1);
    // 0.78 - 0.5 = 0.28 is still above the minimum of 0.2, so a second subtraction would show
    // instead of being hidden by the clamp.
    EXPECT_NEAR(Value().Current(), 0.28f, 1e-5);

    ComplexitySystem::Stop();
    MMRSystem::Stop();
    EXPECT_EQ(counts(), before);
    EXPECT_EQ(added.OnUpgrade().Count(), 0u);
    added.Upgrade();
    // Level 4 has a top of 0.6. The maximum still being 1 below shows that the stopped service did
    // not hear the level-up.
    P().player.LevelUp();
    EXPECT_NEAR(Value().Current(), 0.28f, 1e-5);  // the value and its range stay
    EXPECT_FLOAT_EQ(Value().Min(), 0.2f);
    EXPECT_FLOAT_EQ(Value().Max(), 1);
}

TEST_F(Difficulty, TheRatingIsClampedInMemoryAndSavedAtItsNextChange) {
    P().player.mmr = 12000;
    MMRSystem::Run();
    EXPECT_FLOAT_EQ(MMRSystem::ValueComponent().Current(), 9999);
    // Unlike the difficulty, a rating clamped on start is not written back at once: memory holds
    // 9999 while the saved 12000 stays.
    EXPECT_EQ(P().player.mmr, 12000);
    MMRSystem::ValueComponent().SetCurrent(250.9f);
    // The fraction is cut off, not rounded: 250.9 is saved as 250.
    EXPECT_EQ(P().player.mmr, 250);
}

}  // namespace
}  // namespace aitest
