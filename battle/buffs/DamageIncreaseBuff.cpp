/*
 * Raises the damage stat through a function registered in the constructor and removed by Stop.
 */
#include "battle/buffs/DamageIncreaseBuff.h"

namespace battle {

DamageIncreaseBuff::DamageIncreaseBuff(IContaintsBuffsHandler* card, float additionDamage_)
    : AbstractBuff(card), additionDamage(additionDamage_) {
    if (auto* stat = engine::CachedCast<IContaintsDamageStat*>(card)) {
        const float addition = additionDamage;
        // Registered under this buff's address, which Stop needs to remove it; the amount is
        // captured by value.
        stat->DamageStat().Add(this, [addition](float d) { return addition + d; });
    }
}

void DamageIncreaseBuff::Stop() {
    if (auto* stat = engine::CachedCast<IContaintsDamageStat*>(AttachedTo())) stat->DamageStat().Remove(this);
}

}  // namespace battle
