/*
 * Init lists and wires the looks and picks the first one; after that the looks request their own
 * successors through SwitchStateOfKind, the one place where the current look changes. Slot events
 * from the bar reach only the look that is current at that moment.
 */
#include "lobby/chests/StationBehaviour.h"

#include <stdexcept>
#include <string>

#include "engine/core/Record.h"

namespace lobby::SlotsBoxUnlocking {

using UnlockingStates = progress::SlotBoxUnlocking::UnlockingStates;

void StationBehaviour::SetStates(EmptySlotState* empty, LockedState* locked,
                                 WaitToUnlockingSlotState* waitToUnlocking, UnlockingBoxState* unlocking,
                                 UnlockedBoxState* unlocked) {
    _emptySlotState = empty;
    _lockedState = locked;
    _waitToUnlockingSlotState = waitToUnlocking;
    _unlockingBoxState = unlocking;
    _unlockedBoxState = unlocked;
}

void StationBehaviour::Init(progress::SlotBoxUnlocking& slot) {
    // The list must be filled before the first switch, which searches it and throws if the kind is
    // not there.
    _allStates = {_emptySlotState, _lockedState, _waitToUnlockingSlotState, _unlockingBoxState,
                  _unlockedBoxState};
    _unlockSubscription = _unlockingBoxState->OnClickUnlock().Subscribe([this] { onClickUnlock.Invoke(); });
    _openSubscription = _unlockedBoxState->OnClickOpen().Subscribe([this] { onClickOpen.Invoke(); });
    // Every look gets its slot before one runs, since a running look may switch at once to
    // another.
    for (const auto& state : _allStates) state->Init(this, slot.Id());

    // The unlocking state is tested before IsBusy, so a busy slot whose chest was already started
    // does not get the locked look.
    if (slot.unlockingState == UnlockingStates::Unlocking)
        SwitchState<UnlockingBoxState>();
    else if (slot.unlockingState == UnlockingStates::Unlocked)
        SwitchState<UnlockedBoxState>();
    else if (slot.IsBusy())
        SwitchState<LockedState>();
    else
        SwitchState<EmptySlotState>();
}

void StationBehaviour::OnStartUnlockingSlot(progress::SlotBoxUnlocking& slot) {
    // Before the first switch there is no current look, and the event is dropped.
    if (auto* state = CurrentState()) state->OnStartUnlockingSlot(slot);
}

void StationBehaviour::OnExtractedChest(progress::SlotBoxUnlocking& slot, int chestId) {
    if (auto* state = CurrentState()) state->OnExtractedChest(slot, chestId);
}

void StationBehaviour::SwitchStateOfKind(const std::type_info& kind, KindTest isOfKind) {
    AbstractState* next = nullptr;
    for (const auto& state : _allStates)
        if (isOfKind(state.Get())) {
            next = state.Get();
            break;
        }
    if (!next) throw std::invalid_argument("No listed state of kind: " + engine::ShortTypeName(kind));
    for (const auto& state : _allStates) state->Stop();
    // Set before Run, because Run may switch again: if empty goes on to locked, the inner call
    // makes locked current, and setting it afterwards would put empty back.
    _currentState = next;
    next->Run();
}

}  // namespace lobby::SlotsBoxUnlocking
