#pragma once
// Whether an inventory tile shows as the selected one. A tile starts unselected; only the lobby switches it.
#include "engine/core/Enum.h"

namespace lobby {

class CardInventoryWrapperSelectedStates {
public:
    enum class SelectedStates {
        UnSelected = 0,
        Selected = 1,  // outlined
    };
    ENGINE_ENUM_IN_CLASS(SelectedStates, "CardInventoryWrapperSelectedStates.SelectedStates", UnSelected, Selected)

    void SwitchTo(SelectedStates state) { _current = state; }
    SelectedStates Current() const { return _current; }

private:
    SelectedStates _current = SelectedStates::UnSelected;
};

}  // namespace lobby
