#pragma once
// A damage shield for its card and its allies on the battle area, for as long as both are there.
#include <memory>
#include <vector>

#include "battle/auras/AbstractAura.h"
#include "battle/buffs/CuirassShieldBuff.h"

namespace battle {

class ShieldAura : public AbstractAura {
public:
    ShieldAura(IContaintsAursHandler* card, float percentResist_)
        : AbstractAura(card), percentResist(percentResist_) {}

    const std::vector<AuraTargets>& Targets() const override { return _targets; }
    // One CuirassShieldBuff of percentResist for the covered card.
    std::vector<std::shared_ptr<AbstractBuff>> CreateBuffs(IContaintsBuffsHandler* target) override {
        return {std::make_shared<CuirassShieldBuff>(target, percentResist)};
    }

    const float percentResist;

private:
    const std::vector<AuraTargets> _targets{AuraTargets::Self, AuraTargets::Allied};
};

}  // namespace battle
