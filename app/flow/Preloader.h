#pragma once
// The behaviour of the waiting scene that stands between two scenes: when its scene starts it waits a fixed
// time of game time (the wait pauses with the game) and then loads the scene stored as the preloader's target
// (SceneLoader::PreloaderTargetSceneLoad). The wait is this behaviour's own, so a preloader that is gone
// loads nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace app {

class Preloader : public engine::Behaviour {
public:
    static constexpr float DEFAULT_TIME = 4;

    // Designer data: the length of the wait, in seconds.
    void SetTime(float seconds) { _time = seconds; }
    float Time() const { return _time; }

protected:
    void Start() override;

private:
    engine::Coroutine Wait();

    float _time = DEFAULT_TIME;
};

}  // namespace app
