// The computer-against-computer balance scene played headless: whole runs over a range of tiers, the
// statistics text of fixed battles, the turn cap, and the player's own difficulty, rating and statistics
// left alone by every balance battle.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ai/ComputerOpponent.h"
#include "ai/balance/TwoAIBattleLevel.h"
#include "ai/balance/TwoAILevelController.h"
#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "battle/cards/AbstractCard.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"
#include "scenes/battle/BattleLevelScenes.h"
#include "tests/scenes/SceneBattleFixture.h"

namespace {

using ai::TwoAIBattleLevel;
using data::Teams;
using framework::EnumValue;

// Fixture for the balance run, whose progress and design are static and so outlive the scene and
// the world. They have to be put back around each test, or one test's tiers and counted battles
// would show up in the next.
class BalanceScene : public scenetest::SceneBattleFixture {
protected:
    // The run is forgotten here as well as in the destructor, so a test starts from nothing even
    // if other code in the same process has used the run. The fixed seed makes the random draws
    // repeat from one execution to the next.
    BalanceScene() {
        TwoAIBattleLevel::ForgetRun();
        engine::Random::InitState(11);
    }
    // Puts back the process-wide settings that a balance scene may leave changed: the design goes
    // back to its defaults, the debug logs on and running in the background off.
    ~BalanceScene() override {
        TwoAIBattleLevel::ForgetRun();
        scenes::BattleLevelScenes::twoAIDesign = {};
        framework::CustomDebug::isActiveLogs = true;
        engine::Application::SetRunInBackground(false);
    }

