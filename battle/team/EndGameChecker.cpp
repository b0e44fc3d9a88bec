/*
 * Subscribes to the death of each card the factory reports and, on a death, looks for a living
 * team mate among the factory's remaining cards.
 */
#include "battle/team/EndGameChecker.h"

#include <algorithm>

#include "battle/table/CardsFactory.h"

namespace battle {

EndGameChecker::EndGameChecker(CardsFactory& cardsFactory)
    : _cardsFactory(&cardsFactory),
      _onGenerated(cardsFactory.OnGenerated().Subscribe([this](AbstractCard* card) { OnGenerated(card); })) {}

void EndGameChecker::OnGenerated(AbstractCard* card) {
    // Kept for the checker's lifetime, because dropping a scoped subscription ends the listening.
    _onKilled.emplace_back(card->OnKilled().Subscribe([this](AbstractCard* c) { OnKilled(c); }));
}

void EndGameChecker::OnKilled(AbstractCard* card) {
    auto* factory = _cardsFactory.TryGet();
    if (!factory) return;
    const data::Teams team = card->CurrentTeam();
    // The factory has already let the dead card go.
    const auto cards = factory->GeneratedCards();
    const bool anyLeft = std::any_of(cards.begin(), cards.end(), [team](const AbstractCard* c) { return c->CurrentTeam() == team; });
    // An empty list also counts as none left.
    if (!anyLeft) onFail.Invoke(team);
}

}  // namespace battle
