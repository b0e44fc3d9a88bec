#pragma once
// Lowers its card's damage stat by a fixed amount while it lives; the stat may go below 0 (an attack then
// deals nothing).
#include "battle/buffs/AbstractBuff.h"

namespace battle {

class DamageDecreaseBuff : public AbstractBuff {
public:
    DamageDecreaseBuff(IContaintsBuffsHandler* card, float decreaseDamage);
    Buffs Type() const override { return Buffs::DamageDecrease; }
    // Gives the amount back to the stat, which recomputes.
    void Stop() override;

    const float decreaseDamage;
};

}  // namespace battle
