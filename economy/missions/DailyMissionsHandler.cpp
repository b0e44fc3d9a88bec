/*
 * Turns the saved day into live models and handlers, held in one shared state. Run builds them
 * through LoadDay, then the loop calls Pass about every 100 ms, and Pass calls NewDay once the
 * day's end has come. NewDay rewrites the saved records and goes through LoadDay again. Handlers
 * count into their models, and a model's taken reward reaches outside listeners through the relay
 * subscriptions. LoadDay only adds relays, so its callers drop the old ones with UnsubscribeRelay
 * first.
 */
#include "economy/missions/DailyMissionsHandler.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "data/economy/DailyMissionsConfig.h"
#include "economy/missions/BaseDailyMissionModel.h"
#include "economy/missions/MainDailyMissionModel.h"
#include "economy/missions/handlers/DailyMissionHandlersFactory.h"
#include "economy/timed/ClockJump.h"
#include "engine/core/Log.h"
#include "framework/services/BackgroundLoop.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/CustomExtensions.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"
#include "progress/ProgressRewards.h"

namespace economy {

// The service's whole state. The relays are declared after datas and mainModel, so they are
// destroyed before the models they subscribe to.
struct DailyMissionsHandler::Shared {
    framework::BackgroundLoop loop{"DailyMissionsHandler", DELAY_MILLISECONDS};
    std::vector<Data> datas;
    std::unique_ptr<economy::MainDailyMissionModel> mainModel;
    std::vector<engine::ScopedSubscription> relays;
    engine::Event<> onNewDay;
    engine::Event<AbstractDailyMissionModel&> onTakedReward;
    RewardGrant rewardGrant;  // empty: the default grant
    bool isNewDayRefusalLogged = false;
};

// Built at first use, so static objects elsewhere cannot reach it before it exists.
DailyMissionsHandler::Shared& DailyMissionsHandler::State() {
    static Shared shared;
    return shared;
}

engine::EventView<> DailyMissionsHandler::OnNewDay() { return engine::EventView<>(State().onNewDay); }

engine::EventView<AbstractDailyMissionModel&> DailyMissionsHandler::OnTakedReward() {
    return engine::EventView<AbstractDailyMissionModel&>(State().onTakedReward);
}

void DailyMissionsHandler::SetRewardGrant(RewardGrant grant) { State().rewardGrant = std::move(grant); }

void DailyMissionsHandler::GrantReward(AbstractDailyMissionModel& model) {
    // A grant that throws passes its exception to the caller; the default entry is not tried in
    // its place.
    if (const RewardGrant& grant = State().rewardGrant) {
        grant(model);
        return;
    }
    const BaseRewardModel reward = model.GetRewardModel();
    auto* progress = progress::Progress::Instance();
    // Throws rather than returns, so a take cannot pass as granted when nothing was entered.
    if (!progress) throw std::logic_error("DailyMissionsHandler: the saved progress is gone");
    progress::EnrollToProgress(*progress, {{reward.rewardType, reward.quantity}});
}

bool DailyMissionsHandler::IsRunning() { return State().loop.IsRunning(); }

void DailyMissionsHandler::Run() {
    auto& s = State();
    // Tested before anything is touched, so a second Run leaves the running day's relays and
    // handlers as they are.
    if (s.loop.IsRunning()) throw std::logic_error("DailyMissionsHandler IsRunning == true");
    // Stop leaves the relays subscribed. Without this, a Run after a Stop would subscribe the kept
    // main model again and relay each of its takes twice.
    UnsubscribeRelay();
    LoadDay();
    s.isNewDayRefusalLogged = false;
    try {
        s.loop.Run(&Pass);
    } catch (...) {
        // LoadDay has already started handlers and subscribed relays, so a loop that fails to
        // start has to undo both.
        StopAllMissions();
        UnsubscribeRelay();
        throw;
    }
}

void DailyMissionsHandler::Stop() {
    auto& s = State();
    // The loop ends first, so that no later pass can draw a day and start handlers again.
    s.loop.Stop();
    StopAllMissions();
}

framework::Sequence<std::shared_ptr<AbstractDailyMissionModel>> DailyMissionsHandler::GetModels() {
    using Models = framework::Sequence<std::shared_ptr<AbstractDailyMissionModel>>;
    return Models([] {
        // Each walk has its own index and tests it against the current list, so a list replaced
        // midway is not read past its end. The pointer is handed out as a copy, which keeps a
        // model alive after its day is gone.
        return Models::Next([i = std::size_t{0}]() mutable -> std::optional<std::shared_ptr<AbstractDailyMissionModel>> {
            const auto& datas = State().datas;
            if (i >= datas.size()) return std::nullopt;
            return datas[i++].model;
        });
    });
}

AbstractDailyMissionModel& DailyMissionsHandler::MainDailyMissionModel() {
    auto& s = State();
    if (!s.mainModel) s.mainModel = std::make_unique<economy::MainDailyMissionModel>();
    return *s.mainModel;
}

framework::TimeSpan DailyMissionsHandler::TimeLeftToReset() {
    return framework::Difference(framework::ServerClock::Now(), ProgressDailyMissions().dateTimeEndToReset);
}

int DailyMissionsHandler::CompletedCount() {
    int count = 0;
    for (const auto& data : State().datas)
        if (data.model->IsCompleted()) ++count;
    return count;
}

progress::DailyMissions& DailyMissionsHandler::ProgressDailyMissions() {
    auto* progress = progress::Progress::Instance();
    if (!progress) throw std::logic_error("DailyMissionsHandler: the saved progress is gone");
    return progress->dailyMissions;
}

void DailyMissionsHandler::Reset() {
    auto& s = State();
    // Stop comes before datas is cleared because it reaches the handlers through that list.
    Stop();
    UnsubscribeRelay();
    s.datas.clear();
    s.mainModel.reset();
    s.onNewDay.Clear();
    s.onTakedReward.Clear();
    s.rewardGrant = nullptr;
    s.isNewDayRefusalLogged = false;
}

void DailyMissionsHandler::Pass() {
    // Must precede the time test: an end saved 30 hours ahead is first brought back to 24 hours
    // from now, so a clock jump cannot stretch the day.
    ClockJump::BringBackWithinPeriod(ProgressDailyMissions().dateTimeEndToReset, framework::ServerClock::Now(),
                                     framework::TimeSpan::FromDays(1), "DailyMissionsHandler: the next day");
    if (framework::GameFuncs::IsTimeUp(TimeLeftToReset())) NewDay();
}

void DailyMissionsHandler::NewDay() {
    auto& s = State();
    auto& saved = ProgressDailyMissions();
    const auto& pool = data::DailyMissionsConfig::Instance();
    // Everything that can refuse the day comes first, so that a refused day changes nothing.
    int indexMainReward = -1;
    std::vector<int> ids;
    try {
        const auto mainReward = pool.DropMainReward();
        indexMainReward = pool.GetIndexMainReward(mainReward.first);
        // A negative index means the drawn reward has no entry in the map; storing it would make
        // the main model's GetRewardModel throw later.
        if (indexMainReward < 0)
            throw std::out_of_range("the main reward " + mainReward.first.ToString() + " is not in the main reward map");
        std::vector<int> poolIds;
        for (const auto& mission : pool.Missions()) poolIds.push_back(mission.Id());
        ids = framework::CustomExtensions::RandomUnique(poolIds, MISSIONS_PER_DAY);
    } catch (const std::exception& e) {
        if (!s.isNewDayRefusalLogged)
            engine::Log::Error(std::string("DailyMissionsHandler: no new day is drawn, the saved day is kept: ") + e.what());
        s.isNewDayRefusalLogged = true;
        // The day's end is not moved, so the time stays up and the next pass tries again. The flag
        // holds these repeated tries to one log line.
        return;
    }
    s.isNewDayRefusalLogged = false;
    saved.mainMission.isTakedReward = false;
    saved.mainMission.indexMainReward = indexMainReward;
    saved.dateTimeEndToReset = framework::Add(framework::ServerClock::Now(), framework::TimeSpan::FromDays(1));
    // Relays go before LoadDay adds new ones, and the old handlers stop before the records behind
    // their models are cleared.
    UnsubscribeRelay();
    StopAllMissions();
    saved.missions.clear();
    for (int id : ids) {
        progress::DailyMissions::Mission record;
        record.id = id;
        saved.missions.push_back(record);
    }
    LoadDay();
    // Raised last, so listeners already find the new models, reward and end time.
    s.onNewDay.Invoke();
}

void DailyMissionsHandler::LoadDay() {
    auto& s = State();
    // Destroys the previous handlers too, and with them their subscriptions.
    s.datas.clear();
    for (const auto& record : ProgressDailyMissions().missions) {
        std::shared_ptr<AbstractDailyMissionModel> model;
        try {
            model = std::make_shared<BaseDailyMissionModel>(record.id);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("DailyMissionsHandler: a saved mission is left out: ") + e.what());
            // One record that cannot be built costs only its own mission; the others still load.
            continue;
        }
        auto handler = DailyMissionHandlersFactory::Create(model->MissionType());
        // Init gets its copy of the pointer before the next line moves it away; handler and list
        // then share one model.
        handler->Init(model);
        s.datas.push_back({std::move(model), std::move(handler)});
    }
    // Handlers start only once the whole list is built. A completed mission keeps an idle handler,
    // on which Stop does nothing.
    for (auto& data : s.datas)
        if (!data.model->IsCompleted()) data.handler->Run();
    SubscribeRelay();
}

void DailyMissionsHandler::StopAllMissions() {
    for (auto& data : State().datas) data.handler->Stop();
}

// Adds one relay for the main model and one per loaded mission, so six for a full day of five. The
// relay captures nothing and looks up the event when called.
void DailyMissionsHandler::SubscribeRelay() {
    auto& s = State();
    auto relay = [](AbstractDailyMissionModel& model) { State().onTakedReward.Invoke(model); };
    s.relays.emplace_back(MainDailyMissionModel().OnTakedReward().Subscribe(relay));
    for (auto& data : s.datas) s.relays.emplace_back(data.model->OnTakedReward().Subscribe(relay));
}

void DailyMissionsHandler::UnsubscribeRelay() { State().relays.clear(); }

}  // namespace economy
