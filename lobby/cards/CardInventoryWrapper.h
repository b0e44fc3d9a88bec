#pragma once
// One tile of a card inventory: a card model with its selection and "used" marks. A tap on the tile (or
// SimulateClick, which the lobby uses to select a tile itself) tells the tile. For now the tile writes the
// card's caption and tier into its caption; the live card object comes later.
//
// Tiles are made anew at every rebuild of their inventory and destroyed at the end of that frame: a holder
// keeps a tile in an engine::Ref, which tests false from then on.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/cards/CardInventoryWrapperSelectedStates.h"
#include "lobby/cards/CardInventoryWrapperUsedStates.h"
#include "lobby/cards/CardModelPtr.h"

namespace lobby {

class CardInventoryWrapper : public engine::Behaviour {
public:
    engine::EventView<CardInventoryWrapper*> OnClick() { return engine::EventView<CardInventoryWrapper*>(onClick); }

    // Designer wiring.
    void SetCaption(engine::Text* caption) { _caption = caption; }

    // Sets the tile up for a card (std::invalid_argument for none).
    void SetModel(CardModelPtr cardModel);
    const CardModelPtr& CardModel() const { return _cardModel; }
    // Writes the card into the caption.
    void UpdateVisual();

    CardInventoryWrapperSelectedStates& ViewSelectedStates() { return _selectedStates; }
    CardInventoryWrapperUsedStates& ViewUsedStates() { return _usedStates; }

    // Tells the tile's click, exactly as a tap on it does.
    void SimulateClick() { onClick.Invoke(this); }

private:
    engine::Event<CardInventoryWrapper*> onClick;

    engine::Ref<engine::Text> _caption;
    CardModelPtr _cardModel;
    CardInventoryWrapperSelectedStates _selectedStates;
    CardInventoryWrapperUsedStates _usedStates;
};

}  // namespace lobby
