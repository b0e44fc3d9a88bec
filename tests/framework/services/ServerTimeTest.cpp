/*
 * Exercises a clock that takes its start time from one of two web sources and then runs on by
 * itself. Scripted answers replace the HTTP sender and a manual clock replaces real time, so
 * time-outs, late frames and pauses are reproducible. The first source speaks in minutes since the
 * Unix epoch and the second in seconds; the second is asked when the first gives no acceptable
 * time. ServerTime keeps static state, so it is reset around each test and again between table
 * cases, because a new initialisation after a success is refused. The tests then cover the
 * parsers, overlapping initialisation, ticking and the added length of a pause.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "engine/core/Engine.h"
#include "framework/services/OnApplicationEventsChecker.h"
#include "framework/services/ServerClock.h"
#include "framework/services/ServerTime.h"
#include "tests/framework/services/ScriptedWebRequests.h"

using engine::DateTime;
using engine::HttpResult;
using framework::ServerTime;
using namespace testing_web;

namespace {
// Both are loopback addresses because ServerTime refuses plain http on other hosts. Nothing is
// sent over the network, as the scripted sender answers by URL.
const std::string V1 = "http://127.0.0.1:9/time/minutes-since-unix-epoch.php";
const std::string V2 = "http://127.0.0.1:9/dlc/timer/time.php";

// A moment after this build, on a whole minute plus 30 s, so that its minutes have a fraction.
DateTime Moment() {
    // Forty days past the earliest accepted time, so the moment derived below stays inside the
    // accepted range although rounding may move it back by up to 29 s.
    const auto base = ServerTime::EarliestAccepted().ToUnixMilliseconds() / 1000 + 40 * 86'400;
    // With a base of 1,000,075 s the remainder is 55, so the result is 1,000,050 s, which is
    // 16,667.5 minutes.
    return DateTime::FromUnixSeconds(base - base % 60 + 30);
}
// Exact only for moments on a whole or half minute, which is what Moment() yields; other seconds
// would be dropped. It builds the fraction as text, so no floating-point formatting or locale is
// involved.
std::string Minutes(DateTime t) {
    const auto s = t.ToUnixMilliseconds() / 1000;
    return std::to_string(s / 60) + (s % 60 == 30 ? ".5" : "");
}
std::string Seconds(DateTime t) { return std::to_string(t.ToUnixMilliseconds() / 1000); }

class ServerTimeTest : public ::testing::Test {
protected:
    // The frame length is a parameter so that a derived fixture can run the same set-up with
    // coarse frames.
    explicit ServerTimeTest(double frameLength = 1.0 / 60.0)
        : world(std::make_unique<engine::ManualClock>(frameLength)) {}
    void SetUp() override {
        // Sources are set after the reset, the same order as in the table loop below.
        ServerTime::Reset();
        ServerTime::SetSources(V1, V2);
        exceptionsSub =
            ServerTime::OnException().Subscribe([this](const std::string& text) { exceptions.push_back(text); });
    }
    void TearDown() override { ServerTime::Reset(); }

    // At 60 frames a second the default limit is 1800 frames, or 30 s, enough for both sources to
    // time out one after the other. Result() is read only once the task has completed, so a hang
    // shows as a failure and not as an endless wait.
    bool Init(int maxFrames = 60 * 30) {
        auto task = ServerTime::TryInitAsync();
        EXPECT_TRUE(world.RunUntil([&] { return task.IsCompleted(); }, maxFrames)) << "TryInitAsync hangs";
        return task.IsCompleted() && task.Result();
    }

    engine::LogCapture log;
    engine::World world;
    ScriptedWebRequests web;
    std::vector<std::string> exceptions;
    // Declared after the vector its callback fills, so it is destroyed first and the callback
    // cannot reach a dead vector.
    engine::ScopedSubscription exceptionsSub;
};
}  // namespace

TEST_F(ServerTimeTest, SourcesAreAskedInOrderAndTheFirstGoodAnswerSetsTheClock) {
    const auto t = Moment();
    // An hour apart from the first source's time, so the resulting clock value tells which source
    // was used.
    const auto t2 = t.AddSeconds(3600);
    struct Case {
        const char* name;
        Behaviour v1, v2;
        bool ok;
        DateTime expected;
        int v2Asked;
    };
    Behaviour throwing;
    throwing.throws = true;
    // AnswerWithStatus marks statuses below 400 as a success of the HTTP client, so in the
    // redirect and 101 rows only ServerTime's own check for 2xx can reject the answer. The value
    // 90 reads well as minutes but means 01:30 on the first day of 1970, before the earliest
    // accepted time. The other extreme, 90,000,000,000 minutes, lies about 171,000 years ahead. A
    // second source that is refused leaves the clock at its minimum.
    const Case cases[] = {
        {"source 1 answers", Answer(" " + Minutes(t) + "\n"), Answer(Seconds(t2)), true, t, 0},
        {"source 1 down", Fail(HttpResult::ConnectionError), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 error status", Fail(HttpResult::ProtocolError), Answer(Seconds(t2)), true, t2, 1},
        // A redirect that is not followed, or any other status outside 2xx, is a failure even with a time in
        // its body.
        {"source 1 redirects", AnswerWithStatus(302, Minutes(t)), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 not modified", AnswerWithStatus(304, Minutes(t)), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 informational", AnswerWithStatus(101, Minutes(t)), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 error page with a time", AnswerWithStatus(503, Minutes(t)), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 no content", AnswerWithStatus(204, ""), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 another 2xx", AnswerWithStatus(203, Minutes(t)), Answer(Seconds(t2)), true, t, 0},
        {"both redirect", AnswerWithStatus(301, Minutes(t)), AnswerWithStatus(307, Seconds(t2)), false,
         DateTime::MinValue(), 1},
        {"source 1 garbage", Answer("<html>busy</html>"), Answer(" " + Seconds(t2) + " "), true, t2, 1},
        {"source 1 in a comma format", Answer("29000000,5"), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 slow past its time-out", Hang(), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 client throws", throwing, Answer(Seconds(t2)), true, t2, 1},
        {"source 1 before the build", Answer("90"), Answer(Seconds(t2)), true, t2, 1},
        {"source 1 absurdly far ahead", Answer("90000000000"), Answer(Seconds(t2)), true, t2, 1},
        {"source 2 negative", Fail(HttpResult::ConnectionError), Answer("-5"), false, DateTime::MinValue(), 1},
        {"source 2 fraction", Fail(HttpResult::ConnectionError), Answer("1.5"), false, DateTime::MinValue(), 1},
        {"source 2 out of every range", Answer("x"), Answer("99999999999999999999999"), false, DateTime::MinValue(), 1},
        {"both down", Fail(HttpResult::ConnectionError), Fail(HttpResult::ConnectionError), false,
         DateTime::MinValue(), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each round: after a successful case, another TryInitAsync would end in an
        // exception.
        ServerTime::Reset();
        ServerTime::SetSources(V1, V2);
        // The request counts below are per case, so the record must start empty.
        web.sent.clear();
        web.script = {{V1, c.v1}, {V2, c.v2}};
        EXPECT_EQ(Init(), c.ok);
        EXPECT_EQ(ServerTime::IsConneted(), c.ok);
        EXPECT_EQ(ServerTime::DateTime(), c.expected);
        // Exactly one request, so a failing source is not retried within one initialisation.
        EXPECT_EQ(web.CountTo(V1), 1);
        EXPECT_EQ(web.CountTo(V2), c.v2Asked);
        for (auto& s : web.sent) {
            EXPECT_EQ(s.options.timeoutMilliseconds, ServerTime::REQUEST_TIMEOUT_MILLISECONDS);
            EXPECT_EQ(s.options.maxRedirects, 0) << "a trusted source must not send us elsewhere";
        }
    }
}

TEST_F(ServerTimeTest, AHangingSourceCostsItsTimeOutAndNoMore) {
    web.script = {{V1, Hang()}, {V2, Answer(Seconds(Moment()))}};
    auto task = ServerTime::TryInitAsync();
    // Just short of the time-out, the second source must not have been asked yet, which shows that
    // the sources are tried one after another and not in parallel.
    world.RunSeconds(9.9);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(web.CountTo(V2), 0);
    // Now 10.4 s in: the first request has timed out and the second, which needs one frame, has
    // been answered.
    world.RunSeconds(0.5);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

TEST_F(ServerTimeTest, RefusalsAndBadNumbersAreReportedThroughOnException) {
    // Two different failures: 90 is a readable number that the range check refuses, while the long
    // number does not fit in 64 bits and fails during parsing. Both must reach the listener, in
    // source order.
    web.script = {{V1, Answer("90")}, {V2, Answer("99999999999999999999999")}};
    EXPECT_FALSE(Init());
    ASSERT_EQ(exceptions.size(), 2u);
    EXPECT_NE(exceptions[0].find("outside the accepted years"), std::string::npos) << exceptions[0];
    EXPECT_NE(exceptions[1].find("out of range"), std::string::npos) << exceptions[1];
}

TEST_F(ServerTimeTest, PlainHttpIsTrustedOnlyOnLoopback) {
    struct Case {
        const char* url;
        bool trusted;
    };
    const Case cases[] = {
        {"https://time.example.org/time/minutes-since-unix-epoch.php", true},
        {"http://127.0.0.1:8080/dlc/timer/time.php", true},
        {"http://localhost/dlc/timer/time.php", true},
        {"http://[::1]:9000/x", true},
        {"http://time.example.org/dlc/timer/time.php", false},
        {"http://127.0.0.1.example.org/x", false},
        {"http://127.0.0.1@evil.example.org/x", false},
        {"http://localhost.evil.example.org:80/x", false},
        {"ftp://127.0.0.1/x", false},
        {"https://", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerTime::IsTrustedSource(c.url), c.trusted) << c.url;

    const std::string remote = "http://time.example.org/dlc/timer/time.php";
    ServerTime::SetSources(remote, V2);
    // The remote URL is given a perfectly good answer, so a count of zero proves that the check
    // comes before the request and not after it.
    web.script = {{remote, Answer(Minutes(Moment()))}, {V2, Answer(Seconds(Moment()))}};
    EXPECT_TRUE(Init());
    EXPECT_EQ(web.CountTo(remote), 0) << "an untrusted source is never asked";
    ASSERT_FALSE(exceptions.empty());
    EXPECT_NE(exceptions[0].find("must be https"), std::string::npos);
}

TEST_F(ServerTimeTest, MinutesAreReadWithADecimalPointWhateverTheLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied into a string because a later setlocale call may overwrite the text that the returned
    // pointer refers to.
    const std::string saved = previous ? previous : "C";
    // The German locale may not be installed. The cases then run in the current locale, and the
    // flag in the failure message tells which it was.
    const bool german = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "de_DE");
    struct Case {
        const char* text;
        std::optional<std::int64_t> unixMs;
    };
    // Results are rounded to the nearest millisecond: 0.0000083 minutes is 0.498 ms and gives 0,
    // while 0.0000084 is 0.504 ms and gives 1. White space around the number is allowed, but
    // anything else left over makes the text no number.
    const Case cases[] = {
        {"90", 5'400'000},  {" 1.5 \r\n", 90'000},   {"0.0000083", 0}, {"0.0000084", 1},
        {"1,5", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"1.5x", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto t = ServerTime::ParseMinutesSinceEpoch(c.text);
        ASSERT_EQ(t.has_value(), c.unixMs.has_value()) << "'" << c.text << "' german locale: " << german;
        if (t) {
            EXPECT_EQ(t->ToUnixMilliseconds(), *c.unixMs) << c.text;
        }
    }
    std::setlocale(LC_ALL, saved.c_str());
    // Unlike unreadable text, which gives an empty optional, a valid number too large for a date
    // throws. TryInitAsync callers see that as a failed source with a report.
    EXPECT_THROW(ServerTime::ParseMinutesSinceEpoch("1e300"), std::out_of_range);
}

TEST_F(ServerTimeTest, SecondsAreAnUnsignedWholeNumber) {
    EXPECT_EQ(ServerTime::ParseSecondsSinceEpoch("3600")->ToUnixMilliseconds(), 3'600'000);
    EXPECT_EQ(ServerTime::ParseSecondsSinceEpoch("\t3600\n")->ToUnixMilliseconds(), 3'600'000);
    // Signs, fractions, hexadecimal and a space between digits are all refused, so only plain
    // digits with outer white space pass.
    for (const char* bad : {"-5", "1.5", "+5", "", "0x10", "5 5"})
        EXPECT_FALSE(ServerTime::ParseSecondsSinceEpoch(bad).has_value()) << bad;
    EXPECT_THROW(ServerTime::ParseSecondsSinceEpoch("99999999999999999999"), std::out_of_range);
    // This is the largest signed 64-bit value, so it survives the integer parse and must be caught
    // by a range check on the date.
    EXPECT_THROW(ServerTime::ParseSecondsSinceEpoch("9223372036854775807"), std::out_of_range);
}

TEST_F(ServerTimeTest, InitialisingTwice) {
    web.script = {{V1, Fail(HttpResult::ConnectionError)}, {V2, Fail(HttpResult::ConnectionError)}};
    EXPECT_FALSE(Init());
    EXPECT_EQ(ServerTime::DateTime(), DateTime::MinValue());
    // The answer takes 30 frames, which keeps the first attempt open while the second one is
    // started. The earlier failed attempt does not block this one.
    web.script[V2] = Answer(Seconds(Moment()), 30);
    auto first = ServerTime::TryInitAsync();
    auto overlapping = ServerTime::TryInitAsync();
    // The refusal is ready without running a frame, but the exception is delivered by Result() and
    // not by the call that starts the task.
    ASSERT_TRUE(overlapping.IsCompleted());
    try {
        overlapping.Result();
        ADD_FAILURE() << "an overlapping Init must be refused";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can not Init while another Init is in progress");
    }
    ASSERT_TRUE(world.RunUntil([&] { return first.IsCompleted(); }, 600));
    EXPECT_TRUE(first.Result());
    auto again = ServerTime::TryInitAsync();
    ASSERT_TRUE(again.IsCompleted());
    try {
        again.Result();
        ADD_FAILURE() << "Init after success must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Can not Init while IsConneted == true");
    }
    // The single waiting task is the running clock's delay; neither the failed attempt nor the
    // refused ones may leave another behind.
    EXPECT_EQ(world.tasks().WaitingCount(), 1u) << "only one clock ticks";
}

TEST_F(ServerTimeTest, TicksEverySecondAndAddsThePause) {
    const auto t = Moment();
    web.script = {{V1, Answer(Minutes(t))}};
    ASSERT_TRUE(Init());
    const auto start = ServerTime::DateTime();
    EXPECT_EQ(start, t);
    // 59 frames are about 0.983 s, one frame short of the first tick.
    world.RunFrames(59);
    EXPECT_EQ(ServerTime::DateTime(), start) << "no tick before a second";
    // Together with the 59 frames before, this makes 300 frames, or exactly 5 s. The division
    // below drops fractions of a millisecond.
    world.RunFrames(4 * 60 + 1);
    EXPECT_EQ((ServerTime::DateTime().Ticks() - start.Ticks()) / DateTime::TICKS_PER_MILLISECOND, 5000);

    auto& clock = static_cast<engine::ManualClock&>(world.clock());
    world.SendApplicationPause(true);
    clock.Skip(12.5);
    world.RunFrame();
    world.SendApplicationPause(false);
    // Read without running another frame, so the pause must have been added during the resume
    // message itself.
    const auto afterPause = ServerTime::DateTime();
    // 5 s of running, then the pause: the 12.5 s skipped and the frame that ended it, as the float of seconds
    // that the resume reports.
    const double pause = static_cast<float>(12.5 + 1.0 / 60);
    // About 17.5167 s in total. The expected value goes through the same float as the event,
    // otherwise the two would differ by a few ticks.
    EXPECT_EQ(afterPause.Ticks() - start.Ticks(), std::llround((5.0 + pause) * DateTime::TICKS_PER_SECOND));
    world.SendApplicationPause(false);
    EXPECT_EQ(ServerTime::DateTime(), afterPause) << "a resume without a pause adds nothing";

    EXPECT_EQ(framework::ServerClock::Now().Ticks(), ServerTime::DateTime().Ticks())
        << "the timers' clock slot reads the server clock";
}

// Frames of 0.3 s: each one-second delay ends 0.2 s late, which a clock that adds 1000 ms per tick would lose.
class ServerTimeSlowFrames : public ServerTimeTest {
protected:
    // A one-second delay ends on the fourth frame, after 1.2 s.
    ServerTimeSlowFrames() : ServerTimeTest(0.3) {}
};

TEST_F(ServerTimeSlowFrames, LateTicksDoNotMakeTheClockRunSlow) {
    web.script = {{V1, Answer(Minutes(Moment()))}};
    ASSERT_TRUE(Init());
    const auto start = ServerTime::DateTime();
    const double startReal = engine::Time::realtimeSinceStartup();
    // An hour holds about 3000 such ticks; counting each as 1000 ms would show 3000 s and leave
    // the clock 600 s behind.
    world.RunSeconds(3600);
    const double elapsed = engine::Time::realtimeSinceStartup() - startReal;
    const double clock = (ServerTime::DateTime().Ticks() - start.Ticks()) / 1e7;
    // The clock may not run ahead either; the small margin covers floating-point rounding.
    EXPECT_LE(clock, elapsed + 1e-6);
    // Between ticks the clock stands still for up to three frames, 0.9 s, so a lag below one
    // second is normal.
    EXPECT_GT(clock, elapsed - 1.0) << "the clock lags behind real time by more than one tick";
}

TEST_F(ServerTimeTest, BeforeAnySuccessTheClockIsTheMinimum) {
    EXPECT_FALSE(ServerTime::IsConneted());
    EXPECT_EQ(ServerTime::DateTime(), DateTime::MinValue());
}
