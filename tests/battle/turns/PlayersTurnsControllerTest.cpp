/*
 * Checks how turns pass between the two teams and in which order the listeners hear of it. Tests
 * drive the flow through the controller, which can give a team the turn or stop the game, or
 * through one team's switch, which ends its own turn and so hands over to the opponent. Listeners
 * write lines into a shared list, and taking that list also empties it, so tests take it once
 * after the setup and then compare just what the next step added. Which team is current and
 * whether its turn is active are checked separately, because stopping changes one and not the
 * other.
 */
#include <algorithm>

#include "TurnsFixture.h"

namespace battletest {

using Calls = std::vector<std::string>;

class TurnFlow : public TurnsFixture {
protected:
    // With a computer player present, starts and ends of Team_2's turn can also add "computer"
    // lines to the expected calls.
    TurnFlow() { MakeComputerPlayer(); }
};

TEST_F(TurnFlow, TurnStartAndEndListenersRunInTheLevelsOrderAndTheEndHandsTheTurnOnInsideEndTurn) {
    turns().SetTurnTeam(Teams::Team_1);
    EXPECT_EQ(TakeCalls(),
              (Calls{"Team_1 spell uses reset", "Team_1 elixir 1", "level start Team_1 (current Team_1)"}));

    Switch(Teams::Team_1).EndTurn();
    // One EndTurn call gives the two lines of Team_1's end and then the four of Team_2's start,
    // before it returns.
    EXPECT_EQ(TakeCalls(),
              (Calls{"Team_1 spell shading removed", "level end Team_1", "Team_2 spell uses reset",
                     "Team_2 elixir 1", "level start Team_2 (current Team_2)", "computer start"}));
    EXPECT_FALSE(Switch(Teams::Team_1).IsActiveTurn());
    EXPECT_TRUE(Switch(Teams::Team_2).IsActiveTurn());

    // The computer player hears its own end last, after the opponent's whole turn start.
    Switch(Teams::Team_2).EndTurn();
    // Team_1's elixir is 2 here because this is its second start; Team_2's end did not touch it.
    EXPECT_EQ(TakeCalls(),
              (Calls{"Team_2 spell shading removed", "level end Team_2", "Team_1 spell uses reset",
                     "Team_1 elixir 2", "level start Team_1 (current Team_1)", "computer end"}));
    EXPECT_EQ(turns().CurrentTurn(), Teams::Team_1);
    EXPECT_TRUE(Switch(Teams::Team_1).IsActiveTurn());
    EXPECT_FALSE(Switch(Teams::Team_2).IsActiveTurn());
}

// Sides that end their turns as soon as they start (idle, or a computer that has nothing to do) take turns
// one after another: each turn starts once the previous start has unwound, not inside it.
TEST_F(TurnFlow, TurnsEndedAsTheyStartFollowEachOtherWithoutNesting) {
    constexpr int TURNS = 200;
    int turnsStarted = 0;
    int depth = 0;
    int deepest = 0;
    std::vector<Teams> order;
    for (Teams team : {Teams::Team_1, Teams::Team_2})
        Own(Switch(team).OnStartTurn().Subscribe([&, team] {
            order.push_back(team);
            // The 200th start returns without ending its turn, which stops the chain. Its index is
            // 199, an odd number, so Team_2 is the side left with an active turn.
            if (++turnsStarted >= TURNS) return;
            // The depth is raised before EndTurn and lowered after it. If the next start ran
            // inside this EndTurn, it would find a depth of 1 and raise it to 2, so a deepest
            // value of 1 proves that the starts do not nest.
            deepest = std::max(deepest, ++depth);
            Switch(team).EndTurn();
            --depth;
        }));

    // The whole chain of 200 turns runs within this one call, as no frame passes before the
    // counters are read.
    turns().SetTurnTeam(Teams::Team_1);

    EXPECT_EQ(turnsStarted, TURNS);
    EXPECT_EQ(deepest, 1) << "each turn starts inside the previous one's end";
    // Fatal on a mismatch, so that the loop below does not go on to report the order of a broken
    // chain.
    ASSERT_EQ(order.size(), static_cast<size_t>(TURNS));
    for (size_t i = 0; i < order.size(); ++i)
        ASSERT_EQ(order[i], i % 2 ? Teams::Team_2 : Teams::Team_1) << "turn " << i;
    EXPECT_TRUE(Switch(Teams::Team_2).IsActiveTurn());
    // Each end is relayed before the next start, as for an end by the button.
    const Calls calls = TakeCalls();
    // Eight calls reach exactly through the second turn's start: three for Team_1's start, two for
    // its end and three for Team_2's start.
    const Calls firstTurns(calls.begin(), calls.begin() + 8);
    EXPECT_EQ(firstTurns, (Calls{"Team_1 spell uses reset", "Team_1 elixir 1", "level start Team_1 (current Team_1)",
                                 "Team_1 spell shading removed", "level end Team_1", "Team_2 spell uses reset",
                                 "Team_2 elixir 1", "level start Team_2 (current Team_2)"}));
}

TEST_F(TurnFlow, NoTeamHasTheTurnBeforeTheFirstOne) {
    EXPECT_EQ(turns().CurrentTurn(), Teams::Undefined);
    EXPECT_FALSE(Switch(Teams::Team_1).IsActiveTurn());
    EXPECT_FALSE(Switch(Teams::Team_2).IsActiveTurn());
}

// Handing the turn over while a turn runs ends that turn first and then starts exactly the team asked for:
// the running switch's end is relayed, but does not hand the turn to its opponent as well.
struct HandOverCase {
    // Also used as the name of the generated test, so it must be unique among the cases and hold
    // just letters, digits or underscores, as GoogleTest requires.
    const char* what;
    Teams running;
    Teams asked;
    Calls expected;
};

void PrintTo(const HandOverCase& c, std::ostream* os) { *os << c.what; }

class HandingTheTurnOver : public TurnFlow, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(HandingTheTurnOver, EndsTheRunningTurnFirstThenStartsOnlyTheTeamAsked) {
    const HandOverCase& c = GetParam();
    turns().SetTurnTeam(c.running);
    // Drops the calls from starting the first turn, so the expected list begins with the end of
    // that turn.
    TakeCalls();

