#pragma once
// Two fingers swiped down: both of the first two touches moved in this frame and each lies more than
// 100 pixels below where it touched down. Nothing is latched: every further frame in which both fingers
// move while still that far down raises it again. On the desktop, Ctrl+Shift with the left button makes the
// second finger (see engine::Input).
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "framework/input/AbstractFingersGuesture.h"

namespace framework {

class TwoFingersDownFingersGesture final : public AbstractFingersGuesture {
public:
    static constexpr float MIN_DISTANCE = 100;

    engine::EventView<Types> OnRecognized() override { return engine::EventView<Types>(onRecognized); }
    Types Type() const override { return Types::TwoFingersDown; }
    void Check() override;

private:
    engine::Event<Types> onRecognized;
    engine::Vector2 _firstFingerStartPos;
    engine::Vector2 _secondFingerStartPos;
};

}  // namespace framework
