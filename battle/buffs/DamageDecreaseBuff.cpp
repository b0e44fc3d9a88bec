/*
 * Lowers the damage stat through a function registered in the constructor and removed by Stop.
 */
#include "battle/buffs/DamageDecreaseBuff.h"

namespace battle {

DamageDecreaseBuff::DamageDecreaseBuff(IContaintsBuffsHandler* card, float decreaseDamage_)
    : AbstractBuff(card), decreaseDamage(decreaseDamage_) {
    if (auto* stat = engine::CachedCast<IContaintsDamageStat*>(card)) {
        const float decrease = decreaseDamage;
        // The buff's address is the key Stop removes by; the lambda holds its own copy of the
        // amount.
        stat->DamageStat().Add(this, [decrease](float d) { return d - decrease; });
    }
}

void DamageDecreaseBuff::Stop() {
    if (auto* stat = engine::CachedCast<IContaintsDamageStat*>(AttachedTo())) stat->DamageStat().Remove(this);
}

}  // namespace battle
