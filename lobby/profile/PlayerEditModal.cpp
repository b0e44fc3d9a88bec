/*
 * Turns the clicks of its buttons into the dialog's events and writes the caption from the profile
 * that SetModel stored. SetModel alone redraws nothing, so UpdateVisual has to follow it.
 */
#include "lobby/profile/PlayerEditModal.h"

#include <string>

namespace lobby {

void PlayerEditModal::Awake() {
    BaseModal::Awake();
    if (auto* button = _btnEditIco.TryGet()) Own(button->OnClick().Subscribe([this] { ClickEditIco(); }));
    if (auto* button = _btnEditName.TryGet()) Own(button->OnClick().Subscribe([this] { ClickEditName(); }));
    if (auto* button = _btnStatistics.TryGet())
        Own(button->OnClick().Subscribe([this] { ClickStatistics(); }));
}

void PlayerEditModal::UpdateVisual() {
    auto* caption = _caption.TryGet();
    // Without a profile the caption keeps its earlier text.
    if (!caption || !_playerData) return;
    caption->SetText(_playerData->Login() + ", level " + std::to_string(_playerData->Level()) + ", " +
                     std::to_string(_playerData->MMR()) + " MMR");
}

}  // namespace lobby
