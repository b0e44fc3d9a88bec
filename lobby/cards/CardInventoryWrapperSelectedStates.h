#pragma once
// Whether an inventory tile shows as the selected one: a view per state and an outline shown only while
// selected. A tile starts in the state its template has; only the lobby switches it.
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ViewsManager.h"

namespace lobby {

class CardInventoryWrapperSelectedStates {
public:
    enum class SelectedStates {
        UnSelected = 0,
        Selected = 1,  // outlined
    };
    ENGINE_ENUM_IN_CLASS(SelectedStates, "CardInventoryWrapperSelectedStates.SelectedStates", UnSelected, Selected)

    // Designer wiring.
    void SetOutline(framework::AbstractPanel* outline) { _outline = outline; }
    framework::ViewsManager<SelectedStates, framework::AbstractPanel>& Views() { return _selectedStates; }

    // Switches the views to the state, then shows the outline only when selected.
    void SwitchTo(SelectedStates state);
    SelectedStates Current() const { return _current; }
    framework::AbstractPanel* Outline() const { return _outline.TryGet(); }

private:
    engine::Ref<framework::AbstractPanel> _outline;
    framework::ViewsManager<SelectedStates, framework::AbstractPanel> _selectedStates;
    SelectedStates _current = SelectedStates::UnSelected;
};

}  // namespace lobby
