/*
 * Drains mana on attack: the constructor subscribes to the attack spell's model, which passes each
 * use's target to OnAttack.
 */
#include "battle/buffs/ManaLeakBuff.h"

#include "battle/cards/AbstractCard.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellModel.h"

namespace battle {

ManaLeakBuff::ManaLeakBuff(IContaintsBuffsHandler* card, float manaLeak_) : AbstractBuff(card), manaLeak(manaLeak_) {
    auto* attack = engine::CachedCast<IContaintsAttackSpell*>(card);
    if (SpellModel* model = attack ? attack->AttackSpellModel() : nullptr)
        _onAttack = model->OnUse().Subscribe([this](AbstractCard* target) { OnAttack(target); });
}

void ManaLeakBuff::OnAttack(AbstractCard* target) {
    // The mana comes from the attacked card, not the buff's own; a target without mana is skipped.
    if (auto* mana = engine::CachedCast<IContaintsManaComponent*>(target)) mana->Mana().Decrease(manaLeak);
}

}  // namespace battle
