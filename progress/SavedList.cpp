/*
 * Keeps the dropped-item count, one per thread, starting at zero.
 */
#include "progress/SavedList.h"

namespace progress::detail {

// Returned by reference so that callers can raise and reset it.
int& DroppedListItems() {
    thread_local int count = 0;
    return count;
}

}  // namespace progress::detail
