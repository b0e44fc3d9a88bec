/*
 * Turns a press on Open into an event and gives way to the empty look once the chest is extracted.
 */
#include "lobby/chests/UnlockedBoxState.h"

#include "engine/core/GameObject.h"
#include "lobby/chests/EmptySlotState.h"

namespace lobby::SlotsBoxUnlocking {

void UnlockedBoxState::Awake() {
    if (auto* button = _btnOpen.TryGet()) Own(button->OnClick().Subscribe([this] { ClickOpen(); }));
}

void UnlockedBoxState::Run() {
    AbstractState::Run();
    // The press itself switches nothing: the look changes when the slot reports the extraction.
    Listen(Slot().OnExtractedChest().Subscribe([this](int /*chestId*/) { SwitchState<EmptySlotState>(); }));
    ShowChestIco(_chestIco.Get());
}

void UnlockedBoxState::ClickOpen() {
    if (gameObject()->activeInHierarchy()) onClickOpen.Invoke();
}

}  // namespace lobby::SlotsBoxUnlocking
