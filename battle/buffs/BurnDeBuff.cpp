/*
 * Deals the burn on each tick through a Ref, so a target that is gone is skipped.
 */
#include "battle/buffs/BurnDeBuff.h"

namespace battle {

BurnDeBuff::BurnDeBuff(IContaintsBuffsHandler* card, ICardDamageble* target, float damage_)
    : AbstractBuff(card), damage(damage_), _target(target) {}

void BurnDeBuff::NextTurn() {
    if (auto* target = _target.TryGet()) target->TakeDamage(this, damage);
}

}  // namespace battle