    // The team's hand as cards and tiers.
    static std::vector<TwoAIBattleLevel::CardData> Hand(ai::TwoAILevelController& level, Teams team) {
        // Cards are copied out as type and tier, the same form as the deck lists of the run, so
        // the two can be compared by value and in order.
        std::vector<TwoAIBattleLevel::CardData> out;
        for (battle::AbstractCard* card : level.GetLevelTeamData(team).PlacedCardsInHand().GetCards())
            out.push_back({card->Model()->Data().CardType(), card->Model()->Tier()});
        return out;
    }
};

// The statistics headers in the order they were logged.
std::vector<std::string> Headers(const engine::LogCapture& log) {
    // A search from the end that is limited to position 0 is a prefix test. Only the first line of
    // each entry is kept, so a report covering several tiers adds just the header of its first
    // tier.
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        if (line.text.rfind("Statistics: [", 0) == 0) out.push_back(line.text.substr(0, line.text.find('\n')));
    return out;
}

// Plays a whole run of 2 tiers with 3 battles each, 6 in all, and checks the decks, the log, the
// final report and the player's own progress.
TEST_F(BalanceScene, ThreeBattlesPerTierOverTwoTiersThenTheFinalReportAtTheNextStart) {
    auto& p = *progress::Progress::Instance();
    // Recognisable values for difficulty and rating, compared again at the end to show that the
    // run left them alone.
    p.game.complexity = 0.5f;
    p.player.mmr = 300;
    p.player.level = 11;
    // The services are running during the battles, so the unchanged values at the end mean that
    // balance battles are kept from them, not merely that nothing was listening.
    ai::ComputerOpponent::RunServices();
    scenes::BattleLevelScenes::twoAIDesign.battlesPerTier = 3;
    scenes::BattleLevelScenes::twoAIDesign.logEvery = 1;
    scenes::BattleLevelScenes::twoAIDesign.tiersRange = {2, 3};
    // Capturing starts before the scene is loaded, so the messages of the first battle are
    // included.
    engine::LogCapture log;

    world.LoadSceneNow(scenes::BattleLevelScenes::TWO_AI);
    std::vector<int> tiersSetUp;
    // No load has this number, so the first scene also counts as a new one.
    int loads = -1;
    const bool over = world.RunUntil(
        [&] {
            // The condition is evaluated again and again, but a changed load count lets the block
            // run once per scene load, which gives one recorded tier per battle.
            if (world.activeScene().loadCount != loads) {
                loads = world.activeScene().loadCount;
                auto* level = world.FindObjectOfType<ai::TwoAILevelController>();
                // After the last tier the scene loads once more with no tier left to give. That
                // load must not be recorded, and the current tier is read only while there is one.
                if (level && TwoAIBattleLevel::TiersGetterStatic()->IsAvailableValue()) {
                    tiersSetUp.push_back(TwoAIBattleLevel::CurrentTestCardTier());
                    // The deck credited is the deck played, on both sides.
                    EXPECT_EQ(Hand(*level, Teams::Team_1), TwoAIBattleLevel::CardsTeam1());
                    EXPECT_EQ(Hand(*level, Teams::Team_2), TwoAIBattleLevel::CardsTeam2());
                    EXPECT_EQ(TwoAIBattleLevel::CardsTeam1().size(), 6u);
                }
            }
            // Running out of tiers is not enough to stop: the wait also lasts until the closing
            // separator is in the log, so that the report can be read below.
            return !TwoAIBattleLevel::TiersGetterStatic()->IsAvailableValue() && log.Contains("----------------------\n\n\n");
        },
        60000);
    // The streamed text, including the lambda that collects warnings and errors, is built only
    // when the assertion fails.
    ASSERT_TRUE(over) << "run not finished after " << loads << " loads; " << Headers(log).size() << " statistics; turns "
                      << (world.FindObjectOfType<TwoAIBattleLevel>() ? world.FindObjectOfType<TwoAIBattleLevel>()->CurrentTurns() : -1)
                      << "\n" << [&] {
                             std::string errors;
                             for (const auto& line : log.Lines())
                                 if (line.level != engine::LogLevel::Message) errors += line.text.substr(0, 300) + "\n";
                             return errors;
                         }();
    // Extra frames give a seventh battle time to appear, if one were wrongly started, before the
    // idle checks below.
    world.RunFrames(30);

    // Six headers come from the battles, as a statistics text is logged after each one. The
    // seventh belongs to the final report, whose tier 3 part is not on its first line and is
    // checked separately.
    EXPECT_EQ(Headers(log), (std::vector<std::string>{"Statistics: [1] TIER: 2", "Statistics: [2] TIER: 2",
                                                      "Statistics: [3] TIER: 2", "Statistics: [1] TIER: 3",
                                                      "Statistics: [2] TIER: 3", "Statistics: [3] TIER: 3",
                                                      // the final report, with both tiers
                                                      "Statistics: [3] TIER: 2"}));
    const std::string& report = TwoAIBattleLevel::MainStr();
    EXPECT_EQ(report.rfind("Statistics: [3] TIER: 2\n", 0), 0u) << report;
    EXPECT_NE(report.find(std::string(TwoAIBattleLevel::TIER_SEPARATOR) + "Statistics: [3] TIER: 3\n"), std::string::npos);
    // The distance from the last separator to the end equals the separator's own length, so the
    // report ends with it and nothing follows.
    EXPECT_EQ(report.size() - report.rfind(TwoAIBattleLevel::TIER_SEPARATOR), std::string(TwoAIBattleLevel::TIER_SEPARATOR).size());
    EXPECT_EQ(tiersSetUp, (std::vector<int>{2, 2, 2, 3, 3, 3}));
    // The run says how far it has come after each battle, and once that it has finished.
    std::vector<std::string> progress;
    for (const auto& line : log.Lines())
        if (line.text.rfind("Balance run", 0) == 0) progress.push_back(line.text);
    // The second argument restarts with each tier while the fourth runs on through the whole run:
    // the first battle of tier 3 is 1 of 3, and the 4th overall.
    EXPECT_EQ(progress, (std::vector<std::string>{
                            TwoAIBattleLevel::ProgressText(2, 1, 3, 1), TwoAIBattleLevel::ProgressText(2, 2, 3, 2),
                            TwoAIBattleLevel::ProgressText(2, 3, 3, 3), TwoAIBattleLevel::ProgressText(3, 1, 3, 4),
                            TwoAIBattleLevel::ProgressText(3, 2, 3, 5), TwoAIBattleLevel::ProgressText(3, 3, 3, 6),
                            "Balance run finished: 6 battles counted; the report is above"}));
    // The scene stays idle: no battle is set up after the report.
    auto* level = world.FindObjectOfType<ai::TwoAILevelController>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->BattleCardsManager().GetCards().size(), 0u);
    EXPECT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Undefined);
    EXPECT_EQ(log.CountErrors(), 0) << [&] {
        std::string errors;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) errors += line.text + "\n";
        return errors;
    }();
    // None of the balance battles touched the player's difficulty, rating or statistics.
    EXPECT_FLOAT_EQ(p.game.complexity, 0.5f);
    EXPECT_EQ(p.player.mmr, 300);
    EXPECT_EQ(p.player.statistics.defaultBattleLevel.Played(), 0);
    ai::ComplexitySystem::Stop();
    ai::MMRSystem::Stop();
    // The difficulty keeps its range across runs of the service: back to the range of a first run.
    ai::ComplexitySystem::ValueComponent().SetMin(0);
    ai::ComplexitySystem::ValueComponent().SetMax(1);
}

