#pragma once
// Madness life: every use of its card's attack heals the card by a fixed amount.
#include "battle/buffs/AbstractBuff.h"
#include "engine/core/Event.h"

namespace battle {

class MadnessLifeBuff : public AbstractBuff {
public:
    MadnessLifeBuff(IContaintsBuffsHandler* card, float healingHP);
    Buffs Type() const override { return Buffs::MadnessLife; }
    // Stops listening to the attack.
    void Stop() override { _onAttack.Reset(); }

    const float healingHP;

private:
    void OnAttack();

    engine::ScopedSubscription _onAttack;
};

}  // namespace battle
