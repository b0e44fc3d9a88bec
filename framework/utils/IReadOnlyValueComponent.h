#pragma once
// What a reader of a bounded value may see (the computer player and the spell rating reading elixir):
// the current value, the upper bound, and the change events to listen to.
#include "engine/core/EventView.h"

namespace framework {

class IReadOnlyValueComponent {
public:
    virtual ~IReadOnlyValueComponent() = default;
    virtual engine::EventView<float> OnChangeCurrent() = 0;
    virtual engine::EventView<float> OnChangeMax() = 0;
    virtual engine::EventView<> OnCurrentIsOver() = 0;
    virtual float Current() const = 0;
    virtual float Max() const = 0;
};

}  // namespace framework