    turns().SetTurnTeam(c.asked);
    EXPECT_EQ(TakeCalls(), c.expected);
    EXPECT_EQ(turns().CurrentTurn(), c.asked);
    EXPECT_EQ(Switch(Teams::Team_1).IsActiveTurn(), c.asked == Teams::Team_1);
    EXPECT_EQ(Switch(Teams::Team_2).IsActiveTurn(), c.asked == Teams::Team_2);
}

// In the last case "computer end" comes before the player's start, because SetTurnTeam lets the
// running switch finish its end first. With a direct EndTurn the start happens inside the end, and
// the computer hears of it last. In the same-team case the elixir reads 2, as Team_1 has started
// twice.
INSTANTIATE_TEST_SUITE_P(
    Cases, HandingTheTurnOver,
    ::testing::Values(
        HandOverCase{"ToTheOpponent",
                     Teams::Team_1,
                     Teams::Team_2,
                     {"Team_1 spell shading removed", "level end Team_1", "Team_2 spell uses reset",
                      "Team_2 elixir 1", "level start Team_2 (current Team_2)", "computer start"}},
        HandOverCase{"ToTheSameTeam",
                     Teams::Team_1,
                     Teams::Team_1,
                     {"Team_1 spell shading removed", "level end Team_1", "Team_1 spell uses reset",
                      "Team_1 elixir 2", "level start Team_1 (current Team_1)"}},
        HandOverCase{"FromTheComputerToThePlayer",
                     Teams::Team_2,
                     Teams::Team_1,
                     {"Team_2 spell shading removed", "level end Team_2", "computer end",
                      "Team_1 spell uses reset", "Team_1 elixir 1", "level start Team_1 (current Team_1)"}}),
    [](const ::testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.what); });

