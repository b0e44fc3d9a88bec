#pragma once
// Blade back: a percent of every card-form hit on its card goes back to the attacker as buff-form damage
// (which is never returned again); the hit itself passes on unchanged.
#include "battle/buffs/AbstractBuff.h"

namespace battle {

class BladeBackBuff : public AbstractBuff {
public:
    BladeBackBuff(IContaintsBuffsHandler* card, float percentReturnDamage_)
        : AbstractBuff(card), percentReturnDamage(percentReturnDamage_) {}
    Buffs Type() const override { return Buffs::BladeBack; }
    float TakeDamage(AbstractCard* attackerCard, float damage) override;
    void Stop() override {}

    const float percentReturnDamage;
};

}  // namespace battle