// A battle that passes the turn cap is dropped: the scene is loaded again and neither the battle
// count nor the card statistics grow.
TEST_F(BalanceScene, TheHundredAndFirstEndedTurnReloadsTheSceneWithNothingCounted) {
    scenes::BattleLevelScenes::twoAIDesign.tiersRange = {2, 2};
    world.LoadSceneNow(scenes::BattleLevelScenes::TWO_AI);
    auto* level = world.FindObjectOfType<ai::TwoAILevelController>();
    auto* run = world.FindObjectOfType<TwoAIBattleLevel>();
    ASSERT_TRUE(level && run);
    PlaceAHeroOfEachSide(*level);
    // Until a side has the turn there is no team whose turn handler could be asked for in the
    // loop.
    ASSERT_TRUE(world.RunUntil([&] { return level->PlayersTurnsController().CurrentTurn() != Teams::Undefined; }, 30));
    const int loadsBefore = world.activeScene().loadCount;
    // Goes one past the cap on purpose. Ending turn number MAX_TURNS must still leave the battle
    // running, and only the next one stops it.
    for (int turn = 1; turn <= TwoAIBattleLevel::MAX_TURNS + 1; ++turn) {
        // The handler is fetched anew on each pass because ending a turn hands it to the other
        // side; no frame is run in between.
        auto& handler = level->GetLevelTeamData(level->PlayersTurnsController().CurrentTurn()).TurnHandler();
        ASSERT_FALSE(handler.IsStop()) << "turn " << turn;
        handler.EndTurn();
        EXPECT_EQ(level->PlayersTurnsController().IsStop(), turn > TwoAIBattleLevel::MAX_TURNS) << "turn " << turn;
    }
    // Read before the next frame, since the reload replaces the scene this object belongs to. The
    // new scene's object is looked up again further down.
    EXPECT_EQ(run->CurrentTurns(), TwoAIBattleLevel::MAX_TURNS + 1);
    world.RunFrame();
    EXPECT_EQ(world.activeScene().loadCount, loadsBefore + 1);
    EXPECT_EQ(TwoAIBattleLevel::PlaysBattle(), 0);
    EXPECT_TRUE(TwoAIBattleLevel::CardsStatistic().empty());
    auto* next = world.FindObjectOfType<TwoAIBattleLevel>();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->CurrentTurns(), 0);
}

// A tested tier outside the reference hero's tiers: every card of both decks at the nearest end of its own.
struct TierOutOfRangeCase {
    // The name labels the case in the test's name; `top` tells whether the cards should end up at
    // their highest tier or at tier 1.
    const char* name;
    int tier;
    bool top;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const TierOutOfRangeCase& c, std::ostream* os) { *os << c.name; }

