#pragma once
// The platform's app-rating dialog. Where there is no native dialog, the implementation raises
// onShowRequested so that the game can show its own message instead.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace engine {

class IAppRatingDialog {
public:
    virtual ~IAppRatingDialog() = default;
    virtual void Show() = 0;
    EventView<> OnShowRequested() { return EventView<>(onShowRequested); }

protected:
    Event<> onShowRequested;
};

}  // namespace engine
