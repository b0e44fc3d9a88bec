#pragma once
// The cuirass shield: every card-form hit on its card shrinks by a percent of itself.
#include "battle/buffs/AbstractBuff.h"

namespace battle {

class CuirassShieldBuff : public AbstractBuff {
public:
    CuirassShieldBuff(IContaintsBuffsHandler* card, float percentResist_)
        : AbstractBuff(card), percentResist(percentResist_) {}
    Buffs Type() const override { return Buffs::TakeDamageResist; }
    float TakeDamage(AbstractCard*, float damage) override { return damage - damage / 100 * percentResist; }
    void Stop() override {}

    const float percentResist;
};

}  // namespace battle
