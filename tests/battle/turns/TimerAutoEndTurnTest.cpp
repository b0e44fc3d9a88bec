#include "TurnsFixture.h"

namespace battletest {

using Calls = std::vector<std::string>;
using framework::TimeSpan;

// The turn timer on the battle scene, with a time-left text for Team_1 only. The timer is made before the
// first frame, so it begins its fixed steps on frame 2 and checks the server clock on frames 21, 41, 61...
class TurnTimer : public TurnsFixture {
protected:
    TurnTimer() : timer(MakeTimer({Teams::Team_1})) {
        MakeComputerPlayer();
        Own(turns().OnStartTurn().Subscribe([this](Teams t) { Stamp("start " + Name(t)); }));
        Own(turns().OnEndTurn().Subscribe([this](Teams t) { Stamp("end " + Name(t)); }));
    }

    // Runs frames up to and including frame `frame`.
    void RunToFrame(std::int64_t frame) {
        world.RunFrames(static_cast<int>(frame - engine::Time::frameCount()));
    }
    void Stamp(const std::string& what) {
        stamps.push_back(what + " @" + std::to_string(engine::Time::frameCount()));
    }
    std::vector<std::string> TakeStamps() { return std::exchange(stamps, {}); }

    battle::TimerAutoEndTurn& timer;
    std::vector<std::string> stamps;
};

TEST_F(TurnTimer, EndsATurnAfterExactlyTwentySecondsOfGameTimeAndTheOpponentsTurnStartsAtOnce) {
    RunToFrame(3);
    turns().SetTurnTeam(Teams::Team_1);
    EXPECT_EQ(TakeStamps(), (Calls{"start Team_1 @3"}));

    RunToFrame(1002);
    EXPECT_EQ(TakeStamps(), Calls{});
    RunToFrame(1003);
    EXPECT_EQ(TakeStamps(), (Calls{"end Team_1 @1003", "start Team_2 @1003"}));
    EXPECT_TRUE(Switch(Teams::Team_2).IsActiveTurn());

    RunToFrame(2003);
    EXPECT_EQ(TakeStamps(), (Calls{"end Team_2 @2003", "start Team_1 @2003"}));
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(TurnTimer, ATurnEndedEarlierCancelsItsWait) {
    RunToFrame(3);
    turns().SetTurnTeam(Teams::Team_1);
    RunToFrame(503);
    Switch(Teams::Team_1).EndTurn();
    TakeStamps();

    // Team_1's 20 seconds are over, but its wait is gone: Team_2 keeps its turn.
    RunToFrame(1100);
    EXPECT_EQ(TakeStamps(), Calls{});
    EXPECT_TRUE(Switch(Teams::Team_2).IsActiveTurn());

    RunToFrame(1503);
    EXPECT_EQ(TakeStamps(), (Calls{"end Team_2 @1503", "start Team_1 @1503"}));
}

TEST_F(TurnTimer, NotesTheServerClockAtTheStartOfEveryTurn) {
    turns().SetTurnTeam(Teams::Team_1);
    const framework::DateTime firstStart = serverClock->Now();
    EXPECT_EQ(timer.DateTimeStartTurn(), firstStart);
    EXPECT_EQ(framework::Difference(timer.DateTimeStartTurn(), timer.DateTimeAutoEndTurn()),
              TimeSpan(0, 0, 0, 20));

    serverClock->Advance(TimeSpan(0, 0, 0, 7));
    Switch(Teams::Team_1).EndTurn();
    EXPECT_EQ(timer.DateTimeStartTurn(), framework::Add(firstStart, TimeSpan(0, 0, 0, 7)));
    EXPECT_EQ(timer.DateTimeAutoEndTurn(), framework::Add(firstStart, TimeSpan(0, 0, 0, 27)));
}

TEST_F(TurnTimer, AServerClockPastTheEndTimeEndsTheTurnAtTheNextCheck) {
    RunToFrame(3);
    turns().SetTurnTeam(Teams::Team_1);
    RunToFrame(30);
    // Back from the background: the server clock has moved on by more than the turn had left.
    serverClock->Advance(TimeSpan(0, 0, 0, 21));
    RunToFrame(40);
    EXPECT_EQ(TakeStamps(), (Calls{"start Team_1 @3"}));
    RunToFrame(41);
    EXPECT_EQ(TakeStamps(), (Calls{"end Team_1 @41", "start Team_2 @41"}));
    EXPECT_TRUE(Switch(Teams::Team_2).IsActiveTurn());
}

// What a check does with the time left on the server clock: a turn with less than a whole second left ends.
struct TimeLeftCase {
    const char* what;
    TimeSpan passed;  // on the server clock since the turn started
    bool ends;
    std::string text;  // Team_1's text after the check
};

void PrintTo(const TimeLeftCase& c, std::ostream* os) { *os << c.what; }

class TurnTimerCheck : public TurnTimer, public ::testing::WithParamInterface<TimeLeftCase> {};

TEST_P(TurnTimerCheck, EndsTheTurnOnlyWhenNoWholeSecondIsLeft) {
    const TimeLeftCase& c = GetParam();
    RunToFrame(3);
    turns().SetTurnTeam(Teams::Team_1);
    serverClock->Advance(c.passed);
    RunToFrame(21);
    EXPECT_EQ(!Switch(Teams::Team_1).IsActiveTurn(), c.ends);
    EXPECT_EQ(Switch(Teams::Team_2).IsActiveTurn(), c.ends);
    EXPECT_EQ(texts.at(Teams::Team_1)->text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnTimerCheck,
    ::testing::Values(TimeLeftCase{"NoTimePassed", TimeSpan(0, 0, 0, 0), false, "20s"},
                      TimeLeftCase{"OneSecondLeft", TimeSpan(0, 0, 0, 19), false, "1s"},
                      TimeLeftCase{"HalfASecondLeft", TimeSpan(0, 0, 0, 19, 500), true, ""},
                      TimeLeftCase{"ExactlyAtTheEnd", TimeSpan(0, 0, 0, 20), true, ""},
                      TimeLeftCase{"LongPast", TimeSpan(0, 1, 0, 0), true, ""}),
    [](const ::testing::TestParamInfo<TimeLeftCase>& info) { return std::string(info.param.what); });

TEST_F(TurnTimer, ShowsTheTimeLeftInTheTextOfTheTeamWhoseTurnRunsAndSkipsATeamWithoutOne) {
    RunToFrame(3);
    turns().SetTurnTeam(Teams::Team_1);
    RunToFrame(20);
    EXPECT_EQ(texts.at(Teams::Team_1)->text(), "");
    RunToFrame(21);
    EXPECT_EQ(texts.at(Teams::Team_1)->text(), "20s");
    serverClock->Advance(TimeSpan(0, 0, 0, 5));
    RunToFrame(40);
    EXPECT_EQ(texts.at(Teams::Team_1)->text(), "20s");
    RunToFrame(41);
    EXPECT_EQ(texts.at(Teams::Team_1)->text(), "15s");

    // Team_2 has no text: its checks show nothing and Team_1's text keeps its last value.
    Switch(Teams::Team_1).EndTurn();
    serverClock->Advance(TimeSpan(0, 0, 0, 3));
    RunToFrame(101);
    EXPECT_EQ(texts.at(Teams::Team_1)->text(), "15s");
    EXPECT_TRUE(Switch(Teams::Team_2).IsActiveTurn());
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(TurnTimer, StoppingTheTurnsCancelsTheWaitAndStopsListening) {
    const std::size_t startListeners = turns().OnStartTurn().Count();
    const std::size_t endListeners = turns().OnEndTurn().Count();
    RunToFrame(3);
    turns().SetTurnTeam(Teams::Team_1);
    RunToFrame(500);
    TakeStamps();
    TakeCalls();

    turns().Stop();
    EXPECT_EQ(turns().OnStartTurn().Count(), startListeners - 1);
    EXPECT_EQ(turns().OnEndTurn().Count(), endListeners - 1);
    serverClock->Advance(TimeSpan(0, 0, 1, 0));
    RunToFrame(1600);
    EXPECT_EQ(TakeStamps(), Calls{});
    EXPECT_EQ(TakeCalls(), (Calls{"level stop"}));
    EXPECT_EQ(log.CountErrors(), 0);
    EXPECT_EQ(turns().CurrentTurn(), Teams::Team_1);
}

// A switch stopped on its own, without the turn controller: the timer never hears that its turn is over, so
// its wait runs out with the switch stopped. It must neither throw nor start the opponent's turn.
TEST_F(TurnTimer, AWaitRunningOutOnATurnThatIsNoLongerActiveEndsNothing) {
    RunToFrame(3);
    turns().SetTurnTeam(Teams::Team_1);
    RunToFrame(500);
    Switch(Teams::Team_1).Stop();
    TakeStamps();

    RunToFrame(1100);
    EXPECT_EQ(TakeStamps(), Calls{});
    EXPECT_EQ(log.CountErrors(), 0);
    EXPECT_FALSE(Switch(Teams::Team_2).IsActiveTurn());
}

TEST_F(TurnTimer, ATimerThatIsGoneEndsNoTurn) {
    RunToFrame(3);
    world.Destroy(timer.gameObject());
    world.RunFrame();
    turns().SetTurnTeam(Teams::Team_1);
    TakeStamps();
    RunToFrame(1100);
    EXPECT_EQ(TakeStamps(), Calls{});
    EXPECT_TRUE(Switch(Teams::Team_1).IsActiveTurn());
}

}  // namespace battletest
