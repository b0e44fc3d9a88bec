/*
 * Reflects part of a card's hit: with percentReturnDamage 20, a hit of 50 sends back 10 and still
 * returns 50.
 */
#include "battle/buffs/BladeBackBuff.h"

#include "battle/cards/AbstractCard.h"
#include "engine/core/CachedCast.h"

namespace battle {

float BladeBackBuff::TakeDamage(AbstractCard* attackerCard, float damage) {
    if (auto* attacker = engine::CachedCast<ICardDamageble*>(attackerCard))
        attacker->TakeDamage(this, damage / 100 * percentReturnDamage);
    return damage;
}

}  // namespace battle
