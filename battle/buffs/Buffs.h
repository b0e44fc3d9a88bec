#pragma once
// The kinds of buff a hero card can hold (the value 4 is not used).
#include "engine/core/Enum.h"

namespace battle {

enum class Buffs {
    TakeDamageIncrese = 0,  // card-form damage taken grows by a fixed amount
    TakeDamageResist = 1,   // card-form damage taken shrinks by a percent (the cuirass shield)
    Burn = 2,               // damage at each turn start
    Silence = 3,            // the card cannot use spells
    BladeBack = 5,          // a percent of card-form damage goes back to the attacker
    DamageIncrese = 6,      // the damage stat grows by a fixed amount
    HealingHP = 7,          // HP at each turn start
    ManaLeak = 8,           // each attack drains the attacked card's mana
    MadnessLife = 9,        // each attack heals the attacker
    DamageDecrease = 10,    // the damage stat shrinks by a fixed amount
    CriticalDamage = 11,    // each attack may strike again for a percent of the damage stat
};
ENGINE_ENUM(Buffs, "Buffs", TakeDamageIncrese, TakeDamageResist, Burn, Silence, BladeBack, DamageIncrese, HealingHP,
            ManaLeak, MadnessLife, DamageDecrease, CriticalDamage)

}  // namespace battle
