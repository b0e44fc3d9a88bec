#pragma once
// The dialog that congratulates the player on a new level: "LEVEL UP", the previous level small, an arrow
// and the new level large and white, and the cards this level makes obtainable. A level-up is shown once:
// Check clears the saved flag before it shows the dialog; after several levels gained at once it shows the
// current level and its cards only.
#include "data/cards/ICard.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/containers/EnumValue.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"

namespace lobby {

class LevelUpModal : public framework::BaseModal {
public:
    // Shows the dialog (true) when the saved player has a level-up not shown yet; false, changing nothing,
    // otherwise.
    bool Check();
    // The title, then the grid emptied and refilled with the cards of the level, hero cards first. The card
    // objects are made on later frames and join the grid as they come.
    void UpdateVisual();
    void UpdateTextLevelUp();
    // Asks for the tier 1 display card of the card value.
    void AddCardToGrid(const framework::EnumValue& card);
    // A display card is ready: under the grid, at 0.6 × 0.6 × 1.
    void OnCreatedCard(data::ICard* card);

    // Designer wiring.
    void SetLevelUpText(engine::Text* text) { _txtLevelUp = text; }
    void SetGridCards(engine::Transform* grid) { _gridCards = grid; }
    void SetContinueButton(framework::CustomButton* button) { _btnContinue = button; }
    engine::Text* LevelUpText() const { return _txtLevelUp.TryGet(); }
    engine::Transform* GridCards() const { return _gridCards.TryGet(); }
    framework::CustomButton* ContinueButton() const { return _btnContinue.TryGet(); }

protected:
    // After the dialog's own set-up, continue hides it.
    void Awake() override;

private:
    engine::Ref<engine::Text> _txtLevelUp;
    engine::Ref<engine::Transform> _gridCards;
    engine::Ref<framework::CustomButton> _btnContinue;
    int _currentLevel = 0;
};

}  // namespace lobby
