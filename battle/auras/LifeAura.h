#pragma once
// Healing at every turn start for its card and its allies on the battle area, for as long as both are there.
#include <memory>
#include <vector>

#include "battle/auras/AbstractAura.h"
#include "battle/buffs/HealingHPBuff.h"

namespace battle {

class LifeAura : public AbstractAura {
public:
    LifeAura(IContaintsAursHandler* card, float healingHP_) : AbstractAura(card), healingHP(healingHP_) {}

    const std::vector<AuraTargets>& Targets() const override { return _targets; }
    // One HealingHPBuff of healingHP for the covered card.
    std::vector<std::shared_ptr<AbstractBuff>> CreateBuffs(IContaintsBuffsHandler* target) override {
        return {std::make_shared<HealingHPBuff>(target, healingHP)};
    }

    const float healingHP;

private:
    const std::vector<AuraTargets> _targets{AuraTargets::Self, AuraTargets::Allied};
};

}  // namespace battle
