#include "lobby/chests/UnlockingBoxState.h"

#include "engine/core/GameObject.h"
#include "lobby/chests/UnlockedBoxState.h"
#include "progress/models/ChestModel.h"

namespace lobby::SlotsBoxUnlocking {

void UnlockingBoxState::Awake() {
    if (auto* button = _btnUnlock.TryGet()) Own(button->OnClick().Subscribe([this] { ClickUnlock(); }));
}

void UnlockingBoxState::Run() {
    AbstractState::Run();
    if (Slot().unlockingState == progress::SlotBoxUnlocking::UnlockingStates::Unlocked) {
        SwitchState<UnlockedBoxState>();
        return;
    }
    Listen(Slot().OnUnlocked().Subscribe([this](int /*chestId*/) { SwitchState<UnlockedBoxState>(); }));
    const progress::ChestModel chest(Slot().containtsChestId);
    const auto& price = chest.configData->priceUnlock;
    _chestName = ChestName();
    _priceText = std::to_string(price.value) + " " + price.Current().Name();
    UpdateCaption();
}

void UnlockingBoxState::Update() { UpdateCaption(); }

void UnlockingBoxState::UpdateCaption() {
    SetCaptionText(_chestName + ", unlocking: " + Slot().progressRangeTime.StrTimeLeft() +
                   " left; unlock now for " + _priceText);
}

void UnlockingBoxState::ClickUnlock() {
    if (gameObject()->activeInHierarchy()) onClickUnlock.Invoke();
}

}  // namespace lobby::SlotsBoxUnlocking
