#pragma once
// The world of the economy with the timed services in mind: a test plays its case as a list of steps (start
// a service, let the game run, jump the server clock as if the game had been closed, restart the game from
// its save) and writes what it saw into one transcript. Every timed service is stopped after each test. The
// steps shared by every service and the table of cases they are played in live here too.
#include <gmock/gmock.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "economy/chests/ChestsHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {

class TimedServicesFixture : public EconomyFixture {
public:
    using Step = std::function<void(TimedServicesFixture&)>;

    // A time on the server clock in the fixture's month; the clock starts on the 2nd at 10:00:00.
    static framework::DateTime March(int day, int hour, int minute = 0, int second = 0) {
        return framework::DateTime(2026, 3, day, hour, minute, second);
    }
    static progress::Progress& Saved() { return *progress::Progress::Instance(); }

    // The game runs that long, the server clock moving with it.
    void Wait(double seconds) { RunSeconds(seconds); }
    // The server clock jumps to the time, then the game runs 0.12 s (longer than a 100 ms pass) with the
    // server clock held there. With no service running it is time spent with the game closed.
    void At(framework::DateTime time) {
        serverClock->Set(time);
        RunFrames(6);
    }
    // The game is closed and started again from its save: the services stop, the progress is saved and a new
    // progress object loads it, then the services start again.
    void Restart(const std::function<void()>& stop, const std::function<void()>& run) {
        stop();
        Saved().Save();
        progress::Progress::Forget();
        run();
    }

    void Note(std::string line) { transcript.push_back(std::move(line)); }
    // Plays the steps in order, calling afterEach (when given) after every one.
    void Play(const std::vector<Step>& steps, const std::function<void()>& afterEach = {}) {
        for (const auto& step : steps) {
            step(*this);
            if (afterEach) afterEach();
        }
    }
    // The transcript is the expected one, and the errors logged are the one that contains loggedError, or
    // none.
    void ExpectTranscript(const std::vector<std::string>& expected,
                          const std::string& loggedError = {}) const {
        EXPECT_THAT(transcript, testing::ElementsAreArray(expected));
        if (!loggedError.empty())
            EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr(loggedError)));
        else
            EXPECT_THAT(Errors(), testing::IsEmpty());
    }
    // The errors logged so far.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out.push_back(line.text);
        return out;
    }

    std::vector<std::string> transcript;

protected:
    void TearDown() override {
        economy::DailyBonusHandler::Stop();
        economy::FortuneWheelHandler::Reset();
        economy::EnergyRestoring::Stop();
        economy::ChestsHandler::Stop();
        economy::DailyMissionsHandler::Reset();
        economy::PremiumShopHandler::Stop();
        economy::VipHandler::Stop();
        economy::TemporaryOffersHandler::Stop();
        EconomyFixture::TearDown();
    }
};

// The steps that every case of a static timed service is written with, the service's own beside them:
//   using Steps = TimedSteps<economy::DailyBonusHandler>;
//   constexpr auto Run = &Steps::Run;
template <class Service>
struct TimedSteps {
    using F = TimedServicesFixture;
    static F::Step Run() {
        return [](F&) { Service::Run(); };
    }
    static F::Step Stop() {
        return [](F&) { Service::Stop(); };
    }
    // The game closed and started again from its save.
    static F::Step Restart() {
        return [](F& f) { f.Restart(&Service::Stop, &Service::Run); };
    }
    static F::Step At(framework::DateTime time) {
        return [time](F& f) { f.At(time); };
    }
    static F::Step Wait(double seconds) {
        return [seconds](F& f) { f.Wait(seconds); };
    }
};

// One case of a timed service's table: the saved state it starts from (10:00 on the 2nd), its steps, the
// transcript they write and a fragment of the one error expected, or none.
template <class Saved>
struct TimedCase {
    std::string name;
    Saved saved;
    std::vector<TimedServicesFixture::Step> steps;
    std::vector<std::string> transcript;
    std::string loggedError = {};
};
template <class Saved>
void PrintTo(const TimedCase<Saved>& c, std::ostream* os) {
    *os << c.name;
}

// A table of TimedCase: a test sets the case's saved state, listens, and calls PlayCase.
template <class Saved>
class TimedCases : public TimedServicesFixture, public testing::WithParamInterface<TimedCase<Saved>> {
protected:
    void PlayCase(const std::function<void()>& afterEach = {}) {
        const auto& c = this->GetParam();
        Play(c.steps, afterEach);
        ExpectTranscript(c.transcript, c.loggedError);
    }
};

// A case's name as a test name: its words run together, each capitalised ("day 0 taken" -> "Day0Taken").
inline std::string TestName(const std::string& name) {
    std::string out;
    bool wordStart = true;
    for (char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (!std::isalnum(c)) {
            wordStart = true;
            continue;
        }
        out += wordStart ? static_cast<char>(std::toupper(c)) : ch;
        wordStart = false;
    }
    return out;
}
// The test name of a table's case, for INSTANTIATE_TEST_SUITE_P.
struct CaseName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return TestName(info.param.name);
    }
};

}  // namespace economytest
