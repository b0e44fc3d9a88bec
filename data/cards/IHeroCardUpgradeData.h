#pragma once
// A hero's upgrade step, with the card's maximum HP and mana at that tier.
#include "data/cards/IBaseCardUpgradeData.h"

namespace data {

class IHeroCardUpgradeData : public IBaseCardUpgradeData {
public:
    virtual float HP() const = 0;
    virtual float Mana() const = 0;
    // HP x HEALTH + Mana x MANA: the hero's own worth at the tier, for the balance sheet.
    virtual float GetEfficiencyBaseStats() const = 0;
};

}  // namespace data
