#pragma once
// Raises its card's damage stat by a fixed amount while it lives (a card without the stat is left alone).
#include "battle/buffs/AbstractBuff.h"

namespace battle {

class DamageIncreaseBuff : public AbstractBuff {
public:
    DamageIncreaseBuff(IContaintsBuffsHandler* card, float additionDamage);
    Buffs Type() const override { return Buffs::DamageIncrese; }
    // Takes its addition off the stat, which recomputes.
    void Stop() override;

    const float additionDamage;
};

}  // namespace battle
