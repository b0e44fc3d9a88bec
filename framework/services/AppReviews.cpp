#include "framework/services/AppReviews.h"

#include <exception>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/services/AndroidStoreReview.h"

namespace framework {

void AppReviews::Show() {
    // A dialog that fails is the platform's affair: it is logged, and the game goes on (the next Show asks
    // the platform again).
    try {
        static const std::unique_ptr<IStoreReview> storeReview = std::make_unique<AndroidStoreReview>();
        storeReview->Show();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("AppReviews: the rating dialog failed: ") + e.what());
    } catch (...) {
        engine::Log::Error("AppReviews: the rating dialog failed");
    }
}

}  // namespace framework
