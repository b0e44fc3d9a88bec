#pragma once
// A burn: at each turn start its target takes the damage in the buff form, which no buff changes.
#include "battle/buffs/AbstractBuff.h"
#include "engine/core/Ref.h"

namespace battle {

class BurnDeBuff : public AbstractBuff {
public:
    BurnDeBuff(IContaintsBuffsHandler* card, ICardDamageble* target, float damage);
    Buffs Type() const override { return Buffs::Burn; }
    void NextTurn() override;
    void Stop() override {}

    const float damage;

private:
    engine::Ref<ICardDamageble> _target;
};

}  // namespace battle
