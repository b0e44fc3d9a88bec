/*
 * Hands the request straight to the platform's rating service.
 */
#include "framework/services/AndroidStoreReview.h"

#include "engine/platform/PlatformServices.h"

namespace framework {

void AndroidStoreReview::Show() { engine::PlatformServices::appRating().Show(); }

}  // namespace framework
