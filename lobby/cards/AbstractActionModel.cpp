/*
 * Keeps the dialog and the choice action for the derived models, which decide per highlighted tile
 * whether the card is free and pass the answer to SetChooseButton.
 */
#include "lobby/cards/AbstractActionModel.h"

#include <stdexcept>
#include <utility>

#include "lobby/cards/ChooseCardModalUI.h"

namespace lobby {

AbstractActionModel::AbstractActionModel(ChooseCardModalUI* chooseCardModalUI, ChooseAction onClickChooseActive)
    : _chooseCardModalUI(chooseCardModalUI), _onClickChooseActive(std::move(onClickChooseActive)) {
    // Refused here because SetChooseButton uses the dialog without a check.
    if (!chooseCardModalUI) throw std::invalid_argument("An action model needs its choose-card dialog");
}

void AbstractActionModel::OnClickChooseActive(CardInventoryWrapper* tile) const {
    // An empty action makes the choice do nothing; calling an empty std::function would throw.
    if (_onClickChooseActive) _onClickChooseActive(tile);
}

void AbstractActionModel::SetChooseButton(bool isInUse, const std::string& text) const {
    framework::CustomButton* button = _chooseCardModalUI->ButtonChoose();
    button->SetState(isInUse ? framework::CustomButton::States::DeActive : framework::CustomButton::States::Active);
    button->SetText(text);
}

}  // namespace lobby
