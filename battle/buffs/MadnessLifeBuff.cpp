#include "battle/buffs/MadnessLifeBuff.h"

#include "battle/spells/SpellModel.h"

namespace battle {

MadnessLifeBuff::MadnessLifeBuff(IContaintsBuffsHandler* card, float healingHP_)
    : AbstractBuff(card), healingHP(healingHP_) {
    auto* attack = dynamic_cast<IContaintsAttackSpell*>(card);
    if (SpellModel* model = attack ? attack->AttackSpellModel() : nullptr)
        _onAttack = model->OnUse().Subscribe([this](AbstractCard*) { OnAttack(); });
}

void MadnessLifeBuff::OnAttack() {
    if (auto* hp = dynamic_cast<IContaintsHPComponent*>(AttachedTo())) hp->HP().Increase(healingHP);
}

}  // namespace battle
