#pragma once
// The app-rating dialog on a desktop: a log line and onShowRequested, for the game to show a message.
#include "engine/platform/IAppRatingDialog.h"

namespace engine {

class LocalAppRatingDialog : public IAppRatingDialog {
public:
    void Show() override;
};

}  // namespace engine
