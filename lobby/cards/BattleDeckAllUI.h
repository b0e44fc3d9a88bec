#pragma once
// The battle deck page of the cards tab: the row of hero places and the row of spell card places. A tap on a
// place tells the page's hero or spell click with the place and its row's model.
#include <optional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/ui/Panel.h"
#include "lobby/cards/BattleDeckUI.h"

namespace lobby {

class BattleDeckAllUI : public framework::Panel {
public:
    // The models of the two rows.
    class Model {
    public:
        Model(BattleDeckUI::Model cardsModel, BattleDeckUI::Model spellsCardsModel)
            : _cardsModel(std::move(cardsModel)), _spellsCardsModel(std::move(spellsCardsModel)) {}
        const BattleDeckUI::Model& CardsModel() const { return _cardsModel; }
        const BattleDeckUI::Model& SpellsCardsModel() const { return _spellsCardsModel; }

    private:
        BattleDeckUI::Model _cardsModel;
        BattleDeckUI::Model _spellsCardsModel;
    };

    // A place of the hero row, or of the spell row, was tapped.
    engine::EventView<ItemCardPlaceBattleDeckUI*, const BattleDeckUI::Model&> OnClickBattleDeckCard() {
        return engine::EventView<ItemCardPlaceBattleDeckUI*, const BattleDeckUI::Model&>(onClickBattleDeckCard);
    }
    engine::EventView<ItemCardPlaceBattleDeckUI*, const BattleDeckUI::Model&> OnClickBattleDeckSpellCard() {
        return engine::EventView<ItemCardPlaceBattleDeckUI*, const BattleDeckUI::Model&>(onClickBattleDeckSpellCard);
    }

    // Designer wiring.
    void SetBattleDeckCards(BattleDeckUI* row) { _battleDeckCards = row; }
    void SetBattleDeckSpellsCards(BattleDeckUI* row) { _battleDeckSpellsCards = row; }
    BattleDeckUI* BattleDeckCards() const { return _battleDeckCards.TryGet(); }
    BattleDeckUI* BattleDeckSpellsCards() const { return _battleDeckSpellsCards.TryGet(); }

    // Builds both rows from their models and relays their taps (a later call replaces the relays).
    void SetModel(Model model);
    const std::optional<Model>& GetModel() const { return _model; }
    // Draws the hero row, then the spell row, from the saved decks.
    void UpdateVisual();

private:
    engine::Event<ItemCardPlaceBattleDeckUI*, const BattleDeckUI::Model&> onClickBattleDeckCard;
    engine::Event<ItemCardPlaceBattleDeckUI*, const BattleDeckUI::Model&> onClickBattleDeckSpellCard;

    engine::Ref<BattleDeckUI> _battleDeckCards;
    engine::Ref<BattleDeckUI> _battleDeckSpellsCards;
    std::optional<Model> _model;
    engine::ScopedSubscription _cardsClicks;
    engine::ScopedSubscription _spellsCardsClicks;
};

}  // namespace lobby
