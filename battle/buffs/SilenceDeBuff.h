#pragma once
// Silence: while it sits in a card's buffs the card cannot use spells. Its card is the caster.
#include "battle/buffs/AbstractBuff.h"

namespace battle {

class SilenceDeBuff : public AbstractBuff {
public:
    explicit SilenceDeBuff(IContaintsBuffsHandler* card) : AbstractBuff(card) {}
    Buffs Type() const override { return Buffs::Silence; }
    void Stop() override {}
};

}  // namespace battle
