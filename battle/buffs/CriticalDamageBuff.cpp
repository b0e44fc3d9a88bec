/*
 * Gives each use of the card's attack a chance of extra damage. The constructor subscribes
 * OnAttack to the attack spell's model; each use then makes one roll against the target.
 */
#include "battle/buffs/CriticalDamageBuff.h"

#include "battle/cards/AbstractCard.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellModel.h"
#include "framework/utils/Randomizer.h"

namespace battle {

CriticalDamageBuff::CriticalDamageBuff(IContaintsBuffsHandler* card, float percentDropCriticalDamage_,
                                       float additionDamagePercent_)
    : AbstractBuff(card),
      percentDropCriticalDamage(percentDropCriticalDamage_),
      additionDamagePercent(additionDamagePercent_) {
    auto* attack = engine::CachedCast<IContaintsAttackSpell*>(card);
    // A card without an attack spell gets no subscription, and the buff stays idle.
    if (SpellModel* model = attack ? attack->AttackSpellModel() : nullptr)
        _onAttack = model->OnUse().Subscribe([this](AbstractCard* target) { OnAttack(target); });
}

void CriticalDamageBuff::OnAttack(AbstractCard* target) {
    auto* damageble = engine::CachedCast<ICardDamageble*>(target);
    auto* stat = engine::CachedCast<IContaintsDamageStat*>(AttachedTo());
    if (!damageble || !stat) return;
    if (!framework::Randomizer::Drop(percentDropCriticalDamage)) return;
    // With a damage stat of 40 and additionDamagePercent 50 this deals 20; the stat is read at the
    // strike.
    damageble->TakeDamage(this, stat->DamageStat().Value() * additionDamagePercent / 100);
}

}  // namespace battle
