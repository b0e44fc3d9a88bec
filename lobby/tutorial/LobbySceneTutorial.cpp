/*
 * Relays the lobby's start as onNoTutorial, reading the lesson flag only then, so StartLesson may
 * follow Bind.
 */
#include "lobby/tutorial/LobbySceneTutorial.h"

namespace lobby {

void LobbySceneTutorial::Bind(engine::EventView<> lobbyStarted) {
    _lobbyStarted = lobbyStarted.Subscribe([this] { OnStartedLobbyController(); });
}

void LobbySceneTutorial::OnStartedLobbyController() {
    if (!_isLessonStarted) onNoTutorial.Invoke();
}

}  // namespace lobby
