/*
 * Heals on each tick; a card without HP is skipped.
 */
#include "battle/buffs/HealingHPBuff.h"

namespace battle {

void HealingHPBuff::NextTurn() {
    if (auto* hp = engine::CachedCast<IContaintsHPComponent*>(AttachedTo())) hp->HP().Increase(healingHP);
}

}  // namespace battle
