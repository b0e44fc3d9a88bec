#pragma once
// The ratings of the 19 spells for the computer player: from the caster's point of view, with the caster's
// upgrade, each spell weighs the battle area's cards, picks the one it would be cast on and says how much
// the cast is worth. The spells' data lives below the battle and cannot see card objects, so the ratings
// live here, one CalcEfficiencyToUse per spell data class, chosen by CalcEfficiencySpellData. Two shared
// terms recur: how deadly a damage is for a card, and how much a card's own spells are worth to it now
// (what a silence would take away). A rating reads the cards and changes nothing.
//
// Orderings are stable: of cards with equal keys the earlier on the battle area is the target.
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "battle/rating/EfficiencySpellData.h"
#include "battle/spells/ISpellPrefab.h"
#include "battle/spells/SpellModel.h"
#include "data/spells/AttackSpellData.h"
#include "data/spells/BladeBackSpellData.h"
#include "data/spells/BurningBlastSpellData.h"
#include "data/spells/CriticalDamageSpellData.h"
#include "data/spells/CuirassShieldSpellData.h"
#include "data/spells/DamageDecreaseSpellData.h"
#include "data/spells/DamageIncreaseSpellData.h"
#include "data/spells/ElixirRestoreSpellData.h"
#include "data/spells/FrostBiteSpellData.h"
#include "data/spells/FuryDamageSpellData.h"
#include "data/spells/HealthRestoreSpellData.h"
#include "data/spells/HealthStealSpellData.h"
#include "data/spells/LifeAuraSpellData.h"
#include "data/spells/MadnessLifeSpellData.h"
#include "data/spells/ManaLeakSpellData.h"
#include "data/spells/ManaRestoreSpellData.h"
#include "data/spells/ManaStealToDamageSpellData.h"
#include "data/spells/ShieldAuraSpellData.h"
#include "data/spells/SilenceSpellData.h"
#include "framework/utils/Sequence.h"

namespace battle {

class SpellDataEfficiency {
public:
    SpellDataEfficiency() = delete;

    using Cards = framework::Sequence<AbstractCard*>;

    // The rating of the spell's upgrade at upgradeIndex, by the rating of the spell's data class. The caster
    // is a hero card on the battle area or a spell card in the hand; cardsInBattleArea are both teams' cards
    // in the area's order. A caster of none, or a data class without a rating, is a logic error.
    static EfficiencySpellData CalcEfficiencySpellData(AbstractCard* connectedToCard,
                                                       const data::ISpellData& spellData, int upgradeIndex,
                                                       const Cards& cardsInBattleArea,
                                                       const FuncGetElixir& funcGetElixir);

#define BATTLE_SPELL_RATING_(TData)                                                                       \
    static EfficiencySpellData CalcEfficiencyToUse(                                                       \
        AbstractCard* connectedToCard, const data::TData& spellData, const data::TData::Upgrade& upgrade, \
        const Cards& cardsInBattleArea, const FuncGetElixir& funcGetElixir);
    BATTLE_SPELL_RATING_(AttackSpellData)
    BATTLE_SPELL_RATING_(BurningBlastSpellData)
    BATTLE_SPELL_RATING_(FrostBiteSpellData)
    BATTLE_SPELL_RATING_(SilenceSpellData)
    BATTLE_SPELL_RATING_(HealthStealSpellData)
    BATTLE_SPELL_RATING_(ManaStealToDamageSpellData)
    BATTLE_SPELL_RATING_(HealthRestoreSpellData)
    BATTLE_SPELL_RATING_(ManaRestoreSpellData)
    BATTLE_SPELL_RATING_(ElixirRestoreSpellData)
    BATTLE_SPELL_RATING_(DamageIncreaseSpellData)
    BATTLE_SPELL_RATING_(DamageDecreaseSpellData)
    // The passive spells are used by themselves when their card enters the battle area: always {0, none}.
    BATTLE_SPELL_RATING_(BladeBackSpellData)
    BATTLE_SPELL_RATING_(CuirassShieldSpellData)
    BATTLE_SPELL_RATING_(FuryDamageSpellData)
    BATTLE_SPELL_RATING_(MadnessLifeSpellData)
    BATTLE_SPELL_RATING_(LifeAuraSpellData)
    BATTLE_SPELL_RATING_(ManaLeakSpellData)
    BATTLE_SPELL_RATING_(ShieldAuraSpellData)
    BATTLE_SPELL_RATING_(CriticalDamageSpellData)
#undef BATTLE_SPELL_RATING_

    // How deadly the damage is for the card: 0 without HP, 2.5 when it would kill, else the share of HP the
    // card has already lost (the damage itself does not enter).
    static float CalcEfficiencyDamage(const ICard* card, float damage);
    // What the target's own spells are worth to it now: 0 without mana or spells, or when silenced; 1.2 as
    // soon as it can afford a silencing spell; else the best rating above 0 (with a target) of the spells it
    // can afford, each rated with the target as caster at its own tier.
    static float CalcEfficiencySilence(AbstractCard* targetCard, const Cards& cardsInBattleArea,
                                       const FuncGetElixir& funcGetElixir);

    // The spells the card could cast now, in its spell order: its ActiveToTarget spells and, for a card with
    // mana, only those whose mana cost its current mana covers (the mana is read now, the list filtered as it
    // is walked). A card without spells has none.
    static framework::Sequence<SpellModel*> GetSpellModelsCanUse(AbstractCard* card);
    // The same spells read at once into a list: what a walk of GetSpellModelsCanUse started now yields.
    static std::vector<SpellModel*> SpellModelsCanUseNow(AbstractCard* card);
};

}  // namespace battle
