#pragma once
// The "used" mark of an inventory tile: a card already standing in the deck or on the merge bench that the
// list is chosen for. A tile starts unmarked; the lists for the deck and the bench switch it.
#include "engine/core/Enum.h"

namespace lobby {

class CardInventoryWrapperUsedStates {
public:
    enum class UsedStates {
        Used = 0,    // in the deck or on the bench already
        UnUsed = 1,  // free to choose
    };
    ENGINE_ENUM_IN_CLASS(UsedStates, "CardInventoryWrapperUsedStates.UsedStates", Used, UnUsed)

    void SwitchTo(UsedStates state) { _current = state; }
    UsedStates Current() const { return _current; }

private:
    UsedStates _current = UsedStates::UnUsed;
};

}  // namespace lobby
