#pragma once
// A place that shows one card object: a place of the battle deck or of the merge bench. A tap on its button
// tells the place; what is placed there is decided by its owner.
#include <optional>
#include <string>

#include "battle/cards/CardsCustomPrefabCreator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "lobby/cards/CardModelPtr.h"

namespace lobby {

class ItemCardPlaceUI : public engine::Behaviour {
public:
    engine::EventView<> OnClick() { return engine::EventView<>(onClick); }
    engine::EventView<CardModelPtr> OnPlacedCard() { return engine::EventView<CardModelPtr>(onPlacedCard); }

    // The place's index in its deck (set by the deck place); -1 for a place of no deck.
    int index = -1;

    // Designer wiring: the click area, where the card object goes, the two card object templates and the
    // scale of the card object shown.
    struct Parts {
        engine::Button* btn = nullptr;
        engine::GameObject* cardPlaceHolder = nullptr;
        std::string heroCardTemplate;
        std::string spellCardTemplate;
        float scaleX = 1;
        float scaleY = 1;
    };
    void Configure(const Parts& parts);

    // Shows a new card object of the model (std::invalid_argument for none), then tells onPlacedCard.
    virtual void PlaceCard(const CardModelPtr& cardModel);
    // Shows no card.
    void Clear();
    bool IsPlaced() const { return _isPlaced; }
    // The instance id of the card shown, -1 when empty.
    int PlacedCardId() const { return _placedCardId; }
    // The card object shown, or none.
    battle::AbstractCard* Card() const { return _card.TryGet(); }
    engine::Button* Button() const { return _btn.TryGet(); }

protected:
    // Makes the card maker and relays the button's click.
    void Awake() override;

private:
    engine::Event<> onClick;
    engine::Event<CardModelPtr> onPlacedCard;

    engine::Ref<engine::Button> _btn;
    engine::Ref<engine::GameObject> _cardPlaceHolder;
    std::string _heroCardTemplate;
    std::string _spellCardTemplate;
    float _scaleX = 1;
    float _scaleY = 1;
    std::optional<battle::CardsCustomPrefabCreator> _cardMaker;
    engine::Ref<battle::AbstractCard> _card;
    bool _isPlaced = false;
    int _placedCardId = -1;
};

}  // namespace lobby
