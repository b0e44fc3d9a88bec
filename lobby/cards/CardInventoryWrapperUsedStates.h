#pragma once
// The "used" mark of an inventory tile, a view per mark: a card already standing in the deck or on the
// merge bench that the list is chosen for. A tile starts with the mark its template has; the lists for the
// deck and the bench switch it.
#include "engine/core/Enum.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/ViewsManager.h"

namespace lobby {

class CardInventoryWrapperUsedStates {
public:
    enum class UsedStates {
        Used = 0,    // in the deck or on the bench already
        UnUsed = 1,  // free to choose
    };
    ENGINE_ENUM_IN_CLASS(UsedStates, "CardInventoryWrapperUsedStates.UsedStates", Used, UnUsed)

    // Designer wiring.
    framework::ViewsManager<UsedStates, framework::AbstractPanel>& Views() { return _selectedStates; }

    // Switches the views to the mark.
    void SwitchTo(UsedStates state);
    UsedStates Current() const { return _current; }

private:
    framework::ViewsManager<UsedStates, framework::AbstractPanel> _selectedStates;
    UsedStates _current = UsedStates::UnUsed;
};

}  // namespace lobby
