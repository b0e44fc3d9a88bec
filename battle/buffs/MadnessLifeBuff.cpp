/*
 * Ties healing to the attack: the constructor subscribes to the attack spell's model, and each use
 * raises the card's HP.
 */
#include "battle/buffs/MadnessLifeBuff.h"

#include "battle/spells/SpellModel.h"
#include "engine/core/CachedCast.h"

namespace battle {

MadnessLifeBuff::MadnessLifeBuff(IContaintsBuffsHandler* card, float healingHP_)
    : AbstractBuff(card), healingHP(healingHP_) {
    auto* attack = engine::CachedCast<IContaintsAttackSpell*>(card);
    // The target is ignored, since the healing goes to the buff's own card.
    if (SpellModel* model = attack ? attack->AttackSpellModel() : nullptr)
        _onAttack = model->OnUse().Subscribe([this](AbstractCard*) { OnAttack(); });
}

void MadnessLifeBuff::OnAttack() {
    if (auto* hp = engine::CachedCast<IContaintsHPComponent*>(AttachedTo())) hp->HP().Increase(healingHP);
}

}  // namespace battle
