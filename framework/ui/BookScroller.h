#pragma once
// Keeps a book on a designer-chosen page: whenever it is not scrolling and the book is elsewhere, it
// scrolls the book there. The static ScrollToPage is the one scroll of every book driver: it replaces the
// scroll running in the caller's slot with a tween of the book's position to the page.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "framework/ui/Book.h"

namespace framework {

class BookScroller : public engine::Behaviour {
public:
    void Configure(Book* book, int pageIndex, float duration = 0.5f) {
        _book = book;
        _pageIndex = pageIndex;
        _duration = duration;
    }

    bool Processing() const { return _processing; }

    static void ScrollToPage(engine::CoroutineHandle& handle, Book* book, int pageIndex, float duration,
                             std::function<void()> onComplete);
    void ScrollToPage(int pageIndex, float duration = 0);

    void Update() override;

private:
    bool _processing = false;
    engine::Ref<Book> _book;
    int _pageIndex = 0;
    float _duration = 0.5f;
    engine::CoroutineHandle _scroll;
};

}  // namespace framework
