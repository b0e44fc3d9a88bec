#include "lobby/chests/LockedState.h"

#include "lobby/chests/UnlockingBoxState.h"
#include "lobby/chests/WaitToUnlockingSlotState.h"
#include "progress/Progress.h"

namespace lobby::SlotsBoxUnlocking {

using UnlockingStates = progress::SlotBoxUnlocking::UnlockingStates;
using Slots = progress::SlotsBoxUnlockingIdentifiedItems;

void LockedState::Run() {
    AbstractState::Run();
    if (TryMoveToWaiting()) return;
    // An own chest already unlocked counts too: under VIP the chest is unlocked inside the very event that
    // started it, and this look may run within that event after the handler that would have moved it on
    // was dropped by the switch (a handler removed during a raise is not called any more).
    if (Slot().unlockingState != UnlockingStates::NoUnlocking) {
        SwitchState<UnlockingBoxState>();
        return;
    }
    Listen(Slot().OnStartUnlocking().Subscribe(
        [this](progress::SlotBoxUnlocking& /*slot*/) { SwitchState<UnlockingBoxState>(); }));
    ShowChestIco(_chestIco.Get());
    _unlockingTime->SetText(UnlockingTimeText());
}

void LockedState::OnExtractedChest(progress::SlotBoxUnlocking& slot, int /*chestId*/) {
    if (slot.Id() != SlotId()) TryMoveToWaiting();
}

bool LockedState::TryMoveToWaiting() {
    progress::SlotBoxUnlocking& own = Slot();
    if (own.unlockingState != UnlockingStates::NoUnlocking) return false;
    auto& saved = progress::Progress::Instance()->slotsBoxUnlocking.Items();
    const auto others = Slots::Exclude(saved, &own);
    const auto busy = Slots::FilterByBusy(others, true);
    if (!Slots::FilterByStates(busy, {UnlockingStates::Unlocking}).empty()) return false;
    SwitchState<WaitToUnlockingSlotState>();
    return true;
}

}  // namespace lobby::SlotsBoxUnlocking
