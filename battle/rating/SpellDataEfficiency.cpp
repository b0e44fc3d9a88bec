/*
 * Rates what a spell would be worth to its caster at this moment and picks the card to cast it on.
 * CalcEfficiencySpellData finds the concrete type of the spell data and passes control to the
 * matching CalcEfficiencyToUse overload. The active overloads mostly filter the area's cards,
 * order them by a key, take the first and scale the upgrade's power efficiency. Rating a silence
 * goes back through the same dispatcher, with the enemy card as caster, to see what its own spells
 * are worth.
 */
#include "battle/rating/SpellDataEfficiency.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/rating/SpellsEnurableHandler.h"
#include "engine/core/CachedCast.h"
#include "battle/team/TeamsHelper.h"
#include "data/cards/CardsEnurableHandler.h"
#include "progress/models/AbstractCardModel.h"

namespace battle {

namespace {

using Cards = SpellDataEfficiency::Cards;

// Below this, the damage term for a surviving card is the share of HP it has lost, from 0 to 1, so
// a kill outranks a mere wound.
constexpr float KILL_EFFICIENCY = 2.5f;
// The fixed worth of silencing a card that could itself cast a silence.
constexpr float SILENCE_EFFICIENCY = 1.2f;
// Brings damage stats onto the scale of the other terms: a stat of 5 counts as 2, and one of 7
// counts as 2.8, more than a kill.
constexpr float DAMAGE_STAT_WEIGHT = 0.4f;

// These casts give null for a card without the component, and the Has... filters below are built
// on that.
const IContaintsHPComponent* HPOf(const ICard* card) {
    return engine::CachedCast<const IContaintsHPComponent*>(card);
}
const IContaintsManaComponent* ManaOf(const ICard* card) {
    return engine::CachedCast<const IContaintsManaComponent*>(card);
}
IContaintsDamageStat* DamageStatOf(AbstractCard* card) { return engine::CachedCast<IContaintsDamageStat*>(card); }

// The empty target is what marks no use; a rating of 0 with a target is a different answer.
EfficiencySpellData NoUse() { return {}; }
EfficiencySpellData Rated(float effectivety, AbstractCard* target) {
    return {effectivety, engine::Ref<AbstractCard>(target)};
}

// The cards of the team, in the area's order (a sequence made from a list is read without a walk).
std::vector<AbstractCard*> OfTeam(const Cards& cards, Teams team) {
    std::vector<AbstractCard*> out;
    const auto keep = [&out, team](AbstractCard* c) {
        if (c->CurrentTeam() == team) out.push_back(c);
    };
    if (const std::vector<AbstractCard*>* items = cards.Items())
        for (AbstractCard* c : *items) keep(c);
    else
        for (AbstractCard* c : cards) keep(c);
    return out;
}
// Sides are relative to the caster. When a silence rating looks at an enemy's spells, that enemy
// is the caster here and its opponents are the cards of the side that asked.
std::vector<AbstractCard*> Opponents(const AbstractCard* caster, const Cards& cards) {
    return OfTeam(cards, TeamsHelper::GetOpponentTeamType(caster->CurrentTeam()));
}
std::vector<AbstractCard*> OwnCards(const AbstractCard* caster, const Cards& cards) {
    return OfTeam(cards, caster->CurrentTeam());
}
// The cards the spell of the caster may target (the caster itself only when it is among the cards).
std::vector<AbstractCard*> SpellTargets(AbstractCard* caster, const data::ISpellData& spell,
                                        const Cards& cards) {
    return data::CardsEnurableHandler::FilterBySpellTargets(cards, caster, spell.TargetsTypes()).ToVector();
}

template <class Pred>
std::vector<AbstractCard*> Having(std::vector<AbstractCard*> cards, Pred pred) {
    // The remaining cards keep their order, which matters because FirstBy settles equal keys by
    // position.
    cards.erase(std::remove_if(cards.begin(), cards.end(), [&pred](AbstractCard* c) { return !pred(c); }),
                cards.end());
    return cards;
}
bool HasHP(AbstractCard* c) { return HPOf(c) != nullptr; }
bool HasMana(AbstractCard* c) { return ManaOf(c) != nullptr; }
bool HasDamageStat(AbstractCard* c) { return DamageStatOf(c) != nullptr; }

// The first card of a stable ordering by key (keys read once per card, before ordering); none when empty.
template <class Key, class Less>
AbstractCard* FirstBy(const std::vector<AbstractCard*>& cards, Key key, Less less) {
    // Reading the keys up front matters for silence, where one key can mean rating several spells.
    // With keys 3, 7, 7 in descending order the first 7 wins, so ties go to the card that comes
    // earlier in the area.
    std::vector<std::pair<AbstractCard*, float>> keyed;
    keyed.reserve(cards.size());
    for (AbstractCard* c : cards) keyed.emplace_back(c, key(c));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&less](const auto& a, const auto& b) { return less(a.second, b.second); });
    return keyed.empty() ? nullptr : keyed.front().first;
}
template <class Key>
AbstractCard* FirstDescending(const std::vector<AbstractCard*>& cards, Key key) {
    return FirstBy(cards, key, std::greater<float>());
}
template <class Key>
AbstractCard* FirstAscending(const std::vector<AbstractCard*>& cards, Key key) {
    return FirstBy(cards, key, std::less<float>());
}

