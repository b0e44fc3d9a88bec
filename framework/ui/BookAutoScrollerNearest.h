#pragma once
// Snaps a half-turned page to the nearer side when the finger is lifted (the designer wires Check to the
// touch scroller's stop event): back to the current page below _minMaxMiddle, on to the next one above.
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "framework/ui/Book.h"

namespace framework {

class BookAutoScrollerNearest : public engine::Behaviour {
public:
    static constexpr float SCROLL_TIME = 0.2f;

    void Configure(Book* book, float minMaxMiddle = 0.5f) {
        _book = book;
        _minMaxMiddle = minMaxMiddle;
    }
    void Check();

private:
    engine::Ref<Book> _book;
    float _minMaxMiddle = 0.5f;
    engine::CoroutineHandle _scroll;
};

}  // namespace framework
