#pragma once
// The world of the economy with the timed services in mind: a test plays its case as a list of steps (start
// a service, let the game run, jump the server clock as if the game had been closed, restart the game from
// its save) and writes what it saw into one transcript. Every timed service is stopped after each test.
#include <gmock/gmock.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "economy/chests/ChestsHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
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
    void Play(const std::vector<Step>& steps) {
        for (const auto& step : steps) step(*this);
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
        economy::FortuneWheelHandler::Stop();
        economy::EnergyRestoring::Stop();
        economy::ChestsHandler::Stop();
        economy::DailyMissionsHandler::Reset();
        economy::PremiumShopHandler::Stop();
        economy::VipHandler::Stop();
        EconomyFixture::TearDown();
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

}  // namespace economytest
