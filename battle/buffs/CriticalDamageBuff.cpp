#include "battle/buffs/CriticalDamageBuff.h"

#include "battle/cards/AbstractCard.h"
#include "battle/spells/SpellModel.h"
#include "framework/utils/Randomizer.h"

namespace battle {

CriticalDamageBuff::CriticalDamageBuff(IContaintsBuffsHandler* card, float percentDropCriticalDamage_,
                                       float additionDamagePercent_)
    : AbstractBuff(card),
      percentDropCriticalDamage(percentDropCriticalDamage_),
      additionDamagePercent(additionDamagePercent_) {
    auto* attack = dynamic_cast<IContaintsAttackSpell*>(card);
    if (SpellModel* model = attack ? attack->AttackSpellModel() : nullptr)
        _onAttack = model->OnUse().Subscribe([this](AbstractCard* target) { OnAttack(target); });
}

void CriticalDamageBuff::OnAttack(AbstractCard* target) {
    auto* damageble = dynamic_cast<ICardDamageble*>(target);
    auto* stat = dynamic_cast<IContaintsDamageStat*>(AttachedTo());
    if (!damageble || !stat) return;
    if (!framework::Randomizer::Drop(percentDropCriticalDamage)) return;
    damageble->TakeDamage(this, stat->DamageStat().Value() * additionDamagePercent / 100);
}

}  // namespace battle
