#pragma once
// Heals its card by a fixed amount at every turn start (never above its maximum HP).
#include "battle/buffs/AbstractBuff.h"

namespace battle {

class HealingHPBuff : public AbstractBuff {
public:
    HealingHPBuff(IContaintsBuffsHandler* card, float healingHP_) : AbstractBuff(card), healingHP(healingHP_) {}
    Buffs Type() const override { return Buffs::HealingHP; }
    void NextTurn() override;
    void Stop() override {}

    const float healingHP;
};

}  // namespace battle
