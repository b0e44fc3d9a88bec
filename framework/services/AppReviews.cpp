#include "framework/services/AppReviews.h"

#include <memory>

#include "framework/services/AndroidStoreReview.h"

namespace framework {

void AppReviews::Show() {
    static const std::unique_ptr<IStoreReview> storeReview = std::make_unique<AndroidStoreReview>();
    storeReview->Show();
}

}  // namespace framework
