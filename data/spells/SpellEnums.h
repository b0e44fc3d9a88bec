#pragma once
// The spell enumerations: how a spell is used, whom it may target, what it does (in the words of the
// computer player's rating) and the kinds of the numbers an upgrade shows.
#include "engine/core/Enum.h"

namespace data {

// ActiveToTarget: cast onto a target for mana (hero cards) or elixir (spell cards), once per turn.
// Passive: used once on its own card when the card enters the battle area.
enum class SpellActions { ActiveToTarget = 0, Passive = 1 };
ENGINE_ENUM(SpellActions, "SpellActions", ActiveToTarget, Passive)

// Self: the casting card; Allied: the other cards of its team; Enemy: the cards of the opponent team.
enum class SpellTargets { Self = 0, Allied = 1, Enemy = 2 };
ENGINE_ENUM(SpellTargets, "SpellTargets", Self, Allied, Enemy)

enum class SpellResultEffects {
    DamageEnemy = 0,
    RestoreHpMe = 100,
    RestoreHpAllied = 101,
    DecreaseManaEnemy = 200,
    RestoreManaMe = 201,
    RestoreManaAllied = 202,
    IncreaseStatDamageMe = 300,
    IncreaseStatDamageAllied = 301,
    DecreaseStatDamageEnemy = 302,
    ShieldMe = 400,
    ShieldAllied = 401,
    RestoreElixir = 500,
    SilenceEnemy = 1000,
};
ENGINE_ENUM(SpellResultEffects, "SpellResultEffects", DamageEnemy, RestoreHpMe, RestoreHpAllied,
            DecreaseManaEnemy, RestoreManaMe, RestoreManaAllied, IncreaseStatDamageMe,
            IncreaseStatDamageAllied, DecreaseStatDamageEnemy, ShieldMe, ShieldAllied, RestoreElixir,
            SilenceEnemy)

// The kind of one displayed number of a spell upgrade.
enum class SpellStats {
    ManaCost = 0,
    LifeTime = 1,
    DropPercent = 2,
    Damage = 100,
    AdditionDamage = 101,
    ReturnDamage = 102,
    PercentResistDamage = 103,
    HealtSteal = 200,
    HealtRestore = 201,
    HealingHP = 202,
    ManaLeak = 300,
    ManaSteal = 301,
    ManaRestore = 302,
};
ENGINE_ENUM(SpellStats, "SpellStats", ManaCost, LifeTime, DropPercent, Damage, AdditionDamage, ReturnDamage,
            PercentResistDamage, HealtSteal, HealtRestore, HealingHP, ManaLeak, ManaSteal, ManaRestore)

}  // namespace data
