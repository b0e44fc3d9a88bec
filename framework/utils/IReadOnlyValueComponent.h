#pragma once
// What a reader of a bounded value may see (the computer player and the spell rating reading elixir):
// the current value, the upper bound, and the change events to listen to.
#include "framework/utils/EventView.h"

namespace framework {

class IReadOnlyValueComponent {
public:
    virtual ~IReadOnlyValueComponent() = default;
    virtual EventView<float> OnChangeCurrent() = 0;
    virtual EventView<float> OnChangeMax() = 0;
    virtual EventView<> OnCurrentIsOver() = 0;
    virtual float Current() const = 0;
    virtual float Max() const = 0;
};

}  // namespace framework
