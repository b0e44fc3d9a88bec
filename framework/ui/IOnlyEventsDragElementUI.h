#pragma once
// The events of a drag element, for listeners that must not start or end the drag themselves.
#include "engine/core/EventView.h"

namespace framework {

class IOnlyEventsDragElementUI {
public:
    virtual ~IOnlyEventsDragElementUI() = default;
    virtual engine::EventView<> OnPointerDownEvent() = 0;
    virtual engine::EventView<> OnPointerUpEvent() = 0;
    virtual engine::EventView<> OnStartDragEvent() = 0;
    virtual engine::EventView<> OnEndDragEvent() = 0;
    virtual engine::EventView<> OnDraggingEvent() = 0;
};

}  // namespace framework
