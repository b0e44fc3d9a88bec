#pragma once
// Which time-limited offer a battle result opens (asset "DataSets/EventsToShowOffersConfig"): an offer per
// count of wins, and an offer per place in a repeating cycle of losses.
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/economy/PremiumShopConfig.h"

namespace data {

class EventsToShowOffersConfig : public AbstractConfig<EventsToShowOffersConfig> {
public:
    struct Event {
        PremiumShopConfig::TemporaryOffer::Offers offer =
            PremiumShopConfig::TemporaryOffer::Offers::StarterPack;
        ENGINE_FIELDS(offer)
    };
    // Its share of the loss cycle.
    struct DefeatBattleInCycleEvent : Event {
        int targetValue = 1;
        ENGINE_FIELDS_WITH_BASE(Event, targetValue)
    };
    // The win count that opens the offer.
    struct VictoryBattleEvent : Event {
        int targetValue = 1;
        ENGINE_FIELDS_WITH_BASE(Event, targetValue)
    };

    const std::vector<DefeatBattleInCycleEvent>& DefeatBattleInCycleEvents() const {
        return _defeatBattleInCycleEvents;
    }
    const std::vector<VictoryBattleEvent>& VictoryBattleEvents() const { return _victoryBattleEvents; }

    ENGINE_FIELDS(_defeatBattleInCycleEvents, _victoryBattleEvents)

private:
    std::vector<DefeatBattleInCycleEvent> _defeatBattleInCycleEvents;
    std::vector<VictoryBattleEvent> _victoryBattleEvents;
};

}  // namespace data
