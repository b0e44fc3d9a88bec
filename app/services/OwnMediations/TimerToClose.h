#pragma once
// The countdown over the overlay's close button: a ring that empties and the whole seconds left, counted
// on the unscaled clock (it runs on while the game's time scale is changed, a paused battle included). At
// zero its object goes away and the close button under it can be pressed.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace app::OwnMediations {

class TimerToClose : public engine::Behaviour {
public:
    // Seconds the countdown lasts unless the template sets another value.
    float TIME_TO_DISABLE = 5;

    void Configure(engine::Image* imageFilled, engine::Text* txtTimeLeft) {
        _imageFilled = imageFilled;
        _txtTimeLeft = txtTimeLeft;
    }
    // Activates the countdown's object and starts the countdown afresh.
    void Enable();
    // Stops the countdown and deactivates its object.
    void Disable();

private:
    engine::Coroutine Countdown();

    engine::Ref<engine::Image> _imageFilled;
    engine::Ref<engine::Text> _txtTimeLeft;
    engine::CoroutineHandle _countdown;
};

}  // namespace app::OwnMediations
