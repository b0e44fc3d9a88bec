#pragma once
// The news that the game has launched: the start-up raises it once, at its end, just before its first scene
// switch; the daily mission that counts launches listens to it. It lives below the start-up so that the
// services that listen need not know the splash.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace framework {

class GameLaunch {
public:
    GameLaunch() = delete;

    static engine::EventView<> OnLaunchGame() { return engine::EventView<>(onLaunchGame); }
    // Raised by the start-up once per run of its sequence.
    static void RaiseLaunchGame() { onLaunchGame.Invoke(); }

private:
    static inline engine::Event<> onLaunchGame;
};

}  // namespace framework
