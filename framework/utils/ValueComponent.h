#pragma once
// A float kept between a lower and an upper bound, with an event for every change: a card's HP and mana,
// a team's elixir, the difficulty value and the rating.
//
// Events, in order: Current = v raises onChangeCurrent (every time, changed or not), then onCurrentIsOver
// when the stored value is exactly 0; Increase/Decrease add onIncrease/onDecrease(amount) last; a bound
// that moves the value raises the value's events first and its own event last.
// Bounds are checked where they are set: Min above Max, Max below Min and a negative Max are refused with
// an exception and change nothing, so every assignment of Current finds consistent bounds.
#include "engine/core/Event.h"
#include "framework/utils/IReadOnlyValueComponent.h"

namespace framework {

class ValueComponent : public IReadOnlyValueComponent {
public:
    // Bounds 0 and 0, value 0.
    ValueComponent() = default;
    // Upper bound 0: a min above 0 is refused.
    explicit ValueComponent(float min);
    // The value starts at 0 (a lower bound above 0 lifts it at the first assignment).
    ValueComponent(float min, float max);

    float Current() const override { return _current; }
    void SetCurrent(float value);
    float Min() const { return _min; }
    void SetMin(float value);
    float Max() const override { return _max; }
    void SetMax(float value);

    // Current = min(value + amount, Max), then onIncrease(amount).
    void Increase(float amount);
    // Current = 0 when the value is below amount, else value - amount (clamped into the bounds), then
    // onDecrease(amount).
    void Decrease(float amount);

    engine::EventView<float> OnChangeCurrent() override { return engine::EventView<float>(onChangeCurrent); }
    engine::EventView<float> OnChangeMax() override { return engine::EventView<float>(onChangeMax); }
    engine::EventView<> OnCurrentIsOver() override { return engine::EventView<>(onCurrentIsOver); }
    engine::EventView<float> OnChangeMin() { return engine::EventView<float>(onChangeMin); }
    engine::EventView<float> OnIncrease() { return engine::EventView<float>(onIncrease); }
    engine::EventView<float> OnDecrease() { return engine::EventView<float>(onDecrease); }

private:
    engine::Event<float> onChangeCurrent;
    engine::Event<float> onChangeMin;
    engine::Event<float> onChangeMax;
    engine::Event<float> onIncrease;
    engine::Event<float> onDecrease;
    engine::Event<> onCurrentIsOver;
    float _current = 0;
    float _min = 0;
    float _max = 0;
};

}  // namespace framework
