#pragma once
// The battle scene's card factory: turns card models into card objects (in their team's hand at first),
// keeps every card it made until the card's death completes, and then destroys the card's object.
// Its own listener of a card's death is the card's first, so that whoever counts the cards left (the
// defeat check) no longer finds the dead one.
#include <memory>
#include <string>
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "battle/cards/CardsCustomPrefabCreator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace battle {

class BattleCardsManager;

class CardsFactory : public engine::Behaviour {
public:
    // Raised with each card made and set up, after the factory listens to its death.
    engine::EventView<AbstractCard*> OnGenerated() { return engine::EventView<AbstractCard*>(onGenerated); }

    // Keeps the battle area and the elixir getter, and makes the card-object maker from the templates and
    // the place-holder wired in.
    void Init(BattleCardsManager* battleCardsManager, FuncGetElixir funcGetElixir);
    // The card object for the model's card kind, initialised with the model, the battle area and the elixir
    // getter; Init must have run.
    AbstractCard* Generate(std::shared_ptr<progress::AbstractCardModel> cardModel);
    // Every card made whose death has not completed, in order of making.
    std::vector<AbstractCard*> GeneratedCards() const;

    // Designer wiring: the names of the hero and spell card templates and the parent of new card objects.
    void SetCardTemplates(std::string heroCard, std::string spellCard) {
        _heroCard = std::move(heroCard);
        _spellCard = std::move(spellCard);
    }
    void SetPlaceHolder(engine::GameObject* placeHolder) { _placeHolder = placeHolder; }

private:
    struct Item {
        engine::Ref<AbstractCard> card;
        engine::ScopedSubscription killed;
    };
    void OnKilled(AbstractCard* card);

    engine::Event<AbstractCard*> onGenerated;
    std::string _heroCard;
    std::string _spellCard;
    engine::Ref<engine::GameObject> _placeHolder;
    std::unique_ptr<CardsCustomPrefabCreator> _creator;
    engine::Ref<BattleCardsManager> _battleCardsManager;
    FuncGetElixir _funcGetElixir;
    std::vector<Item> _items;
};

}  // namespace battle
