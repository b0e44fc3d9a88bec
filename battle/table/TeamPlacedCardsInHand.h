#pragma once
// One team's hand: the cards dealt to it and not yet played, in order. Its object is the parent of the
// hand's cards, laid out by the layout of that object; a card that dies leaves the hand.
#include <vector>

#include "battle/table/BaseCardsManager.h"

namespace battle {

class TeamPlacedCardsInHand : public BaseCardsManager {
public:
    // The card goes under the hand's object keeping its local values, at the hand's scale, unturned; its
    // death is listened to; then the container's Add.
    void Add(AbstractCard* card) override;
    // Stops listening to the card's death, then the container's Remove.
    void Remove(AbstractCard* card) override;

protected:
    void OnDestroy() override;

private:
    struct KilledListener {
        engine::Ref<AbstractCard> card;
        engine::ScopedSubscription token;
    };
    std::vector<KilledListener> _killedListeners;
};

}  // namespace battle
