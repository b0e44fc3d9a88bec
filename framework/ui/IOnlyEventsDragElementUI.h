#pragma once
// The events of a drag element, for listeners that must not start or end the drag themselves.
#include "framework/utils/EventView.h"

namespace framework {

class IOnlyEventsDragElementUI {
public:
    virtual ~IOnlyEventsDragElementUI() = default;
    virtual EventView<> OnPointerDownEvent() = 0;
    virtual EventView<> OnPointerUpEvent() = 0;
    virtual EventView<> OnStartDragEvent() = 0;
    virtual EventView<> OnEndDragEvent() = 0;
    virtual EventView<> OnDraggingEvent() = 0;
};

}  // namespace framework
