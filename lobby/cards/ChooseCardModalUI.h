#pragma once
// The choose-card dialog: a grid of candidate cards, the info panel of the highlighted one and the choose
// button. The lobby opens it for a deck place or a merge place with a new action model and a new list for
// the grid, then highlights the first tile. A tap on a tile highlights it: the action model sets the choose
// button, the info panel shows the card, and the tile alone is selected. The choose button runs the action
// model's choice with the highlighted tile while the button is Active; a DeActive button chooses nothing.
// The back button and the shade close the dialog.
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "lobby/cards/AbstractActionModel.h"
#include "lobby/cards/CardInfoUI.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/CardsInventoryUI.h"

namespace lobby {

class ChooseCardModalUI : public framework::BaseModal {
public:
    // Designer wiring.
    void SetCardInfo(CardInfoUI* cardInfo) { _cardInfo = cardInfo; }
    void SetCardsInventory(CardsInventoryUI* cardsInventory) { _cardsInventory = cardsInventory; }
    void SetButtonChoose(framework::CustomButton* button) { _btnChoose = button; }
    CardInfoUI* CardInfo() const { return _cardInfo.TryGet(); }
    CardsInventoryUI* CardsInventory() const { return _cardsInventory.TryGet(); }
    framework::CustomButton* ButtonChoose() const { return _btnChoose.TryGet(); }

    // Stores what choosing means; the lobby gives a new one at every opening.
    void SetActionModel(std::shared_ptr<AbstractActionModel> actionModel) { _actionModel = std::move(actionModel); }
    const std::shared_ptr<AbstractActionModel>& ActionModel() const { return _actionModel; }
    // The tile highlighted last, or none (also once a rebuild of the grid has destroyed it).
    CardInventoryWrapper* CurrentCardInventoryWrapper() const { return _currentCardInventoryWrapper.TryGet(); }

    // The player presses the choose button.
    void ClickChoose();

protected:
    // The base dialog's buttons, then the grid's taps and the choose button.
    void Awake() override;

private:
    void OnClickItemCardsInventory(CardInventoryWrapper* tile);
    void OnClickChoose();

    engine::Ref<CardInfoUI> _cardInfo;
    engine::Ref<CardsInventoryUI> _cardsInventory;
    engine::Ref<framework::CustomButton> _btnChoose;
    engine::Ref<CardInventoryWrapper> _currentCardInventoryWrapper;
    std::shared_ptr<AbstractActionModel> _actionModel;
};

}  // namespace lobby
