#pragma once
// The app-rating dialog of the platform (on this desktop build, the engine's stand-in, which asks the game
// to show its own message).
#include "framework/services/IStoreReview.h"

namespace framework {

class AndroidStoreReview final : public IStoreReview {
public:
    void Show() override;
};

}  // namespace framework
