#pragma once
// A scroll view: a content rectangle moved inside a viewport by dragging (no inertia, no elastic
// overshoot: the content never leaves the viewport's edges) or by the normalised positions, 0 at the
// left/bottom end and 1 at the right/top end. The viewport (the scroll view itself when none is set)
// clips the content: a RectMask2D is added to it when it has none.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    // Raised with the normalised position after a change.
    EventView<Vector2> OnValueChanged() { return EventView<Vector2>(onValueChanged); }

    RectTransform* content() const { return _content.TryGet(); }
    void SetContent(RectTransform* c) { _content = c; }
    RectTransform* viewport() const;
    void SetViewport(RectTransform* v);
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool v) { _horizontal = v; }
    bool vertical() const { return _vertical; }
    void SetVertical(bool v) { _vertical = v; }

    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float t) { SetNormalized(0, t); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float t) { SetNormalized(1, t); }
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    bool isDragging() const { return _dragging; }

    void Awake() override;
    // A drag cut short by hiding the view gets no end-of-drag: it ends here.
    void OnDisable() override { _dragging = false; }
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

private:
    Event<Vector2> onValueChanged;
    Rect ContentBounds() const;  // in the viewport's local space
    void SetNormalized(int axis, float t);
    void MoveContent(Vector2 viewportDelta);
    void Clamp();

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
};

}  // namespace engine
