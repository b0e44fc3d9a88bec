/*
 * Tweens a book's position to the start of a page. Update starts a scroll when the book is
 * elsewhere, and _processing then holds Update back until the tween's completion callback clears
 * it.
 */
#include "framework/ui/BookScroller.h"

#include "framework/utils/LerpCoroutineUtility.h"

namespace framework {

void BookScroller::ScrollToPage(engine::CoroutineHandle& handle, Book* book, int pageIndex, float duration,
                                std::function<void()> onComplete) {
    // Without this stop the old tween and the new one would both move the book.
    LerpCoroutineUtility::StopCoroutine(handle);
    // With 4 pages, page 2 is at 0.25 * 2 = 0.5, and index 4, one past the last page, is at 1.
    const float target = book->InterpolatePerPage() * static_cast<float>(pageIndex);
    engine::Ref<Book> bookRef(book);
    handle = LerpCoroutineUtility::LerpCor(
        book, book->CurrentInterpolate(), target, duration,
        [bookRef](float v) {
            if (auto* b = bookRef.TryGet()) b->Interpolate(v);
        },
        std::move(onComplete));
}

void BookScroller::ScrollToPage(int pageIndex, float duration) {
    _processing = true;
    engine::Ref<BookScroller> self(this);
    ScrollToPage(_scroll, _book.Get(), pageIndex, duration, [self] {
        if (auto* s = self.TryGet()) s->_processing = false;
    });
}

void BookScroller::Update() {
    if (_processing) return;
    auto* book = _book.TryGet();
    // This is the same product as the scroll's target, so a book left exactly on that target
    // compares equal and no new scroll starts.
    if (book && book->CurrentInterpolate() != book->InterpolatePerPage() * static_cast<float>(_pageIndex))
        ScrollToPage(_pageIndex, _duration);
}

}  // namespace framework
