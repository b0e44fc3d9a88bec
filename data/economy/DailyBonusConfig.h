#pragma once
// The daily bonus cycle (asset "DataSets/DailyBonusConfig"): one reward per day, first day first; after the
// last day the cycle starts again. The economy's service moves through it.
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SpellsCards.h"
#include "framework/containers/EnumElementPair.h"

namespace data {

class DailyBonusConfig : public AbstractConfig<DailyBonusConfig> {
public:
    struct Day {
        struct Reward {
            int quantity = 0;
            ENGINE_FIELDS(quantity)
        };
        // A day's reward is a resource, a chest kind, a hero card or a spell card.
        static framework::EnumTypes REWARD_TYPES() {
            return framework::EnumTypesOf<GameResources, Chests, Cards, SpellsCards>();
        }

        Day() : reward(REWARD_TYPES()) {}

        framework::EnumElementPair<Reward> reward;
        ENGINE_FIELDS(reward)
    };

    const std::vector<Day>& Days() const { return _days; }

    ENGINE_FIELDS(_days)

private:
    std::vector<Day> _days;
};

}  // namespace data
