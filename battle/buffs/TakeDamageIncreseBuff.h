#pragma once
// Makes its card take more from every card-form hit: the damage grows by a fixed amount before it lands.
#include "battle/buffs/AbstractBuff.h"

namespace battle {

class TakeDamageIncreseBuff : public AbstractBuff {
public:
    TakeDamageIncreseBuff(IContaintsBuffsHandler* card, float value_) : AbstractBuff(card), value(value_) {}
    Buffs Type() const override { return Buffs::TakeDamageIncrese; }
    float TakeDamage(AbstractCard*, float damage) override { return damage + value; }
    void Stop() override {}

    const float value;
};

}  // namespace battle
