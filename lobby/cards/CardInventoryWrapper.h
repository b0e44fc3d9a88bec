#pragma once
// One tile of a card inventory: a live card object made from the tile's card model, with the tile's
// selection views and "used" mark. A tap on the card (or SimulateClick, which the lobby uses to select a
// tile itself) tells the tile.
//
// Tiles are made anew at every rebuild of their inventory and destroyed at the end of that frame: a holder
// keeps a tile in an engine::Ref, which tests false from then on.
#include <string>

#include "battle/cards/AbstractCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/containers/EnumValue.h"
#include "lobby/cards/CardInventoryWrapperSelectedStates.h"
#include "lobby/cards/CardInventoryWrapperUsedStates.h"
#include "lobby/cards/CardModelPtr.h"

namespace lobby {

class CardInventoryWrapper : public engine::Behaviour {
public:
    engine::EventView<CardInventoryWrapper*> OnClick() { return engine::EventView<CardInventoryWrapper*>(onClick); }

    // Designer wiring: where the card object goes and the two card object templates.
    void Configure(engine::GameObject* cardPlaceHolder, std::string heroCardTemplate, std::string spellCardTemplate) {
        _cardPlaceHolder = cardPlaceHolder;
        _heroCardTemplate = std::move(heroCardTemplate);
        _spellCardTemplate = std::move(spellCardTemplate);
    }

    // Sets the tile up for a card (std::invalid_argument for none): a new card object of the card's kind
    // under the place-holder, initialised outside a battle, whose tap tells the tile.
    void SetModel(CardModelPtr cardModel);
    // A new card object of the kind: the hero card template for a value of Cards, the spell card template
    // for one of SpellsCards; any other is std::invalid_argument "Undefined cardType: " + its name.
    battle::AbstractCard* CreateCard(const framework::EnumValue& cardType);
    // Nothing to draw: the card object draws itself.
    void UpdateVisual() {}

    battle::AbstractCard* Card() const { return _card.TryGet(); }
    const CardModelPtr& CardModel() const { return _cardModel; }
    CardInventoryWrapperSelectedStates& ViewSelectedStates() { return _selectedStates; }
    CardInventoryWrapperUsedStates& ViewUsedStates() { return _viewUsedStates; }

    // Tells the tile's click, exactly as a tap on it does.
    void SimulateClick() { onClick.Invoke(this); }

private:
    engine::Event<CardInventoryWrapper*> onClick;

    engine::Ref<engine::GameObject> _cardPlaceHolder;
    std::string _heroCardTemplate;
    std::string _spellCardTemplate;
    engine::Ref<battle::AbstractCard> _card;
    CardModelPtr _cardModel;
    CardInventoryWrapperSelectedStates _selectedStates;
    CardInventoryWrapperUsedStates _viewUsedStates;
    engine::ScopedSubscription _cardClicks;
};

}  // namespace lobby
