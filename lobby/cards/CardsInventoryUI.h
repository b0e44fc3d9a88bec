#pragma once
// A grid of the player's cards, one tile per card that its inventory model lists, in the model's order. The
// grid only builds tiles, relays their clicks and clears the selection; the lobby gives it a model before
// every rebuild and selects tiles itself.
//
// Every rebuild destroys the old tiles (at the end of the frame) and makes new ones: a tile taken before a
// rebuild is found again by its card's instance id.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/ui/IerarchyItems.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/CardsInventorAbstractModel.h"

namespace lobby {

class CardsInventoryUI : public engine::Behaviour {
public:
    // A tile of the grid was clicked.
    engine::EventView<CardInventoryWrapper*> OnClick() { return engine::EventView<CardInventoryWrapper*>(onClick); }

    // Designer wiring: the tile template and the place-holder the tiles go under.
    framework::IerarchyItems<CardInventoryWrapper>& Cards() { return _cards; }

    // Stores the model; nothing is rebuilt.
    void SetModel(std::shared_ptr<CardsInventorAbstractModel> model) { _model = std::move(model); }
    const std::shared_ptr<CardsInventorAbstractModel>& Model() const { return _model; }
    // Destroys every tile and makes one per card of the model, each set up, relayed, and marked by the
    // model; no tile is selected afterwards. Without a model the grid is left empty.
    void UpdateVisual();
    // Every tile, in order, to UnSelected.
    void SetUnSelectAllItems();

    // The current tiles, in the model's order.
    std::vector<CardInventoryWrapper*> Items() const { return _cards.Items(); }
    // The first current tile whose card has the instance id, or none.
    CardInventoryWrapper* FindItemByInstanceId(int instanceId) const;

private:
    engine::Event<CardInventoryWrapper*> onClick;

    framework::IerarchyItems<CardInventoryWrapper> _cards;
    std::shared_ptr<CardsInventorAbstractModel> _model;
    std::vector<engine::ScopedSubscription> _tileClicks;  // of the current tiles
};

}  // namespace lobby
