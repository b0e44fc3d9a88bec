#pragma once
// The services the lobby runs on, brought up as the start-up brings them up, without the network: the
// start-up's plugs, the saved sound volumes and language, and the background services in their order.
#include <memory>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "app/services/AppRatingMessage.h"
#include "app/services/AppReviewsHandler.h"
#include "app/flow/SceneLoader.h"
#include "app/startup/BackgroundServices.h"
#include "app/startup/Splash.h"
#include "app/startup/StartUpWiring.h"
#include "battle/level/BattleServices.h"
#include "battle/level/Logger.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "engine/platform/SettingsStore.h"
#include "framework/localization/Localizer.h"
#include "framework/services/GameServicesEndpoints.h"
#include "framework/services/InternetConectionChecker.h"
#include "framework/services/ServerClock.h"
#include "framework/services/ServerTime.h"
#include "framework/sound/SoundManager.h"
#include "progress/Progress.h"
#include "progress/SettingsSoundVolumes.h"

namespace scenetest {

inline void StartLobbyServices() {
    app::StartUpWiring::Install();
    framework::SoundManager::SetVolumes(std::make_shared<progress::SettingsSoundVolumes>());
    framework::SoundManager::Instance()->Init();
    framework::Localizer::Change(progress::Progress::Instance()->settings.language);
    app::BackgroundServices::RunAll();
}

inline void StopLobbyServices() { app::BackgroundServices::StopAll(); }

// Every service stopped, also those the quit leaves running, and those that keep state for a run forgotten:
// the next test starts as a fresh run.
inline void StopAndForgetServices() {
    StopLobbyServices();
    app::AppReviewsHandler::ResetForTests();
    app::AppRatingMessage::ResetForTests();
    economy::FortuneWheelHandler::Reset();
    economy::DailyMissionsHandler::Reset();
    ai::ComplexitySystem::Stop();
    ai::MMRSystem::Stop();
}

// Everything a run of the game keeps in static state, forgotten as a fresh process has it: the services
// stopped and forgotten, the start-up's hooks, the scene loader and the battle's slots, the texts, the
// clocks and the network's addresses, the saved progress and its store.
inline void ForgetTheRun() {
    StopAndForgetServices();
    app::Splash::ResetForTests();
    app::SceneLoader::ResetForTests();
    battle::BattleServices::Reset();
    battle::Logger::ResetForTests();
    framework::SoundManager::SetVolumes(nullptr);
    framework::Localizer::Reset();
    framework::ServerTime::Reset();
    framework::ServerClock::Reset();
    framework::InternetConectionChecker::SetURL({});
    framework::GameServicesEndpoints::Reset();
    progress::Progress::Forget();
    engine::SettingsStore::CloseDefault();
}

}  // namespace scenetest
