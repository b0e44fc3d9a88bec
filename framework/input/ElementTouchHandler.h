#pragma once
// Sits on one UI element and reports pointer down and up on it, whether the pointer is over it, and whether
// the current touch lies inside its rectangle (on the root canvas, strictly inside: an edge is outside).
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace engine {
class RectTransform;
}

namespace framework {

class ElementTouchHandler : public engine::Behaviour,
                            public engine::IPointerEnterHandler,
                            public engine::IPointerExitHandler,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler {
public:
    // Named apart from the pointer handlers below.
    engine::EventView<> OnPointerDownEvent() { return engine::EventView<>(onPointerDown); }
    engine::EventView<> OnPointerUpEvent() { return engine::EventView<>(onPointerUp); }

    bool IsTouchOver() const { return _isTouchOver; }
    // The first finger (TouchHandler::CurrentCursorPos) lies strictly inside the element's rectangle.
    bool IsTouchInBounds();

    void OnPointerEnter(engine::PointerEventData& e) override;
    void OnPointerExit(engine::PointerEventData& e) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    // The element's own rectangle (its transform), or nullptr on an object without one.
    engine::RectTransform* Rect() const;

    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;
    bool _isTouchOver = false;
};

}  // namespace framework
