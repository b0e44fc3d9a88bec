/*
 * Switches a tile's views to a state and remembers it, so that Current gives the state last
 * switched to.
 */
#include "lobby/cards/CardInventoryWrapperSelectedStates.h"
#include "lobby/cards/CardInventoryWrapperUsedStates.h"

namespace lobby {

void CardInventoryWrapperSelectedStates::SwitchTo(SelectedStates state) {
    _selectedStates.SwitchTo(state);
    _current = state;
    // A tile wired without an outline still switches its views.
    if (auto* outline = _outline.TryGet()) outline->SwitchTo(state == SelectedStates::Selected);
}

void CardInventoryWrapperUsedStates::SwitchTo(UsedStates state) {
    _selectedStates.SwitchTo(state);
    _current = state;
}

}  // namespace lobby
