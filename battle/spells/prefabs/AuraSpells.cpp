// The effects of the fury damage, life and shield auras. Each needs a target that keeps auras and does
// nothing (and logs nothing) otherwise; then it logs "<class> Use" and adds to the target's auras a new aura
// of the target, with the number of the card's tier.
#include <memory>

#include "battle/auras/AursHandler.h"
#include "engine/core/CachedCast.h"
#include "battle/auras/FuryDamageAura.h"
#include "battle/auras/LifeAura.h"
#include "battle/auras/ShieldAura.h"
#include "battle/spells/prefabs/FuryDamageSpellPrefab.h"
#include "battle/spells/prefabs/LifeAuraSpellPrefab.h"
#include "battle/spells/prefabs/ShieldAuraSpellPrefab.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

void FuryDamageSpellPrefab::Use(AbstractCard* target) {
    auto* holder = engine::CachedCast<IContaintsAursHandler*>(target);
    if (!holder) return;
    framework::CustomDebug::Log("FuryDamageSpellPrefab Use");
    holder->AursHandler().Add(std::make_shared<FuryDamageAura>(holder, Upgrade().additionDamage));
}

void LifeAuraSpellPrefab::Use(AbstractCard* target) {
    auto* holder = engine::CachedCast<IContaintsAursHandler*>(target);
    if (!holder) return;
    framework::CustomDebug::Log("LifeAuraSpellPrefab Use");
    holder->AursHandler().Add(std::make_shared<LifeAura>(holder, Upgrade().healingHP));
}

void ShieldAuraSpellPrefab::Use(AbstractCard* target) {
    auto* holder = engine::CachedCast<IContaintsAursHandler*>(target);
    if (!holder) return;
    framework::CustomDebug::Log("ShieldAuraSpellPrefab Use");
    holder->AursHandler().Add(std::make_shared<ShieldAura>(holder, Upgrade().percentResist));
}

}  // namespace battle
