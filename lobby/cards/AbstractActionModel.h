#pragma once
// What choosing a card in the choose-card dialog means: made anew by the lobby each time the dialog opens for
// a purpose (a deck place, a merge place). It sets the dialog's choose button for the highlighted card
// (Active and "choose" for a free card, DeActive and "in use" for one in use) and holds the choice action
// that the lobby runs with the chosen tile.
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace lobby {

class CardInventoryWrapper;
class ChooseCardModalUI;

class AbstractActionModel {
public:
    using ChooseAction = std::function<void(CardInventoryWrapper* tile)>;

    virtual ~AbstractActionModel() = default;

    // Sets the choose button for the highlighted tile.
    virtual void OnClickItemCardsInventory(CardInventoryWrapper& tile) = 0;
    // Runs the choice action with the chosen tile.
    void OnClickChooseActive(CardInventoryWrapper* tile) const;

protected:
    // Over the dialog (std::invalid_argument for none) and the choice action.
    AbstractActionModel(ChooseCardModalUI* chooseCardModalUI, ChooseAction onClickChooseActive);

    // The choose button of the dialog: DeActive with the in-use text, or Active with the free text.
    void SetChooseButton(bool isInUse, const std::string& text) const;

private:
    engine::Ref<ChooseCardModalUI> _chooseCardModalUI;
    ChooseAction _onClickChooseActive;
};

}  // namespace lobby