// These three readers dereference the component without a check, so the card must first have
// passed HasHP, HasMana or HasDamageStat respectively.
float CurrentHP(AbstractCard* c) { return HPOf(c)->HP().Current(); }
float CurrentMana(AbstractCard* c) { return ManaOf(c)->Mana().Current(); }
float DamageStatValue(AbstractCard* c) { return DamageStatOf(c)->DamageStat().Value(); }

// On a type mismatch it returns false and leaves out untouched. On a match the static type of the
// data selects both the upgrade type and the CalcEfficiencyToUse overload.
template <class TData>
bool TryRate(AbstractCard* caster, const data::ISpellData& spellData, int upgradeIndex, const Cards& cards,
             const FuncGetElixir& funcGetElixir, EfficiencySpellData& out) {
    const auto* typed = engine::CachedCast<const TData*>(&spellData);
    if (!typed) return false;
    out = SpellDataEfficiency::CalcEfficiencyToUse(caster, *typed, typed->GetUpdradeByIndex(upgradeIndex),
                                                   cards, funcGetElixir);
    return true;
}
template <class... TDatas>
bool TryRateAny(AbstractCard* caster, const data::ISpellData& spellData, int upgradeIndex, const Cards& cards,
                const FuncGetElixir& funcGetElixir, EfficiencySpellData& out) {
    // The fold over || stops at the first type that matches, so out is written at most once.
    return (TryRate<TDatas>(caster, spellData, upgradeIndex, cards, funcGetElixir, out) || ...);
}

}  // namespace

// The caster is required because the overloads read its team and components. A returned rating may
// still be no use; an exception means that the spell type itself is not handled.
EfficiencySpellData SpellDataEfficiency::CalcEfficiencySpellData(AbstractCard* connectedToCard,
                                                                 const data::ISpellData& spellData,
                                                                 int upgradeIndex,
                                                                 const Cards& cardsInBattleArea,
                                                                 const FuncGetElixir& funcGetElixir) {
    if (!connectedToCard) throw std::logic_error("A spell is rated for no card");
    EfficiencySpellData out;
    // A new spell type needs an entry in this list as well as its own overload; without the entry
    // it ends in the error below.
    const bool rated =
        TryRateAny<data::AttackSpellData, data::BurningBlastSpellData, data::FrostBiteSpellData,
                   data::SilenceSpellData, data::HealthStealSpellData, data::ManaStealToDamageSpellData,
                   data::HealthRestoreSpellData, data::ManaRestoreSpellData, data::ElixirRestoreSpellData,
                   data::DamageIncreaseSpellData, data::DamageDecreaseSpellData, data::BladeBackSpellData,
                   data::CuirassShieldSpellData, data::FuryDamageSpellData, data::MadnessLifeSpellData,
                   data::LifeAuraSpellData, data::ManaLeakSpellData, data::ShieldAuraSpellData,
                   data::CriticalDamageSpellData>(connectedToCard, spellData, upgradeIndex, cardsInBattleArea,
                                                  funcGetElixir, out);
    if (!rated) throw std::logic_error("No rating for the spell of id " + std::to_string(spellData.Id()));
    return out;
}

