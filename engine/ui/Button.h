#pragma once
// A clickable control: onClick is raised when a press and a release both land on it, while it is
// interactable (see Selectable). A non-interactable button still takes the click, so nothing behind it
// gets it, but does nothing.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventView<> OnClick() { return EventView<>(onClick); }

    void OnPointerClick(PointerEventData& e) override;
    // Clicks from code, under the same conditions as a pointer click.
    void Press();

private:
    Event<> onClick;
};

}  // namespace engine
