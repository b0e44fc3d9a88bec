/*
 * Logs a request to show the rating dialog, then raises onShowRequested.
 */
#include "engine/platform/LocalAppRatingDialog.h"

#include "engine/core/Log.h"

namespace engine {

void LocalAppRatingDialog::Show() {
    Log::Message("App rating dialog requested");
    onShowRequested.Invoke();
}

}  // namespace engine