// ---- The shared terms

float SpellDataEfficiency::CalcEfficiencyDamage(const ICard* card, float damage) {
    // Damage decides only between kill and no kill; otherwise the card's wounds count. At 30 of
    // 100 HP, damage of 30 gives 2.5 and damage of 20 gives 1 - 0.3 = 0.7. A card at full HP that
    // survives gives 0, as does a card without HP.
    const IContaintsHPComponent* withHP = HPOf(card);
    if (!withHP) return 0;
    const framework::ValueComponent& hp = withHP->HP();
    if (damage >= hp.Current()) return KILL_EFFICIENCY;
    return 1 - hp.Current() / hp.Max();
}

// The worth of silencing a card is the best rating among the spells it could cast now. It is 0 for
// a card without mana or spells, for one already silenced, and for one with no affordable spell
// that has a target.
float SpellDataEfficiency::CalcEfficiencySilence(AbstractCard* targetCard, const Cards& cardsInBattleArea,
                                                 const FuncGetElixir& funcGetElixir) {
    const IContaintsManaComponent* withMana = ManaOf(targetCard);
    if (!withMana || !engine::CachedCast<const IContaintsSpells*>(targetCard)) return 0;
    if (targetCard->IsSilenced()) return 0;
    const float mana = withMana->Mana().Current();
    // Tiers count from 1 and upgrade indexes from 0, so tier 14 reads index 13. A card without a
    // model gets -1, which makes the call below use each spell model's own index.
    const int upgradeIndex = targetCard->Model() ? targetCard->Model()->Tier() - 1 : -1;
    float best = 0;
    for (SpellModel* model : SpellModelsCanUseNow(targetCard)) {
        if (model->Upgrade().manaCost > mana) continue;
        // The silence and frost bite ratings call this method themselves. Returning here for a
        // spell that lists SilenceEnemy avoids rating it, and so stops two cards with such spells
        // from rating each other without end.
        const auto& effects = model->Data().ResultEffects();
        if (std::find(effects.begin(), effects.end(), data::SpellResultEffects::SilenceEnemy) !=
            effects.end())
            return SILENCE_EFFICIENCY;
        // The roles are swapped: the target card becomes the caster, over the same area and the
        // same elixir getter.
        const EfficiencySpellData rating = CalcEfficiencySpellData(
            targetCard, model->Data(), upgradeIndex < 0 ? model->UpgradeIndex() : upgradeIndex,
            cardsInBattleArea, funcGetElixir);
        // A rating without a target says the spell has nothing to hit now, so it does not raise
        // the worth of silencing.
        if (rating.targetCardToUseThisSpell && rating.effectivety > 0)
            best = std::max(best, rating.effectivety);
    }
    return best;
}

framework::Sequence<SpellModel*> SpellDataEfficiency::GetSpellModelsCanUse(AbstractCard* card) {
    // A card that carries no spells gives an empty sequence.
    const auto* withSpells = engine::CachedCast<const IContaintsSpells*>(card);
    if (!withSpells) return {};
    auto spells = SpellsEnurableHandler::FilterBySpellAction(
        framework::Sequence<SpellModel*>::From({withSpells->SpellModels().begin(), withSpells->SpellModels().end()}),
        data::SpellActions::ActiveToTarget);
    // The cost filter applies only to cards that have mana; other cards keep all their active
    // spells.
    if (const IContaintsManaComponent* withMana = ManaOf(card))
        spells = SpellsEnurableHandler::FilterByEnoghtManaCost(spells, withMana->Mana().Current());
    return spells;
}

