/*
 * Compares the current page's own progress with the threshold and scrolls to where that page
 * starts or, from the threshold upwards, to where the next begins.
 */
#include "framework/ui/BookAutoScrollerNearest.h"

#include "framework/ui/BookScroller.h"

namespace framework {

void BookAutoScrollerNearest::Check() {
    Book* book = _book.Get();
    const int index = book->CurrentPageIndex();
    const float v = book->GetCurrentPage()->CurrentInterpolate();
    BookScroller::ScrollToPage(_scroll, book, v < _minMaxMiddle ? index : index + 1, SCROLL_TIME, {});
}

}  // namespace framework
