#pragma once
// Mana leak: every use of its card's attack drains the attacked card's mana by a fixed amount.
#include "battle/buffs/AbstractBuff.h"
#include "engine/core/Event.h"

namespace battle {

class ManaLeakBuff : public AbstractBuff {
public:
    ManaLeakBuff(IContaintsBuffsHandler* card, float manaLeak);
    Buffs Type() const override { return Buffs::ManaLeak; }
    // Stops listening to the attack.
    void Stop() override { _onAttack.Reset(); }

    const float manaLeak;

private:
    void OnAttack(AbstractCard* target);

    engine::ScopedSubscription _onAttack;
};

}  // namespace battle
