#pragma once
// More damage for its card and its allies on the battle area, for as long as both are there.
#include <memory>
#include <vector>

#include "battle/auras/AbstractAura.h"
#include "battle/buffs/DamageIncreaseBuff.h"

namespace battle {

class FuryDamageAura : public AbstractAura {
public:
    FuryDamageAura(IContaintsAursHandler* card, float additionDamage_)
        : AbstractAura(card), additionDamage(additionDamage_) {}

    const std::vector<AuraTargets>& Targets() const override { return _targets; }
    // One DamageIncreaseBuff of additionDamage for the covered card.
    std::vector<std::shared_ptr<AbstractBuff>> CreateBuffs(IContaintsBuffsHandler* target) override {
        return {std::make_shared<DamageIncreaseBuff>(target, additionDamage)};
    }

    const float additionDamage;

private:
    const std::vector<AuraTargets> _targets{AuraTargets::Self, AuraTargets::Allied};
};

}  // namespace battle
