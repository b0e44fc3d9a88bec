#pragma once
// The battle area shared by both teams: at most three hero cards of each team. A card entering has its
// spells enabled and its passive spells used on itself, before it is listed; a card on the area that finishes
// dying leaves it.
#include "battle/table/BaseCardsManager.h"
#include "battle/table/TeamCards.h"
#include "framework/containers/InspectorDictionary.h"
#include <vector>

namespace battle {

class BattleCardsManager : public BaseCardsManager {
public:
    static constexpr int MAX_CARDS_IN_TEAM = 3;

    // False for a spell card; otherwise true while the card's team has fewer than 3 cards on the area.
    bool IsCanAddCard(const AbstractCard* card) const;
    void Add(AbstractCard* card) override;
    void Remove(AbstractCard* card) override;

    const framework::InspectorDictionary<battle::Teams, TeamCards>& Teams() const { return _teams; }
    // Designer wiring.
    framework::InspectorDictionary<battle::Teams, TeamCards>& EditTeams() { return _teams; }

protected:
    void OnDestroy() override;

private:
    framework::InspectorDictionary<battle::Teams, TeamCards> _teams;
    struct KilledListener {
        engine::Ref<AbstractCard> card;
        engine::ScopedSubscription token;
    };
    std::vector<KilledListener> _killedListeners;
};

}  // namespace battle
