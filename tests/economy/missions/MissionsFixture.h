#pragma once
// The daily missions service on the economy's world: helpers to lay out a saved day, to read the day back
// as ids and progress, and to write down what the models and the service announce. The service is reset
// after each test.
#include <memory>
#include <string>
#include <vector>

#include "economy/missions/BaseDailyMissionModel.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {

// One saved mission of a laid-out day.
struct SavedMission {
    int id;
    float current = 0;
    bool isTakedReward = false;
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

    // A saved day that ends in `hoursLeft` hours (in the past when negative).
    void LayOutDay(const std::vector<SavedMission>& missions, double hoursLeft = 12, int indexMainReward = 0,
                   bool mainTaken = false) {
        auto& day = P().dailyMissions;
        day.missions.clear();
        for (const auto& m : missions) day.missions.push_back({m.id, m.isTakedReward, m.current});
        day.mainMission.indexMainReward = indexMainReward;
        day.mainMission.isTakedReward = mainTaken;
        day.dateTimeEndToReset = framework::Add(serverClock->Now(), framework::TimeSpan::FromHours(hoursLeft));
    }

    static std::vector<int> SavedIds() {
        std::vector<int> ids;
        for (const auto& m : P().dailyMissions.missions) ids.push_back(m.id);
        return ids;
    }
    static std::vector<float> SavedCurrents() {
        std::vector<float> currents;
        for (const auto& m : P().dailyMissions.missions) currents.push_back(m.current);
        return currents;
    }
    static std::vector<int> ModelIds() {
        std::vector<int> ids;
        for (const auto& model : Handler::GetModels())
            ids.push_back(dynamic_cast<const economy::BaseDailyMissionModel&>(*model).Id());
        return ids;
    }
    static std::shared_ptr<economy::AbstractDailyMissionModel> Model(int id) {
        for (const auto& model : Handler::GetModels())
            if (dynamic_cast<const economy::BaseDailyMissionModel&>(*model).Id() == id) return model;
        return nullptr;
    }

    // Writes down every model's changes and completions ("7 changed 1", "7 completed"), and every take the
    // service relays ("taken 7", "taken main"), in the order they come.
    void Record() {
        for (const auto& model : Handler::GetModels()) {
            const int id = dynamic_cast<const economy::BaseDailyMissionModel&>(*model).Id();
            _subscriptions.emplace_back(model->OnChanged().Subscribe(
                [this, id](float current) { transcript.push_back(std::to_string(id) + " changed " + Num(current)); }));
            _subscriptions.emplace_back(model->OnCompleted().Subscribe(
                [this, id](economy::AbstractDailyMissionModel&) { transcript.push_back(std::to_string(id) + " completed"); }));
        }
        RecordTakes();
    }
    void RecordTakes() {
        _subscriptions.emplace_back(Handler::OnTakedReward().Subscribe([this](economy::AbstractDailyMissionModel& model) {
            const auto* base = dynamic_cast<const economy::BaseDailyMissionModel*>(&model);
            transcript.push_back(base ? "taken " + std::to_string(base->Id()) : std::string("taken main"));
        }));
    }
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }

    std::vector<std::string> transcript;

private:
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace economytest
