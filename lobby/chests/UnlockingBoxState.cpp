/*
 * Draws a chest whose unlocking runs and hands over to the unlocked look, either straight from Run
 * or when the slot reports the unlock. The unlock press is only passed on as an event.
 */
#include "lobby/chests/UnlockingBoxState.h"

#include "engine/core/GameObject.h"
#include "lobby/chests/ChestIcons.h"
#include "lobby/chests/UnlockedBoxState.h"
#include "progress/models/ChestModel.h"

namespace lobby::SlotsBoxUnlocking {

void UnlockingBoxState::Awake() {
    if (auto* button = _btnUnlock.TryGet()) Own(button->OnClick().Subscribe([this] { ClickUnlock(); }));
}

void UnlockingBoxState::Run() {
    AbstractState::Run();
    // Checked before listening, because an unlock that came earlier would not be heard by the
    // subscription below.
    if (Slot().unlockingState == progress::SlotBoxUnlocking::UnlockingStates::Unlocked) {
        SwitchState<UnlockedBoxState>();
        return;
    }
    Listen(Slot().OnUnlocked().Subscribe([this](int /*chestId*/) { SwitchState<UnlockedBoxState>(); }));
    const progress::ChestModel chest(Slot().containtsChestId);
    ShowChestIco(_chestIco.Get());
    const auto& price = chest.configData->priceUnlock;
    _icoValuePrice->SetIco(LoadIcon(price.Current()));
    _icoValuePrice->SetText(std::to_string(price.value));
    // Writes the time at once, so the label does not show old text until the next frame.
    Update();
}

void UnlockingBoxState::Update() {
    _txtTimeLeft->SetText(Slot().progressRangeTime.StrTimeLeft());
}

void UnlockingBoxState::ClickUnlock() {
    if (gameObject()->activeInHierarchy()) onClickUnlock.Invoke();
}

}  // namespace lobby::SlotsBoxUnlocking
