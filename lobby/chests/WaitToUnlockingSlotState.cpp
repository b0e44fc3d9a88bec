/*
 * Shows a chest that can be started and turns a press into the start of the slot's unlocking. The
 * press switches no look itself: the slot's start event does.
 */
#include "lobby/chests/WaitToUnlockingSlotState.h"

#include "engine/core/GameObject.h"
#include "framework/sound/SFXs.h"
#include "framework/sound/SoundManager.h"
#include "lobby/chests/LockedState.h"
#include "lobby/chests/UnlockingBoxState.h"

namespace lobby::SlotsBoxUnlocking {

void WaitToUnlockingSlotState::Awake() {
    for (auto* button : {_btnStart.TryGet(), _btnBodyStart.TryGet()})
        if (button) Own(button->OnClick().Subscribe([this] { ClickStart(); }));
}

void WaitToUnlockingSlotState::Run() {
    AbstractState::Run();
    // A slot whose unlocking already runs leaves here without subscribing or drawing anything.
    if (Slot().unlockingState == progress::SlotBoxUnlocking::UnlockingStates::Unlocking) {
        SwitchState<UnlockingBoxState>();
        return;
    }
    Listen(Slot().OnStartUnlocking().Subscribe(
        [this](progress::SlotBoxUnlocking& /*slot*/) { SwitchState<UnlockingBoxState>(); }));
    ShowChestIco(_chestIco.Get());
    _unlockingTime->SetText(UnlockingTimeText());
}

// The argument is not compared with this look's own slot, so a start of that slot locks it too.
void WaitToUnlockingSlotState::OnStartUnlockingSlot(progress::SlotBoxUnlocking& /*slot*/) {
    SwitchState<LockedState>();
}

void WaitToUnlockingSlotState::ClickStart() {
    if (!gameObject()->activeInHierarchy()) return;
    Slot().StartUnlocking();
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::StartUnlockingBox);
}

}  // namespace lobby::SlotsBoxUnlocking