// Makes the same choice as GetSpellModelsCanUse, but in one pass into a plain list, in the card's
// spell order.
std::vector<SpellModel*> SpellDataEfficiency::SpellModelsCanUseNow(AbstractCard* card) {
    std::vector<SpellModel*> out;
    const auto* withSpells = engine::CachedCast<const IContaintsSpells*>(card);
    if (!withSpells) return out;
    const IContaintsManaComponent* withMana = ManaOf(card);
    const float mana = withMana ? withMana->Mana().Current() : 0.f;
    // For a card without mana the first half of the cost test already passes, so the 0 set above
    // is not compared.
    for (SpellModel* model : withSpells->SpellModels())
        if (model->Data().ActionType() == data::SpellActions::ActiveToTarget &&
            (!withMana || model->Upgrade().manaCost <= mana))
            out.push_back(model);
    return out;
}

// ---- Attack, damage and silence

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::AttackSpellData&,
                                                             const data::AttackSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir&) {
    // Aggression: how deadly the hit is for the card, plus how hard the card hits back.
    AbstractCard* target =
        FirstDescending(Opponents(connectedToCard, cardsInBattleArea), [&upgrade](AbstractCard* c) {
            // With damage of 20, a card at 40 of 100 HP with a damage stat of 3 scores 0.6 + 1.2 =
            // 1.8, and a card at 20 HP without a stat scores 2.5 and is chosen. A stat of 6 on the
            // first card would turn that round: 0.6 + 2.4 = 3.
            float aggression = CalcEfficiencyDamage(c, upgrade.damage);
            if (HasDamageStat(c)) aggression += DamageStatValue(c) * DAMAGE_STAT_WEIGHT;
            return aggression;
        });
    // A card without HP can still lead the order through its damage stat; it then ends the rating,
    // and no second card is tried.
    if (!target || !HasHP(target)) return NoUse();
    // Aggression chose the target but is not part of the result. A power efficiency of 1.5 stays
    // 1.5 for a survivor and becomes 4 for a kill.
    float effectivety = upgrade.GetPowerEfficiency();
    if (upgrade.damage >= CurrentHP(target)) effectivety += KILL_EFFICIENCY;
    return Rated(effectivety, target);
}

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::BurningBlastSpellData&,
                                                             const data::BurningBlastSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir&) {
    // Goes for the opponent with the highest damage stat. The stat only picks the card; the rating
    // is the spell's power efficiency whoever is hit.
    AbstractCard* target = FirstDescending(
        Having(Opponents(connectedToCard, cardsInBattleArea), HasDamageStat), DamageStatValue);
    if (!target) return NoUse();
    return Rated(upgrade.GetPowerEfficiency(), target);
}

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::FrostBiteSpellData&,
                                                             const data::FrostBiteSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir& funcGetElixir) {
    // Adds the worth of the hit and of the silence: a card at 30 of 100 HP that survives and could
    // cast a silence scores 0.7 + 1.2 = 1.9, still behind a plain kill at 2.5. The sum only orders
    // the cards.
    AbstractCard* target =
        FirstDescending(Opponents(connectedToCard, cardsInBattleArea), [&](AbstractCard* c) {
            return CalcEfficiencyDamage(c, upgrade.damage) +
                   CalcEfficiencySilence(c, cardsInBattleArea, funcGetElixir);
        });
    if (!target) return NoUse();
    return Rated(upgrade.GetPowerEfficiency(), target);
}

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::SilenceSpellData&,
                                                             const data::SilenceSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir& funcGetElixir) {
    const auto carriesSpells = [](AbstractCard* c) {
        return engine::CachedCast<const IContaintsSpells*>(c) != nullptr;
    };
    // Cards already silenced score 0, so they sort behind any card that has a worthwhile spell to
    // lose.
    AbstractCard* target = FirstDescending(
        Having(Opponents(connectedToCard, cardsInBattleArea), carriesSpells),
        [&](AbstractCard* c) { return CalcEfficiencySilence(c, cardsInBattleArea, funcGetElixir); });
    if (!target) return NoUse();
    return Rated(upgrade.GetPowerEfficiency(), target);
}