class BalanceSceneTierOutOfRange : public BalanceScene, public ::testing::WithParamInterface<TierOutOfRangeCase> {};

TEST_P(BalanceSceneTierOutOfRange, PutsEveryCardAtTheEndOfItsOwnTiers) {
    // A list of a single tier replaces the range, so the scene is given exactly the tier of the
    // case.
    scenes::BattleLevelScenes::twoAIDesign.tiersGetterType = ai::ValuesGetters::Array;
    scenes::BattleLevelScenes::twoAIDesign.tiersArray = {GetParam().tier};
    world.LoadSceneNow(scenes::BattleLevelScenes::TWO_AI);
    auto* level = world.FindObjectOfType<ai::TwoAILevelController>();
    ASSERT_TRUE(level);
    // The run keeps the tier it was asked for, for example 99; only the cards are brought into
    // range.
    EXPECT_EQ(TwoAIBattleLevel::CurrentTestCardTier(), GetParam().tier);
    int cards = 0;
    for (Teams team : {Teams::Team_1, Teams::Team_2})
        for (battle::AbstractCard* card : level->GetLevelTeamData(team).PlacedCardsInHand().GetCards()) {
            ++cards;
            // The upper end is each card's own maximum, as cards may differ in it. Both -3 and 0
            // lead to tier 1.
            EXPECT_EQ(card->Model()->Tier(), GetParam().top ? card->Model()->MaxTier() : 1) << card->gameObject()->name();
        }
    // Two hands of six. Without this count the loop would pass on empty hands.
    EXPECT_EQ(cards, 12);
}

