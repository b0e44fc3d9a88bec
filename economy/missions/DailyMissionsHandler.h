#pragma once
// The daily missions service. Once a day by the server clock it draws five new missions from the pool and
// a new main reward, stores them in the saved day and builds one model and one listener per mission; each
// listener adds 1 to its mission at its game event (the launch, a chest opening, a battle's end). It relays
// every taken reward to the lobby and tells the missions panel when a new day is drawn. The start-up runs
// it (stopping it first when it runs) and the quit stops it.
//
// - A taken reward is granted by the one reward grant (SetRewardGrant), inside TakeReward and before any
//   listener hears of the take: the grant alone decides whether the reward is taken, so a listener that
//   fails afterwards (a panel refresh) can neither take the reward back nor let it be taken twice.
//
// - A day lasts 24 hours from its draw; a fresh save's day is drawn inside the first Run.
// - A day that cannot be drawn (a pool of fewer than 5 missions, a main reward card the map lacks) changes
//   nothing: the saved day and its listeners stay as they were, and the refusal is logged once until a
//   day is drawn or the service runs again.
// - The models read the saved day at every use, so they follow a load or a reset of the progress.
#include <functional>
#include <memory>
#include <vector>

#include "economy/missions/AbstractDailyMissionModel.h"
#include "economy/missions/handlers/AbstractHandler.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/utils/Sequence.h"
#include "framework/utils/TimeSpan.h"
#include "progress/sections/DailyMissions.h"

namespace economy {

class MainDailyMissionModel;

class DailyMissionsHandler {
public:
    static constexpr int DELAY_MILLISECONDS = 100;
    static constexpr int MISSIONS_PER_DAY = 5;

    // One mission of the day.
    struct Data {
        std::shared_ptr<AbstractDailyMissionModel> model;
        std::unique_ptr<AbstractHandler> handler;
    };

    // Grants the reward of a model being taken: enters the whole reward, or throws having entered nothing.
    using RewardGrant = std::function<void(AbstractDailyMissionModel&)>;

    DailyMissionsHandler() = delete;

    static bool IsRunning();
    // Loads the saved day, starts the listeners of the missions not completed, relays their takes and
    // begins the loop, whose first pass (drawing a due day) runs before Run returns. A second Run throws
    // "DailyMissionsHandler IsRunning == true"; without a server clock Run throws and listens to nothing.
    static void Run();
    // Ends the loop and every listener. Nothing when stopped.
    static void Stop();

    // The day's models in saved order, without the main mission; walked anew each time.
    static framework::Sequence<std::shared_ptr<AbstractDailyMissionModel>> GetModels();
    // The main mission, made on first use and kept for the run.
    static AbstractDailyMissionModel& MainDailyMissionModel();
    // The saved day's end minus the server clock's now.
    static framework::TimeSpan TimeLeftToReset();
    // How many missions of the day (not the main one) are completed.
    static int CompletedCount();
    static progress::DailyMissions& ProgressDailyMissions();

    // Raised after a new day was drawn.
    static engine::EventView<> OnNewDay();
    // Raised with the model whose reward (a mission's or the main one's) was taken and granted.
    static engine::EventView<AbstractDailyMissionModel&> OnTakedReward();
    // Puts the grant of every taken reward in place (the lobby's, which opens a chest at once). An empty
    // grant puts back the default one, which enters GetRewardModel() of the model into the saved progress
    // as one step (progress::EnrollToProgress of a list: its listeners hear it once it is in).
    static void SetRewardGrant(RewardGrant grant);

    // Stops the service and forgets the day's models, the main mission, the reward grant and every listener
    // of its events: the state of a fresh run (tests).
    static void Reset();

private:
    friend class AbstractDailyMissionModel;

    // The grant step of TakeReward.
    static void GrantReward(AbstractDailyMissionModel& model);
    struct Shared;
    static Shared& State();

    static void Pass();
    static void NewDay();
    // Models and listeners of the saved day, the listeners of the missions not completed started, the
    // relay subscribed.
    static void LoadDay();
    static void StopAllMissions();
    static void SubscribeRelay();
    static void UnsubscribeRelay();
};

}  // namespace economy