// ---- Stealing

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::HealthStealSpellData&,
                                                             const data::HealthStealSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir&) {
    const IContaintsHPComponent* casterHP = HPOf(connectedToCard);
    // Without HP of its own the caster has nowhere to put what it steals.
    if (!casterHP) return NoUse();
    // The lowest current HP is meant, not the lowest share: 20 of 200 comes before 30 of 40.
    AbstractCard* target =
        FirstAscending(Having(Opponents(connectedToCard, cardsInBattleArea), HasHP), CurrentHP);
    if (!target) return NoUse();
    // What the caster can take in, what the victim has, what the spell takes.
    const float stolen =
        std::min({casterHP->HP().Max() - casterHP->HP().Current(), CurrentHP(target), upgrade.healthSteal});
    // A caster at 70 of 100 HP, a victim with 20 and a steal of 25 give min(30, 20, 25) = 20,
    // times the power efficiency. At full HP the caster can take in nothing, so the rating is 0,
    // though the target is still named.
    return Rated(stolen * upgrade.GetPowerEfficiency(), target);
}

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(
    AbstractCard* connectedToCard, const data::ManaStealToDamageSpellData& spellData,
    const data::ManaStealToDamageSpellUpgrade& upgrade, const Cards& cardsInBattleArea,
    const FuncGetElixir&) {
    // The share of a full steal: a spell that steals nothing is of no use (and no divisor).
    if (upgrade.manaSteal == 0) return NoUse();
    // Candidates come from the spell's own target types rather than from a fixed side, and the one
    // with the most mana is taken.
    AbstractCard* target = FirstDescending(
        Having(SpellTargets(connectedToCard, spellData, cardsInBattleArea), HasMana), CurrentMana);
    if (!target) return NoUse();
    // A victim with 3 mana against a steal of 4 gives 0.75 of the power efficiency; with 4 or more
    // it gives the whole.
    return Rated(
        std::min(CurrentMana(target), upgrade.manaSteal) / upgrade.manaSteal * upgrade.GetPowerEfficiency(),
        target);
}

// ---- Restoring

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::HealthRestoreSpellData&,
                                                             const data::HealthRestoreSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir&) {
    // The most hurt own card alone decides.
    AbstractCard* target =
        FirstAscending(Having(OwnCards(connectedToCard, cardsInBattleArea), HasHP), CurrentHP);
    if (!target) return NoUse();
    const framework::ValueComponent& hp = HPOf(target)->HP();
    // The restore is capped by what is missing: at 30 of 100 HP a restore of 50 counts as 50, and
    // at 80 of 100 it counts as 20.
    const float restored = std::min(hp.Max() - hp.Current(), upgrade.healthRestore);
    // A card already at full HP gives no use here, without a target, unlike the mana restore
    // below, which keeps the target with a rating of 0.
    if (restored <= 0) return NoUse();
    return Rated(restored * upgrade.GetPowerEfficiency(), target);
}

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::ManaRestoreSpellData& spellData,
                                                             const data::ManaRestoreSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir&) {
    // Takes the allowed card with the least current mana, which may be on either side, as the
    // spell's target types say.
    AbstractCard* target = FirstAscending(
        Having(SpellTargets(connectedToCard, spellData, cardsInBattleArea), HasMana), CurrentMana);
    if (!target) return NoUse();
    const framework::ValueComponent& mana = ManaOf(target)->Mana();
    // At 8 of 10 mana a restore of 4 counts as 2. The cast is needed because std::min takes two
    // values of one type.
    return Rated(std::min(mana.Max() - mana.Current(), static_cast<float>(upgrade.manaRestore)) *
                     upgrade.GetPowerEfficiency(),
                 target);
}

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::ElixirRestoreSpellData&,
                                                             const data::ElixirRestoreSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir& funcGetElixir) {
    const std::vector<AbstractCard*> own = OwnCards(connectedToCard, cardsInBattleArea);
    if (own.empty()) return NoUse();
    // Elixir belongs to the team, not to a card. The getter itself may be empty and may also
    // return null, and both end as no use.
    const framework::ValueComponent* elixir =
        funcGetElixir ? funcGetElixir(connectedToCard->CurrentTeam()) : nullptr;
    if (!elixir || elixir->Current() >= elixir->Max()) return NoUse();
    // At 9 of 10 elixir a restore of 3 counts as 1. The first own card is named simply because a
    // use needs a target; it does not affect the amount.
    return Rated(std::min(elixir->Max() - elixir->Current(), static_cast<float>(upgrade.elixirRestore)) *
                     upgrade.GetPowerEfficiency(),
                 own.front());
}