TEST_F(TurnFlow, StopEndsNoTurnStartsNoneKeepsTheCurrentTeamAndLeavesSetTurnTeamOnlyLogging) {
    turns().SetTurnTeam(Teams::Team_1);
    Switch(Teams::Team_1).EndTurn();
    // Team_2's turn is now running, so the stop below meets an active turn and not an idle game.
    TakeCalls();

    turns().Stop();
    EXPECT_EQ(TakeCalls(), (Calls{"level stop"}));
    // The current team survives the stop although neither switch has an active turn any more, so
    // CurrentTurn alone does not tell whether a turn is running.
    EXPECT_EQ(turns().CurrentTurn(), Teams::Team_2);
    for (Teams team : {Teams::Team_1, Teams::Team_2}) {
        SCOPED_TRACE(Name(team));
        EXPECT_TRUE(Switch(team).IsStop());
        EXPECT_FALSE(Switch(team).IsActiveTurn());
        // On a stopped switch TryEndTurn answers false, while EndTurn throws; callers that cannot
        // know the state need the first.
        EXPECT_FALSE(Switch(team).TryEndTurn());
        EXPECT_EQ(ThrownText([&] { Switch(team).EndTurn(); }), "Can not call EndTurn when IsStop == true");
        // Checks just that StartTurn throws with some text, without fixing the wording.
        EXPECT_FALSE(ThrownText([&] { Switch(team).StartTurn(); }).empty());
    }

    // Cleared so that the message and the error count below come from this one SetTurnTeam call.
    log.Clear();
    turns().SetTurnTeam(Teams::Team_1);
    EXPECT_TRUE(log.Contains("Can not set turn when stopped!"));
    EXPECT_EQ(log.CountErrors(), 0);
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_EQ(turns().CurrentTurn(), Teams::Team_2);
    // Still the 1 from Team_1's first turn; a start that slipped through would have made it 2.
    EXPECT_FLOAT_EQ(Elixir(Teams::Team_1).Current(), 1);
}

TEST_F(TurnFlow, StoppedBeforeTheFirstTurnNoTurnEverStarts) {
    turns().Stop();
    turns().SetTurnTeam(Teams::Team_2);
    EXPECT_TRUE(log.Contains("Can not set turn when stopped!"));
    EXPECT_EQ(TakeCalls(), (Calls{"level stop"}));
    // With no turn ever started there is no team to keep, so the refused SetTurnTeam leaves the
    // value Undefined.
    EXPECT_EQ(turns().CurrentTurn(), Teams::Undefined);
}

TEST_F(TurnFlow, TryEndTurnEndsOnlyARunningTurn) {
    EXPECT_FALSE(Switch(Teams::Team_1).TryEndTurn());
    EXPECT_EQ(TakeCalls(), Calls{});
    turns().SetTurnTeam(Teams::Team_1);
    TakeCalls();
    // Asking the side that is not on turn returns false and leaves Team_1's running turn alone.
    EXPECT_FALSE(Switch(Teams::Team_2).TryEndTurn());
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_TRUE(Switch(Teams::Team_1).TryEndTurn());
    EXPECT_EQ(turns().CurrentTurn(), Teams::Team_2);
}

// The switch's own timer, which the battle does not use: 9.9 s of game time, noted on the server clock.
TEST_F(TurnFlow, TheSwitchsOwnTimerEndsTheTurnAfterNinePointNineSecondsUnlessEndedBefore) {
    turns().SetTurnTeam(Teams::Team_1);
    Switch(Teams::Team_1).StartTimerToAutoEndTurn();
    EXPECT_TRUE(Switch(Teams::Team_1).IsStartedTimerToAutoEndTurn());
    EXPECT_EQ(Switch(Teams::Team_1).DateTimeStartTurn(), serverClock->Now());
    EXPECT_EQ(framework::Difference(Switch(Teams::Team_1).DateTimeStartTurn(),
                                    Switch(Teams::Team_1).DateTimeAutoEndTurn()),
              framework::TimeSpan::FromMilliseconds(9900));
    const auto start = engine::Time::frameCount();
    // The limit of 1000 frames makes the test fail instead of running forever if the timer does
    // not fire.
    ASSERT_TRUE(world.RunUntil([&] { return !Switch(Teams::Team_1).IsActiveTurn(); }, 1000));
    // 9.9 seconds over 495 frames means 0.02 seconds of game time per frame.
    EXPECT_EQ(engine::Time::frameCount() - start, 495);
    EXPECT_FALSE(Switch(Teams::Team_1).IsStartedTimerToAutoEndTurn());
    EXPECT_TRUE(Switch(Teams::Team_2).IsActiveTurn());

    // Ended by hand first: the timer is gone and ends nothing later.
    Switch(Teams::Team_2).StartTimerToAutoEndTurn();
    RunSeconds(5);
    Switch(Teams::Team_2).EndTurn();
    TakeCalls();
    // Team_2's timer had 4.9 seconds left when its turn was ended. Ten more seconds go well past
    // that point, so a timer that was still alive would show up in the calls.
    RunSeconds(10);
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_TRUE(Switch(Teams::Team_1).IsActiveTurn());
}

}  // namespace battletest
