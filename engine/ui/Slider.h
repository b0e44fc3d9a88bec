#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider, or from code.
// onValueChanged is raised whenever the value changes, also when code sets it (SetValueWithoutNotify
// does not raise it). The fill rectangle stretches from the start to the value and the handle sits at it.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    EventView<float> OnValueChanged() { return EventView<float>(onValueChanged); }

    float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float minValue() const { return _min; }
    float maxValue() const { return _max; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return _direction; }
    void SetDirection(Direction d) {
        _direction = d;
        UpdateVisuals();
    }
    float normalizedValue() const;
    void SetNormalizedValue(float t);
    RectTransform* fillRect() const { return _fill.TryGet(); }
    void SetFillRect(RectTransform* r) {
        _fill = r;
        UpdateVisuals();
    }
    RectTransform* handleRect() const { return _handle.TryGet(); }
    void SetHandleRect(RectTransform* r) {
        _handle = r;
        UpdateVisuals();
    }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

private:
    Event<float> onValueChanged;
    float Clean(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 screen);

    float _min = 0, _max = 1, _value = 0;
    bool _wholeNumbers = false;
    Direction _direction = Direction::LeftToRight;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

}  // namespace engine