INSTANTIATE_TEST_SUITE_P(Tiers, BalanceSceneTierOutOfRange,
                         ::testing::Values(TierOutOfRangeCase{"AboveTheTop", 99, true},
                                           TierOutOfRangeCase{"Negative", -3, false},
                                           TierOutOfRangeCase{"Zero", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the statistics text

EnumValue Hero(data::Cards card) { return EnumValue::Of(card); }
// Heroes and spells are different enums; wrapping both in EnumValue lets them stand in one deck
// list.
EnumValue Spell(data::SpellsCards card) { return EnumValue::Of(card); }

// Team_2 wins both battles, so Aldero has 2 wins of 2 and Dionl 0 of 2, a delta of 100. FireBall
// is in both decks and gets 2 wins and 2 losses, 50%; as the only spell it has a delta of 0.
TEST_F(BalanceScene, TheStatisticsTextOfTwoBattlesAtTierThree) {
    TwoAIBattleLevel::SetCurrentTestCardTier(3);
    TwoAIBattleLevel::CardsTeam1() = {{Hero(data::Cards::Dionl), 3}, {Spell(data::SpellsCards::FireBall), 3}};
    TwoAIBattleLevel::CardsTeam2() = {{Hero(data::Cards::Aldero), 3}, {Spell(data::SpellsCards::FireBall), 3}};
    TwoAIBattleLevel::CountBattle(Teams::Team_2);
    TwoAIBattleLevel::CountBattle(Teams::Team_2);
    EXPECT_EQ(TwoAIBattleLevel::StatisticsText(),
              "Statistics: [2] TIER: 3\n"
              "\n"
              "<color=#00FFFF>[Hero Cards] - delta: 100\n</color>"
              " - Aldero 3 :  win: 100%\n"
              " - Dionl 3 :  win: 0%\n"
              "\n"
              "<color=#FF00FF>[Spell Cards] - delta: 0\n</color>"
              " - FireBall 3 :  win: 50%\n");
}

// Entries are keyed by card and tier together. Four cards therefore make three entries, in the
// order they are first met: the shared spell, Dionl at tier 2 and Dionl at tier 3.
TEST_F(BalanceScene, ACardInBothDecksGetsAWinAndALossFromOneBattle) {
    TwoAIBattleLevel::CardsTeam1() = {{Spell(data::SpellsCards::FogOfWar), 2}, {Hero(data::Cards::Dionl), 2}};
    TwoAIBattleLevel::CardsTeam2() = {{Spell(data::SpellsCards::FogOfWar), 2}, {Hero(data::Cards::Dionl), 3}};
    TwoAIBattleLevel::CountBattle(Teams::Team_1);
    const auto& s = TwoAIBattleLevel::CardsStatistic();
    // Stops the test here if the size is wrong, because the entries are indexed below.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].cardData, (TwoAIBattleLevel::CardData{Spell(data::SpellsCards::FogOfWar), 2}));
    EXPECT_EQ(s[0].countWin, 1);
    EXPECT_EQ(s[0].countLoose, 1);
    // The same hero at another tier is another entry.
    EXPECT_EQ(s[2].cardData, (TwoAIBattleLevel::CardData{Hero(data::Cards::Dionl), 3}));
    EXPECT_EQ(s[2].countLoose, 1);
    EXPECT_EQ(TwoAIBattleLevel::PlaysBattle(), 1);
}

// Wins and losses of one card, with the percentage text expected for them, without the percent
// sign.
struct PercentCase {
    const char* name;
    int wins, losses;
    const char* printed;
};
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class StatisticsPercent : public BalanceScene, public ::testing::WithParamInterface<PercentCase> {};

// 1 win of 16 is 6.25 and prints as 6.2, while 3 of 16 is 18.75 and prints as 18.8: a half goes to
// the even digit. A whole number drops its decimal, so 50 is not printed as 50.0.
TEST_P(StatisticsPercent, IsPrintedToOneDecimalHalvesToEvenInItsShortestForm) {
    const PercentCase c = GetParam();
    TwoAIBattleLevel::SetCurrentTestCardTier(1);
    // The entry is written straight into the statistics as card, wins and losses, so no battles
    // have to be counted to reach the ratio.
    TwoAIBattleLevel::CardsStatistic() = {{{Hero(data::Cards::Aldero), 1}, c.wins, c.losses}};
    const std::string text = TwoAIBattleLevel::StatisticsText();
    EXPECT_NE(text.find(std::string(" - Aldero 1 :  win: ") + c.printed + "%\n"), std::string::npos) << text;
    // One entry: no spread; the kind without entries prints 0 as well.
    EXPECT_NE(text.find("[Hero Cards] - delta: 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Spell Cards] - delta: 0\n"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Cases, StatisticsPercent,
                         ::testing::Values(PercentCase{"OneSixteenthHalvesDown", 1, 15, "6.2"},
                                           PercentCase{"ThreeSixteenthsHalvesUp", 3, 13, "18.8"},
                                           PercentCase{"TwoThirds", 2, 1, "66.7"},
                                           PercentCase{"Half", 1, 1, "50"}, PercentCase{"All", 1, 0, "100"},
                                           PercentCase{"None", 0, 3, "0"},
                                           PercentCase{"AnEighthExactly", 1, 7, "12.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The entries are given out of order and with a spell among the heroes, so the expected text needs
// both the sorting and the split by kind. The percentages are 3 of 4, 1 of 3 and 1 of 16.
TEST_F(BalanceScene, TheSortPutsTheHighestWinPercentageFirstAndTheDeltaSpansFirstToLast) {
    TwoAIBattleLevel::SetCurrentTestCardTier(2);
    TwoAIBattleLevel::CardsStatistic() = {{{Hero(data::Cards::Aldero), 2}, 1, 2},
                                          {{Spell(data::SpellsCards::FireBall), 2}, 1, 0},
                                          {{Hero(data::Cards::Dionl), 2}, 3, 1},
                                          {{Hero(data::Cards::Regutis), 2}, 1, 15}};
    const std::string text = TwoAIBattleLevel::StatisticsText();
    // 75 - 6.25 = 68.75
    EXPECT_NE(text.find("[Hero Cards] - delta: 68.8\n</color> - Dionl 2 :  win: 75%\n - Aldero 2 :  win: 33.3%\n"
                        " - Regutis 2 :  win: 6.2%\n"),
              std::string::npos)
        << text;
}

}  // namespace
