#pragma once
// A simple holder of hero cards: a card added goes under its place-holder where it stands in the world.
#include "battle/cards/HeroCard.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace battle {

class TeamPlacedCards : public engine::Behaviour {
public:
    engine::EventView<HeroCard*> OnAdded() { return engine::EventView<HeroCard*>(onAdded); }

    // The card's parent becomes the place-holder (its world position kept), then onAdded.
    void Add(HeroCard* card);

    // Designer wiring.
    void SetPlaceHolder(engine::Transform* placeHolder) { _placeHolder = placeHolder; }

private:
    engine::Event<HeroCard*> onAdded;
    engine::Ref<engine::Transform> _placeHolder;
};

}  // namespace battle