// ---- Damage stat

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::DamageIncreaseSpellData&,
                                                             const data::DamageIncreaseSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir&) {
    // Prefers the own card with the most current HP, and that HP also scales the result, so a
    // sturdy card makes the spell worth more.
    AbstractCard* target =
        FirstDescending(Having(OwnCards(connectedToCard, cardsInBattleArea), HasHP), CurrentHP);
    if (!target) return NoUse();
    // A card with 50 HP gives 50 x 0.7 / 10 = 3.5 times the power efficiency.
    return Rated(CurrentHP(target) * 0.7f / 10 * upgrade.GetPowerEfficiency(), target);
}

EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard* connectedToCard,
                                                             const data::DamageDecreaseSpellData&,
                                                             const data::DamageDecreaseSpellUpgrade& upgrade,
                                                             const Cards& cardsInBattleArea,
                                                             const FuncGetElixir&) {
    // Aims at the opponent with the highest damage stat; here the stat also enters the rating, so
    // a stat of 5 gives 2 times the power efficiency.
    AbstractCard* target = FirstDescending(
        Having(Opponents(connectedToCard, cardsInBattleArea), HasDamageStat), DamageStatValue);
    if (!target) return NoUse();
    // Read anew: the stat is recomputed from its base through the card's buffs.
    return Rated(DamageStatValue(target) * DAMAGE_STAT_WEIGHT * upgrade.GetPowerEfficiency(), target);
}

// ---- Passive spells

#define BATTLE_PASSIVE_RATING_(TData)                                                                       \
    EfficiencySpellData SpellDataEfficiency::CalcEfficiencyToUse(AbstractCard*, const data::TData&,         \
                                                                 const data::TData::Upgrade&, const Cards&, \
                                                                 const FuncGetElixir&) {                    \
        return NoUse();                                                                                     \
    }
// Passive spells are not cast, so they rate as no use. They still need overloads, because the
// dispatcher's type list names them and would not compile otherwise; being in that list, they also
// return a result instead of raising the error for an unknown spell. Each data type used here must
// define a nested Upgrade type that matches its declared overload.
BATTLE_PASSIVE_RATING_(BladeBackSpellData)
BATTLE_PASSIVE_RATING_(CuirassShieldSpellData)
BATTLE_PASSIVE_RATING_(FuryDamageSpellData)
BATTLE_PASSIVE_RATING_(MadnessLifeSpellData)
BATTLE_PASSIVE_RATING_(LifeAuraSpellData)
BATTLE_PASSIVE_RATING_(ManaLeakSpellData)
BATTLE_PASSIVE_RATING_(ShieldAuraSpellData)
BATTLE_PASSIVE_RATING_(CriticalDamageSpellData)
#undef BATTLE_PASSIVE_RATING_

}  // namespace battle
