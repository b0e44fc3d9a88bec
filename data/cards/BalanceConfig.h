#pragma once
// The designer's balance sheet (asset "DataSets/BalanceConfig"): per tier of one hero, the power of its two
// spells, its own worth and the per-turn figures. Nothing in the game reads it; the figures come from the
// spell ratings.
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/enums/Cards.h"

namespace data {

class BalanceConfig : public AbstractConfig<BalanceConfig> {
public:
    struct CardData {
        struct EfficiencyUpgrade {
            float spellAttack = 0;
            float spellAddition = 0;
            float baseStats = 0;
            float spellAttackPerTurn = 0;
            float spellAdditionPerTurn = 0;
            float spells = 0;
            double efficiencySum = 0;
            ENGINE_FIELDS(spellAttack, spellAddition, baseStats, spellAttackPerTurn, spellAdditionPerTurn,
                          spells, efficiencySum)
        };

        Cards cardTypeSelected = Cards::Aldero;
        std::vector<EfficiencyUpgrade> upgrades;
        ENGINE_FIELDS(cardTypeSelected, upgrades)
    };

    CardData cardData;
    ENGINE_FIELDS(cardData)
};

}  // namespace data
