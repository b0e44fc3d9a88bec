#pragma once
// The lobby's tutorial director, in the one part the lobby hub relies on for now: when the lobby has started
// and no lesson was started, it says so (onNoTutorial), and the hub then offers a pending level-up window.
// The lessons themselves come with the tutorial; StartLesson stands for one having started.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace lobby {

class LobbySceneTutorial : public engine::Behaviour {
public:
    // The lobby started and no lesson started.
    engine::EventView<> OnNoTutorial() { return engine::EventView<>(onNoTutorial); }

    // Listens to the hub's end of start (in place of an earlier one) for as long as this director lives.
    void Bind(engine::EventView<> lobbyStarted);
    // A lesson started: the lobby's start then brings no onNoTutorial.
    void StartLesson() { _isLessonStarted = true; }

private:
    void OnStartedLobbyController();

    engine::Event<> onNoTutorial;
    engine::ScopedSubscription _lobbyStarted;
    bool _isLessonStarted = false;
};

}  // namespace lobby
