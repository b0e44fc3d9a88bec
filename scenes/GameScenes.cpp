/*
 * Gathers the Register calls of the scenes and of the templates they share into one call; a new
 * scene or template becomes known to the game through one more call here.
 */
#include "scenes/GameScenes.h"

#include "framework/sound/SoundManagerTemplate.h"
#include "scenes/battle/BattleLevelScenes.h"
#include "scenes/flow/WaitingScenes.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/services/AppRatingMessageTemplate.h"
#include "scenes/services/CustomMediationsTemplate.h"
#include "scenes/startup/SplashScene.h"

namespace scenes {

void GameScenes::Register() {
    framework::SoundManagerTemplate::Register();
    SplashScene::Register();
    WaitingScenes::Register();
    BattleLevelScenes::Register();
    LobbyScene::Register();
    AppRatingMessageTemplate::Register();
    CustomMediationsTemplate::Register();
}

}  // namespace scenes
