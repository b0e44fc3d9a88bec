/*
 * Keeps a team's hand by pairing each card with a listener on its death, so that a killed card
 * goes out through the same Remove as a played one.
 */
#include "battle/table/TeamPlacedCardsInHand.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace battle {

void TeamPlacedCardsInHand::Add(AbstractCard* card) {
    engine::GameObject* object = card->gameObject();
    object->SetParent(gameObject(), false);
    object->transform()->SetLocalScale({0.7f, 0.7f, 0});
    object->transform()->SetLocalRotation(0);
    // Entries whose card object is gone without passing through Remove are swept out here, so they
    // do not pile up.
    std::erase_if(_killedListeners, [](const KilledListener& l) { return !l.card; });
    _killedListeners.push_back({card, card->OnKilled().Subscribe([this](AbstractCard* c) { Remove(c); })});
    BaseCardsManager::Add(card);
}

void TeamPlacedCardsInHand::Remove(AbstractCard* card) {
    auto it = std::find_if(_killedListeners.begin(), _killedListeners.end(),
                           [card](const KilledListener& l) { return l.card == card; });
    if (it != _killedListeners.end()) _killedListeners.erase(it);
    BaseCardsManager::Remove(card);
}

void TeamPlacedCardsInHand::OnDestroy() {
    // The listeners call back into this hand, so they go before the base is torn down.
    _killedListeners.clear();
    BaseCardsManager::OnDestroy();
}

}  // namespace battle
