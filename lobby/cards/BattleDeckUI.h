#pragma once
// One row of the battle deck page: a place widget per place of a saved deck (four heroes or two spell
// cards), each showing the card its saved place holds. A tap on a place tells the row's click with the place
// and the row's model; the lobby opens the choice of a card for it. A filled place offers its remove button
// while the row holds more cards than the model's MinCapacity; removing empties the saved place.
//
// The saved deck is the truth: the row draws from it on every UpdateVisual.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/ui/Panel.h"
#include "lobby/cards/CardModelPtr.h"
#include "lobby/cards/ItemCardPlaceBattleDeckUI.h"
#include "progress/sections/BattleDeck.h"

namespace lobby {

class BattleDeckUI : public framework::Panel {
public:
    // What a row shows: the fewest filled places that removing a card may leave, the saved deck (a section of
    // the progress, which outlives the lobby), and the maker of the model of a saved card by its record id.
    class Model {
    public:
        using CardModelMaker = std::function<CardModelPtr(int cardId)>;

        Model(int minCapacity, progress::BattleDeck& battleDeck, CardModelMaker funcCreateCardModel)
            : _minCapacity(minCapacity), _battleDeck(&battleDeck), _funcCreateCardModel(std::move(funcCreateCardModel)) {}

        int MinCapacity() const { return _minCapacity; }
        progress::BattleDeck& BattleDeck() const { return *_battleDeck; }
        const CardModelMaker& FuncCreateCardModel() const { return _funcCreateCardModel; }

    private:
        int _minCapacity;
        progress::BattleDeck* _battleDeck;
        CardModelMaker _funcCreateCardModel;
    };

    // A place of the row was tapped.
    engine::EventView<ItemCardPlaceBattleDeckUI*, const Model&> OnClick() {
        return engine::EventView<ItemCardPlaceBattleDeckUI*, const Model&>(onClick);
    }

    // Designer wiring: the place template and the place-holder the places go under.
    framework::IerarchyItems<ItemCardPlaceBattleDeckUI>& PlacesForCard() { return _placesForCard; }

    // Builds the row: one place per place of the deck's capacity, indexed in order, their taps relayed.
    void SetModel(Model model);
    const std::optional<Model>& GetModel() const { return _model; }
    // Every place shows the card its saved place holds, or none, and its remove button while the row holds
    // more than MinCapacity cards. Nothing without a model.
    void UpdateVisual();
    // The place widgets in place order.
    std::vector<ItemCardPlaceBattleDeckUI*> Items() const { return _placesForCard.Items(); }

private:
    void Remove(ItemCardPlaceBattleDeckUI* place);

    engine::Event<ItemCardPlaceBattleDeckUI*, const Model&> onClick;

    framework::IerarchyItems<ItemCardPlaceBattleDeckUI> _placesForCard;
    std::optional<Model> _model;
    std::vector<engine::ScopedSubscription> _placeClicks;  // of the current places and their remove buttons
};

}  // namespace lobby
