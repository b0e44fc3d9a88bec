/*
 * Runs the close countdown as a coroutine that redraws once a frame and ends by deactivating its
 * own object.
 */
#include "app/services/OwnMediations/TimerToClose.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace app::OwnMediations {

void TimerToClose::Enable() {
    gameObject()->SetActive(true);
    // An earlier countdown is stopped first, so that two never draw on the same ring.
    StopCoroutine(_countdown);
    _countdown = StartCoroutine(Countdown());
}

void TimerToClose::Disable() {
    StopCoroutine(_countdown);
    gameObject()->SetActive(false);
}

engine::Coroutine TimerToClose::Countdown() {
    float t = TIME_TO_DISABLE;
    while (t > 0) {
        _imageFilled->SetFillAmount(t / TIME_TO_DISABLE);
        // Rounded to the nearest second, not up: 4.6 shows 5, 4.4 shows 4, and the last half
        // second shows 0.
        _txtTimeLeft->SetText(std::to_string(static_cast<int>(std::nearbyint(t))));
        co_await engine::NextFrame();
        t -= engine::Time::unscaledDeltaTime();
    }
    Disable();
}

}  // namespace app::OwnMediations
