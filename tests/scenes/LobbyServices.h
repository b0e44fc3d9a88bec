#pragma once
// The services the lobby runs on, brought up as the start-up brings them up, without the network: the
// start-up's plugs, the saved sound volumes and language, and the background services in their order.
#include <memory>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "app/services/AppRatingMessage.h"
#include "app/services/AppReviewsHandler.h"
#include "app/startup/BackgroundServices.h"
#include "app/startup/StartUpWiring.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "framework/localization/Localizer.h"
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

}  // namespace scenetest
