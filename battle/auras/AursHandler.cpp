/*
 * Ties an aura's running time to its place in the list.
 */
#include "battle/auras/AursHandler.h"

#include <algorithm>

#include "battle/table/BaseCardsManager.h"

namespace battle {

void AursHandler::Init(BaseCardsManager* cardsManager) { _cardsManager = cardsManager; }

void AursHandler::Add(std::shared_ptr<AbstractAura> aura) {
    if (!aura) return;
    aura->Init(_cardsManager.TryGet());
    // Started before it is listed, so onAdded listeners find its buffs already given out.
    aura->Start();
    EntitiesHandler::Add(std::move(aura));
}

void AursHandler::Remove(AbstractAura* aura) {
    if (!aura) return;
    // Stopped first, while the list's shared pointer still keeps the aura alive.
    aura->Stop();
    EntitiesHandler::Remove(aura);
}

bool AursHandler::IsContaints(const AbstractAura* aura) const {
    return aura && std::any_of(_items.begin(), _items.end(),
                               [aura](const auto& a) { return a->instatiateId == aura->instatiateId; });
}

}  // namespace battle
