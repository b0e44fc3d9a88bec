#pragma once
// One multi-finger gesture that FingersGestures checks once per frame while it runs; a recognised gesture
// is announced through onRecognized with its type.
#include "engine/core/Enum.h"
#include "engine/core/EventView.h"

namespace framework {

class AbstractFingersGuesture {
public:
    enum class Types {
        TwoFingersDown = 0,  // two fingers on the screen, both moved down by more than 100 px from their touch-down
    };
    ENGINE_ENUM_IN_CLASS(Types, "AbstractFingersGuesture.Types", TwoFingersDown)

    virtual ~AbstractFingersGuesture() = default;
    virtual engine::EventView<Types> OnRecognized() = 0;
    virtual Types Type() const = 0;
    // Looks at this frame's touches.
    virtual void Check() = 0;
};

}  // namespace framework
