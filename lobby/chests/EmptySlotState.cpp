/*
 * Checks the saved slot before subscribing, because a chest inserted earlier raises no new event
 * to wait for.
 */
#include "lobby/chests/EmptySlotState.h"

#include "lobby/chests/LockedState.h"

namespace lobby::SlotsBoxUnlocking {

void EmptySlotState::Run() {
    AbstractState::Run();
    if (Slot().IsBusy()) {
        SwitchState<LockedState>();
        return;
    }
    Listen(Slot().OnInsertedChest().Subscribe([this](int /*chestId*/) { SwitchState<LockedState>(); }));
}

}  // namespace lobby::SlotsBoxUnlocking
