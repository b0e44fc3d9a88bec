#pragma once
// Turns one page of a book under the finger: from a press on its touch area, a drag of _minValueDrag
// pixels (negative: to the left) turns the book by one page forwards (Left) or backwards (Right), shaped by
// an easing curve; lifting the finger raises onStopDragging.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/input/ElementTouchHandler.h"
#include "framework/ui/Book.h"
#include "framework/utils/IInterpolate01.h"

namespace framework {

class BookTouchScroller : public engine::Behaviour {
public:
    enum class ScrollDirection {
        Left = 0,   // turns forwards
        Right = 1,  // turns backwards
    };
    ENGINE_ENUM_IN_CLASS(ScrollDirection, "BookTouchScroller.ScrollDirection", Left, Right)

    // Raised when the finger is lifted (the designer's event).
    engine::EventView<> OnStopDragging() { return engine::EventView<>(onStopDragging); }

    void Configure(Book* book, ScrollDirection direction, ElementTouchHandler* touchArea,
                   float minValueDrag = -1000) {
        _book = book;
        _direction = direction;
        _elementTouchHandler = touchArea;
        _minValueDrag = minValueDrag;
    }
    bool IsDragging() const { return _isDragging; }

    void Awake() override;
    void Update() override;

private:
    void OnPointerDown();
    void OnPointerUp();

    engine::Event<> onStopDragging;
    engine::Ref<Book> _book;
    ScrollDirection _direction = ScrollDirection::Left;
    engine::Ref<ElementTouchHandler> _elementTouchHandler;
    float _minValueDrag = -1000;
    int _currentPageInterpolateIndex = 0;
    engine::Vector2 _startTouchPosition;
    bool _isDragging = false;
    std::unique_ptr<IInterpolate01> _interpolate01;
    float _startInterpolate = 0;
    float _endInterpolate = 0;
};

}  // namespace framework
