#pragma once
// Critical strike: at every use of its card's attack, a percent chance that the attacked card takes a
// further share of the card's damage stat as buff-form damage.
#include "battle/buffs/AbstractBuff.h"
#include "engine/core/Event.h"

namespace battle {

class CriticalDamageBuff : public AbstractBuff {
public:
    CriticalDamageBuff(IContaintsBuffsHandler* card, float percentDropCriticalDamage, float additionDamagePercent);
    Buffs Type() const override { return Buffs::CriticalDamage; }
    // Stops listening to the attack.
    void Stop() override { _onAttack.Reset(); }

    const float percentDropCriticalDamage;
    const float additionDamagePercent;

private:
    void OnAttack(AbstractCard* target);

    engine::ScopedSubscription _onAttack;
};

}  // namespace battle
