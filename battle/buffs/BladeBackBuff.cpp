#include "battle/buffs/BladeBackBuff.h"

#include "battle/cards/AbstractCard.h"

namespace battle {

float BladeBackBuff::TakeDamage(AbstractCard* attackerCard, float damage) {
    if (auto* attacker = dynamic_cast<ICardDamageble*>(attackerCard))
        attacker->TakeDamage(this, damage / 100 * percentReturnDamage);
    return damage;
}

}  // namespace battle
