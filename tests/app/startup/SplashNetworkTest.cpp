// The splash's two network steps against the local game services: the probe that answers, stays silent or
// is refused, and the time sources that are set already, both down, or only the first down. Without an
// answer the step shows the no-internet dialog and tries again a second after each try, for as long as it
// takes.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/app/startup/StartUpFixture.h"

namespace startuptest {
namespace {

using engine::testing::GameServicesProcess;

// Each gap between two tries: the second's wait, then the next try's own time (the probe gives up after
// 2000 ms, a refused time source at once).
void ExpectTriesASecondApart(const std::vector<long>& tries, long longestTry) {
    for (std::size_t i = 1; i < tries.size(); ++i) {
        EXPECT_GE(tries[i] - tries[i - 1], 1000) << "try " << i;
        EXPECT_LE(tries[i] - tries[i - 1], 1000 + longestTry) << "try " << i;
    }
}

enum class Probe { Answers, Silent, Refused };

struct ProbeCase {
    const char* name;
    Probe probe;
    int failedTries;  // before the server is there
};
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

class CheckInternet : public StartUpFixture, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(CheckInternet, GoesOnAtAnyAnswerButNoInternet) {
    const ProbeCase& c = GetParam();
    ConnectServerTime();
    std::optional<GameServicesProcess> silent, revived;
    int closedPort = 0;
    if (c.probe == Probe::Silent) {
        silent.emplace(std::vector<std::string>{"--slow", "5000"});
        framework::GameServicesEndpoints::SetBaseUrl(silent->Base());
    } else if (c.probe == Probe::Refused) {
        closedPort = ClosedPort();
        framework::GameServicesEndpoints::SetBaseUrl(BaseOf(closedPort));
    }
    Open();
    const long opened = NowMs();

    if (c.failedTries > 0) {
        ASSERT_TRUE(RunUntil([&] { return TimesOf("error No Internet").size() >= std::size_t(c.failedTries); }, 30, true));
        EXPECT_TRUE(Shown("NoInternetModal"));
        EXPECT_TRUE(targets.empty());
        revived.emplace(std::vector<std::string>{"--port", std::to_string(closedPort)});
    }
    // A silent server is given up on by the probe's own count of 2000 ms of game time, long before the
    // request's real-time limit: the game clock runs ahead of the real one here.
    ASSERT_TRUE(RunUntilTargets(1, 30, c.probe != Probe::Silent));

    const auto tries = TimesOf("error No Internet");
    EXPECT_EQ(tries.size(), std::size_t(c.failedTries));
    ExpectTriesASecondApart(tries, 2000 + 20);
    if (!tries.empty()) {
        EXPECT_GE(targetTimes[0] - tries.back(), 1000);
    }
    EXPECT_EQ(TimesOf("NoInternetModal shown").size(), c.failedTries > 0 ? 1u : 0u);
    EXPECT_FALSE(Shown("NoInternetModal"));
    if (c.probe == Probe::Silent) {
        EXPECT_GE(targetTimes[0] - opened, 2000) << "the probe waited for its whole time";
    } else if (c.probe == Probe::Answers) {
        EXPECT_LT(targetTimes[0] - opened, 2000) << "the probe's answer came within its time";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckInternet,
                         ::testing::Values(ProbeCase{"TheProbeAnswers", Probe::Answers, 0},
                                           ProbeCase{"TheProbeTimesOut", Probe::Silent, 0},
                                           ProbeCase{"RefusedUntilTheServerIsThere", Probe::Refused, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ClockCase {
    const char* name;
    bool connected;  // by a start-up before
    bool source1Up, source2Up;
    int failedTries;  // before both sources answer
};
void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

class InitServerTime : public StartUpFixture, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(InitServerTime, GoesOnOnlyWithTheServerClockSet) {
    const ClockCase& c = GetParam();
    const std::string closed = BaseOf(ClosedPort());
    if (c.connected)
        ConnectServerTime();
    else
        TimeSourcesAt(c.source1Up ? services.Base() : closed, c.source2Up ? services.Base() : closed);
    Open();
    ASSERT_TRUE(RunUntilTargets(1, 30, true));
    // Shown by something else meanwhile: a clock already set leaves the dialog as it is.
    if (c.connected) Modal("NoInternetModal")->Show();

    if (c.failedTries > 0) {
        ASSERT_TRUE(RunUntil(
            [&] { return TimesOf("error Cant Init Server Time").size() >= std::size_t(c.failedTries); }, 30, true));
        EXPECT_TRUE(Shown("NoInternetModal"));
        EXPECT_EQ(targets.size(), 1u);
        TimeSourcesAt(services.Base(), services.Base());
    }
    ASSERT_TRUE(RunUntilTargets(2, 30, true));

    EXPECT_TRUE(framework::ServerTime::IsConneted());
    const auto tries = TimesOf("error Cant Init Server Time");
    EXPECT_EQ(tries.size(), std::size_t(c.failedTries));
    ExpectTriesASecondApart(tries, 500);
    if (c.connected) {
        EXPECT_EQ(targetTimes[1] - targetTimes[0], 200) << "the step ends at once, the pause follows";
        EXPECT_TRUE(Shown("NoInternetModal"));
    } else {
        EXPECT_FALSE(Shown("NoInternetModal"));
        EXPECT_EQ(TimesOf("NoInternetModal shown").size(), c.failedTries > 0 ? 1u : 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, InitServerTime,
                         ::testing::Values(ClockCase{"AlreadyConnected", true, true, true, 0},
                                           ClockCase{"BothSourcesDownUntilTheyAnswer", false, false, false, 2},
                                           ClockCase{"TheFirstSourceDown", false, false, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startuptest
