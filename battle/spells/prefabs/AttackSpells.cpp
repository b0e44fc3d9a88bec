// The effects of the attack, the burning blast, the frost bite and the silence. Each checks what it needs
// first and does nothing (and logs nothing) when a part is missing; otherwise it logs "<class> Use" and acts.
#include <algorithm>
#include <memory>

#include "battle/buffs/BurnDeBuff.h"
#include "engine/core/CachedCast.h"
#include "battle/buffs/BuffsHandler.h"
#include "battle/buffs/SilenceDeBuff.h"
#include "battle/spells/prefabs/AttackSpellPrefab.h"
#include "battle/spells/prefabs/BurningBlastSpellPrefab.h"
#include "battle/spells/prefabs/FrostBiteSpellPrefab.h"
#include "battle/spells/prefabs/SilenceSpellPrefab.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

namespace {

// Adds a silence whose card is the caster to the target's buffs, removed after lifeTimeTurnes turn starts.
void Silence(IContaintsBuffsHandler* caster, IContaintsBuffsHandler* target, int lifeTimeTurnes) {
    auto silence = std::make_shared<SilenceDeBuff>(caster);
    target->BuffsHandler().Add(silence);
    target->BuffsHandler().RemoveBuffAfterTurns(silence, lifeTimeTurnes);
}

}  // namespace

void AttackSpellPrefab::Use(AbstractCard* target) {
    auto* caster = Caster();
    auto* stat = engine::CachedCast<IContaintsDamageStat*>(caster);
    auto* damageble = engine::CachedCast<ICardDamageble*>(target);
    if (!stat || !damageble) return;
    framework::CustomDebug::Log("AttackSpellPrefab Use");
    stat->DamageStat().UpdateStat();
    const float damage = std::max(stat->DamageStat().Value(), 0.f);
    damageble->TakeDamage(caster, damage);
}

void BurningBlastSpellPrefab::Use(AbstractCard* target) {
    auto* buffs = engine::CachedCast<IContaintsBuffsHandler*>(target);
    auto* damageble = engine::CachedCast<ICardDamageble*>(target);
    if (!buffs || !damageble) return;
    framework::CustomDebug::Log("BurningBlastSpellPrefab Use");
    const auto& upgrade = Upgrade();
    auto burn = std::make_shared<BurnDeBuff>(buffs, damageble, upgrade.damage);
    buffs->BuffsHandler().Add(burn);
    buffs->BuffsHandler().RemoveBuffAfterTurns(burn, upgrade.lifeTimeTurnes);
}

void FrostBiteSpellPrefab::Use(AbstractCard* target) {
    auto* caster = Caster();
    auto* casterBuffs = engine::CachedCast<IContaintsBuffsHandler*>(caster);
    auto* targetBuffs = engine::CachedCast<IContaintsBuffsHandler*>(target);
    auto* damageble = engine::CachedCast<ICardDamageble*>(target);
    if (!casterBuffs || !targetBuffs || !damageble) return;
    framework::CustomDebug::Log("FrostBiteSpellPrefab Use");
    const auto& upgrade = Upgrade();
    damageble->TakeDamage(caster, upgrade.damage);
    Silence(casterBuffs, targetBuffs, upgrade.lifeTimeTurnes);
}

void SilenceSpellPrefab::Use(AbstractCard* target) {
    auto* casterBuffs = engine::CachedCast<IContaintsBuffsHandler*>(Caster());
    auto* targetBuffs = engine::CachedCast<IContaintsBuffsHandler*>(target);
    if (!casterBuffs || !targetBuffs) return;
    framework::CustomDebug::Log("SilenceSpellPrefab Use");
    Silence(casterBuffs, targetBuffs, Upgrade().lifeTimeTurnes);
}

}  // namespace battle
