// The effects of the seven spells that put one lasting buff on a card: the two damage-stat spells of spell
// cards and the five passive spells that arm their own card as it enters the battle area. Each checks what it
// needs first and does nothing (and logs nothing) when a part is missing. No buff gets a turn limit.
#include <memory>

#include "battle/buffs/BladeBackBuff.h"
#include "engine/core/CachedCast.h"
#include "battle/buffs/BuffsHandler.h"
#include "battle/buffs/CriticalDamageBuff.h"
#include "battle/buffs/CuirassShieldBuff.h"
#include "battle/buffs/DamageDecreaseBuff.h"
#include "battle/buffs/DamageIncreaseBuff.h"
#include "battle/buffs/MadnessLifeBuff.h"
#include "battle/buffs/ManaLeakBuff.h"
#include "battle/spells/prefabs/BladeBackSpellPrefab.h"
#include "battle/spells/prefabs/CriticalDamageSpellPrefab.h"
#include "battle/spells/prefabs/CuirassShieldSpellPrefab.h"
#include "battle/spells/prefabs/DamageDecreaseSpellPrefab.h"
#include "battle/spells/prefabs/DamageIncreaseSpellPrefab.h"
#include "battle/spells/prefabs/MadnessLifeSpellPrefab.h"
#include "battle/spells/prefabs/ManaLeakSpellPrefab.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

namespace {

IContaintsBuffsHandler* BuffsOf(AbstractCard* card) { return engine::CachedCast<IContaintsBuffsHandler*>(card); }

}  // namespace

void DamageIncreaseSpellPrefab::Use(AbstractCard* target) {
    auto* buffs = BuffsOf(target);
    if (!buffs) return;
    buffs->BuffsHandler().Add(std::make_shared<DamageIncreaseBuff>(buffs, Upgrade().additionDamage));
}

void DamageDecreaseSpellPrefab::Use(AbstractCard* target) {
    auto* buffs = BuffsOf(target);
    if (!buffs || !engine::CachedCast<IContaintsDamageStat*>(target)) return;
    buffs->BuffsHandler().Add(std::make_shared<DamageDecreaseBuff>(buffs, Upgrade().decreaseDamage));
}

// The buff works for the caster and lies with the target, which for a passive spell is the caster itself.
void BladeBackSpellPrefab::Use(AbstractCard* target) {
    auto* caster = BuffsOf(Caster());
    auto* buffs = BuffsOf(target);
    if (!caster || !buffs) return;
    framework::CustomDebug::Log("BladeBackSpellPrefab Use");
    buffs->BuffsHandler().Add(std::make_shared<BladeBackBuff>(caster, Upgrade().percentReturnDamage));
}

void CuirassShieldSpellPrefab::Use(AbstractCard* target) {
    auto* buffs = BuffsOf(target);
    if (!buffs) return;
    framework::CustomDebug::Log("CuirassShieldSpellPrefab Use");
    buffs->BuffsHandler().Add(std::make_shared<CuirassShieldBuff>(buffs, Upgrade().percentResist));
}

void MadnessLifeSpellPrefab::Use(AbstractCard* target) {
    auto* caster = BuffsOf(Caster());
    auto* buffs = BuffsOf(target);
    if (!caster || !buffs) return;
    framework::CustomDebug::Log("MadnessLifeSpellPrefab Use");
    buffs->BuffsHandler().Add(std::make_shared<MadnessLifeBuff>(caster, Upgrade().healingHP));
}

// The buff acts on the cards its holder attacks but sits on its own card.
void ManaLeakSpellPrefab::Use(AbstractCard* target) {
    auto* caster = BuffsOf(Caster());
    auto* buffs = BuffsOf(target);
    if (!caster || !buffs) return;
    framework::CustomDebug::Log("ManaLeakSpellPrefab Use");
    buffs->BuffsHandler().Add(std::make_shared<ManaLeakBuff>(caster, Upgrade().manaLeak));
}

// Making the buff arms it: it listens to its card's attack at once, before any attack.
void CriticalDamageSpellPrefab::Use(AbstractCard* target) {
    auto* buffs = BuffsOf(target);
    if (!buffs) return;
    framework::CustomDebug::Log("CriticalDamageSpellPrefab Use");
    const auto& upgrade = Upgrade();
    buffs->BuffsHandler().Add(std::make_shared<CriticalDamageBuff>(buffs, upgrade.percentDropCriticalDamage,
                                                                   upgrade.additionDamagePercent));
}

}  // namespace battle
