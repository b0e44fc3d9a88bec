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
    // Puts the card under its team's slot (its local placement kept) at the slot scale, unturned, shows its
    // shadow, listens to its death, enables its spells and uses the passive ones on the card itself, names
    // it "Card_<team>_<cards on the area before it>", then lists it. A team without a slot throws
    // (std::out_of_range) before anything changes, and so does a slot that is gone or has no place-holder.
    void Add(AbstractCard* card) override;
    // Stops listening to its death, takes it off its slot (its local placement kept; an object already
    // being destroyed stays where it is and goes with it), then unlists it. A card that is not on the area
    // is left alone.
    void Remove(AbstractCard* card) override;

    const framework::InspectorDictionary<battle::Teams, engine::Ref<TeamCards>>& Teams() const { return _teams; }
    // Designer wiring.
    framework::InspectorDictionary<battle::Teams, engine::Ref<TeamCards>>& EditTeams() { return _teams; }

protected:
    void OnDestroy() override;

private:
    framework::InspectorDictionary<battle::Teams, engine::Ref<TeamCards>> _teams;
    struct KilledListener {
        engine::Ref<AbstractCard> card;
        engine::ScopedSubscription token;
    };
    std::vector<KilledListener> _killedListeners;
};

}  // namespace battle
