#pragma once
// The defeat check: when a card of a team finishes dying and none of the cards the factory made for that
// team is left (hand and battle area, hero and spell cards alike), that team has lost. It is only asked
// when a card dies, so a team that never had a card is never reported.
#include <vector>

#include "data/enums/Teams.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"

namespace battle {

class AbstractCard;
class CardsFactory;

class EndGameChecker {
public:
    // Listens to every card the factory makes from now on (after the factory's own listener of its death).
    explicit EndGameChecker(CardsFactory& cardsFactory);
    EndGameChecker(const EndGameChecker&) = delete;
    EndGameChecker& operator=(const EndGameChecker&) = delete;

    // Raised with a team that has no card left.
    engine::EventView<data::Teams> OnFail() { return engine::EventView<data::Teams>(onFail); }

private:
    void OnGenerated(AbstractCard* card);
    void OnKilled(AbstractCard* card);

    engine::Event<data::Teams> onFail;
    engine::Ref<CardsFactory> _cardsFactory;
    engine::ScopedSubscription _onGenerated;
    std::vector<engine::ScopedSubscription> _onKilled;
};

}  // namespace battle
