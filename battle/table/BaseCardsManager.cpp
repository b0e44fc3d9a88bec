#include "battle/table/BaseCardsManager.h"

#include <algorithm>

namespace battle {

void BaseCardsManager::Add(AbstractCard* card) {
    // Entries of cards that are gone are of no further use.
    std::erase_if(_cards, [](const Entry& e) { return !e.card; });
    Entry entry;
    entry.card = card;
    entry.down = card->OnPointerDown().Subscribe([this](AbstractCard* c) { onPointerDown.Invoke(c); });
    entry.up = card->OnPointerUp().Subscribe([this](AbstractCard* c) { onPointerUp.Invoke(c); });
    _cards.push_back(std::move(entry));
    onAdded.Invoke(card);
}

void BaseCardsManager::Remove(AbstractCard* card) {
    auto it = std::find_if(_cards.begin(), _cards.end(), [card](const Entry& e) { return e.card == card; });
    // A card that is not here has nothing to leave: no onRemoved for it.
    if (it == _cards.end()) return;
    _cards.erase(it);  // stops forwarding its pointer events
    onRemoved.Invoke(card);
}

std::vector<AbstractCard*> BaseCardsManager::GetCards() const {
    std::vector<AbstractCard*> out;
    out.reserve(_cards.size());
    for (const Entry& e : _cards)
        if (auto* card = e.card.TryGet()) out.push_back(card);
    return out;
}

int BaseCardsManager::Count() const {
    return static_cast<int>(std::count_if(_cards.begin(), _cards.end(), [](const Entry& e) { return e.card.TryGet() != nullptr; }));
}

bool BaseCardsManager::Contains(const AbstractCard* card) const {
    return card && std::any_of(_cards.begin(), _cards.end(), [card](const Entry& e) { return e.card == card; });
}

void BaseCardsManager::OnDestroy() {
    // The cards may outlive the container: they must not forward into it any more.
    _cards.clear();
}

}  // namespace battle
