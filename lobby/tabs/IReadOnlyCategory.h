#pragma once
// What readers of a set of lobby tabs may see of it (the lobby tutorial): the tab clicks, the switches under
// way and done, and the tab shown last. Only the owner of the tab controller switches it.
#include "engine/core/EventView.h"

namespace lobby {

template <class TCategories>
class IReadOnlyCategory {
public:
    virtual ~IReadOnlyCategory() = default;

    // A tab button was clicked, or a click was simulated; nothing is switched by it.
    virtual engine::EventView<TCategories> OnClick() = 0;
    // A switch to the tab is under way: its panel is shown already, Current still names the previous tab.
    virtual engine::EventView<TCategories> OnChanging() = 0;
    // The switch to the tab is complete.
    virtual engine::EventView<TCategories> OnChanged() = 0;
    // The tab shown last; the enum's zero value until the first switch.
    virtual TCategories Current() const = 0;
};

}  // namespace lobby
