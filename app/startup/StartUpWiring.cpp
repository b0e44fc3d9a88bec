/*
 * Fills the function slots that the battle code calls without knowing the app layer, then lets
 * three other modules install their own. A scene name from the battle passes through a slot to
 * LoadByName, which resolves it and calls the chosen loader.
 */
#include "app/startup/StartUpWiring.h"

#include <memory>
#include <string>

#include "app/flow/SceneLoader.h"
#include "app/flow/WaiterToDisconectInternetConectionChecker.h"
#include "app/services/AppRatingMessage.h"
#include "app/services/OwnMediations/OwnMediationCore.h"
#include "battle/level/BattleServices.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/shop/OfferGrants.h"
#include "framework/utils/CustomDebug.h"
#include "lobby/chests/ChestsController.h"

namespace app {

namespace {
// The battle and the lobby name the scene they switch to; every switch still goes through the loader.
void LoadByName(const std::string& name, void (*load)(SceneLoader::Scenes)) {
    // An unknown name is logged and no switch takes place, so the current scene stays.
    if (const auto scene = SceneLoader::FindByName(name)) {
        load(*scene);
        return;
    }
    framework::CustomDebug::LogError("No scene named " + name + " to switch to");
}
}  // namespace

void StartUpWiring::PlugSceneSwitches() {
    using battle::BattleServices;
    // Both slots share the lookup and differ only in the loader function handed over.
    BattleServices::loadScene = [](const std::string& name) { LoadByName(name, &SceneLoader::LoadScene); };
    BattleServices::loadSceneWithPreloader = [](const std::string& name) {
        LoadByName(name, &SceneLoader::LoadSceneWithPreloader);
    };
}

void StartUpWiring::Install() {
    using battle::BattleServices;
    PlugSceneSwitches();
    // Each call builds a new watcher, owned by the caller through the unique_ptr.
    BattleServices::makeConnectionWatcher = [](int millisecondsToCheck) -> std::unique_ptr<battle::IConnectionWatcher> {
        return std::make_unique<WaiterToDisconectInternetConectionChecker>(millisecondsToCheck);
    };
    BattleServices::isExistFreeSlots = [] { return lobby::ChestsController::IsExistFreeSlots(); };
    BattleServices::showRandomMediation = [] { OwnMediations::OwnMediationCore::Instance()->ShowRandomMediation(); };
    economy::ChestsHandler::Install();
    economy::OfferGrants::Install();
    AppRatingMessage::Install();
}

}  // namespace app
