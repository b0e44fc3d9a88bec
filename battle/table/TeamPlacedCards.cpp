/*
 * Reparents an added hero card, to no parent when no place-holder is wired, then tells the
 * listeners.
 */
#include "battle/table/TeamPlacedCards.h"

#include "engine/core/GameObject.h"

namespace battle {

void TeamPlacedCards::Add(HeroCard* card) {
    auto* placeHolder = _placeHolder.TryGet();
    card->gameObject()->SetParent(placeHolder ? placeHolder->gameObject() : nullptr, true);
    onAdded.Invoke(card);
}

}  // namespace battle
