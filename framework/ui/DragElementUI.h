#pragma once
// A UI element that follows the first finger while code has started its drag: each frame it moves to the
// finger's position on its root canvas and raises onDragging. It also reports the pointer going down and
// up on it; the drag itself is started and ended by code (a card's spell button starts it on a press).
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/IDragElementUI.h"
#include "framework/ui/IOnlyEventsDragElementUI.h"

namespace framework {

class DragElementUI : public engine::Behaviour,
                      public IOnlyEventsDragElementUI,
                      public IDragElementUI,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
public:
    engine::EventView<> OnPointerDownEvent() override { return engine::EventView<>(onPointerDown); }
    engine::EventView<> OnPointerUpEvent() override { return engine::EventView<>(onPointerUp); }
    engine::EventView<> OnStartDragEvent() override { return engine::EventView<>(onStartDrag); }
    engine::EventView<> OnEndDragEvent() override { return engine::EventView<>(onEndDrag); }
    engine::EventView<> OnDraggingEvent() override { return engine::EventView<>(onDragging); }

    bool IsDragging() const override { return _isDragging; }
    // IsDragging := true, raise onStartDrag, then find the root canvas above the element.
    void StartDrag() override;
    void EndDrag() override;

    void OnPointerDown(engine::PointerEventData&) override { onPointerDown.Invoke(); }
    void OnPointerUp(engine::PointerEventData&) override { onPointerUp.Invoke(); }
    void Update() override;

protected:
    void Awake() override;
    virtual void OnDragging();

private:
    engine::Event<> onPointerDown;
    engine::Event<> onPointerUp;
    engine::Event<> onStartDrag;
    engine::Event<> onEndDrag;
    engine::Event<> onDragging;
    bool _isDragging = false;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Canvas> _canvas;
};

}  // namespace framework
