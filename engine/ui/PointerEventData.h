#pragma once
// What a pointer event handler is told: where the pointer is and where it was pressed, and which objects
// took the press and the drag. The handler interfaces below are what UI behaviours implement to receive
// pointer events; the EventSystem finds them on the hit object or the nearest parent that has them.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

struct PointerEventData {
    int pointerId = 0;      // the finger (0: the first finger, the mouse)
    Vector2 position;       // screen pixels, origin bottom-left; at pointer-up the release point
    Vector2 delta;          // movement since the last event of this pointer
    Vector2 pressPosition;  // where the pointer went down
    Ref<GameObject> pointerCurrentRaycast;  // the object under the pointer now
    Ref<GameObject> pointerEnter;           // the object the pointer is over
    Ref<GameObject> pointerPress;           // the object that took the press (pointer-down or click handler)
    Ref<GameObject> rawPointerPress;        // the object hit at the press
    Ref<GameObject> pointerDrag;            // the object that takes the drag
    std::vector<Ref<GameObject>> hovered;   // the objects the pointer is inside, deepest first
    bool dragging = false;
    bool eligibleForClick = false;
    bool useDragThreshold = true;  // an IInitializePotentialDragHandler may clear it to drag at once
    int clickCount = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
// Selection follows presses: the pressed object (or its nearest parent) with a select handler becomes
// the selected object; pressing anything else deselects it.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() = 0;
};
class IDeselectHandler {
public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
