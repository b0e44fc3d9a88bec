#pragma once
// The daily missions service on the economy's world: helpers to lay out a saved day, to read the day back
// as ids and progress, and to write down what the models and the service announce. The service is reset
// after each test.
#include <memory>
#include <string>
#include <vector>

#include "economy/missions/BaseDailyMissionModel.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "framework/services/ServerClock.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "progress/Progress.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {

// One saved mission of a laid-out day.
struct SavedMission {
    int id;
    float current = 0;
    bool isTakedReward = false;
};

// A saved day that ends in `hoursLeft` hours of the server clock (in the past when negative).
inline void LayOutDay(const std::vector<SavedMission>& missions, double hoursLeft = 12, int indexMainReward = 0,
                      bool mainTaken = false) {
    auto& day = progress::Progress::Instance()->dailyMissions;
    day.missions.clear();
    for (const auto& m : missions) day.missions.push_back({m.id, m.isTakedReward, m.current});
    day.mainMission.indexMainReward = indexMainReward;
    day.mainMission.isTakedReward = mainTaken;
    day.dateTimeEndToReset = framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromHours(hoursLeft));
}

inline std::vector<int> SavedIds() {
    std::vector<int> ids;
    for (const auto& m : progress::Progress::Instance()->dailyMissions.missions) ids.push_back(m.id);
    return ids;
}
inline std::vector<float> SavedCurrents() {
    std::vector<float> currents;
    for (const auto& m : progress::Progress::Instance()->dailyMissions.missions) currents.push_back(m.current);
    return currents;
}
inline int IdOf(const economy::AbstractDailyMissionModel& model) {
    const auto* base = dynamic_cast<const economy::BaseDailyMissionModel*>(&model);
    return base ? base->Id() : -1;
}
inline std::vector<int> ModelIds() {
    std::vector<int> ids;
    for (const auto& model : economy::DailyMissionsHandler::GetModels()) ids.push_back(IdOf(*model));
    return ids;
}
inline std::shared_ptr<economy::AbstractDailyMissionModel> Model(int id) {
    for (const auto& model : economy::DailyMissionsHandler::GetModels())
        if (IdOf(*model) == id) return model;
    return nullptr;
}

// Writes down every change and completion of the day's models ("7 changed 1", "7 completed") and every take
// the service relays ("taken 7", "taken main"), in the order they come.
class MissionsTranscript {
public:
    void ListenToModels() {
        for (const auto& model : economy::DailyMissionsHandler::GetModels()) {
            const int id = IdOf(*model);
            _subscriptions.emplace_back(model->OnChanged().Subscribe(
                [this, id](float current) { lines.push_back(std::to_string(id) + " changed " + Num(current)); }));
            _subscriptions.emplace_back(model->OnCompleted().Subscribe(
                [this, id](economy::AbstractDailyMissionModel&) { lines.push_back(std::to_string(id) + " completed"); }));
        }
    }
    void ListenToTakes() {
        _subscriptions.emplace_back(
            economy::DailyMissionsHandler::OnTakedReward().Subscribe([this](economy::AbstractDailyMissionModel& model) {
                const int id = IdOf(model);
                lines.push_back(id < 0 ? std::string("taken main") : "taken " + std::to_string(id));
            }));
    }
    void Add(std::string line) { lines.push_back(std::move(line)); }

    std::vector<std::string> lines;

private:
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    std::vector<engine::ScopedSubscription> _subscriptions;
};

class MissionsFixture : public EconomyFixture {
protected:
    using Handler = economy::DailyMissionsHandler;

    void SetUp() override {
        EconomyFixture::SetUp();
        framework::SoundManagerTemplate::Register();  // a chest opening plays its sound
    }
    void TearDown() override {
        Handler::Reset();
        EconomyFixture::TearDown();
    }

    // Models and service listened to.
    void Record() {
        transcript.ListenToModels();
        transcript.ListenToTakes();
    }

    MissionsTranscript transcript;
};

}  // namespace economytest
