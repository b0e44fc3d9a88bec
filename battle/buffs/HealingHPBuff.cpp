#include "battle/buffs/HealingHPBuff.h"

namespace battle {

void HealingHPBuff::NextTurn() {
    if (auto* hp = dynamic_cast<IContaintsHPComponent*>(AttachedTo())) hp->HP().Increase(healingHP);
}

}  // namespace battle
