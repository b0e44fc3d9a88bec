// The effects of the health steal and the mana steal. Both act on the value components directly, not through
// the victim's damage intake, so no buff of the victim changes the amounts.
#include <algorithm>
#include <stdexcept>

#include "battle/spells/prefabs/HealthStealSpellPrefab.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/prefabs/ManaStealToDamageSpellPrefab.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

void HealthStealSpellPrefab::Use(AbstractCard* target) {
    auto* casterHp = engine::CachedCast<IContaintsHPComponent*>(Caster());
    auto* targetHp = engine::CachedCast<IContaintsHPComponent*>(target);
    if (!casterHp || !targetHp) return;
    framework::CustomDebug::Log("HealthStealSpellPrefab Use");
    const float healthSteal = Upgrade().healthSteal;
    // A negative steal would heal the victim and drain the caster; it is refused before anything changes.
    if (healthSteal < 0) throw std::invalid_argument("Hp Steal can not be smaller than zero");
    framework::ValueComponent& hp = targetHp->HP();
    const float before = hp.Current();
    hp.Decrease(healthSteal);
    const float taken = before - hp.Current();
    casterHp->HP().Increase(std::min(taken, healthSteal));
}

void ManaStealToDamageSpellPrefab::Use(AbstractCard* target) {
    framework::CustomDebug::Log("ManaStealToDamageSpellPrefab Use");
    auto* targetMana = engine::CachedCast<IContaintsManaComponent*>(target);
    auto* targetHp = engine::CachedCast<IContaintsHPComponent*>(target);
    auto* casterMana = engine::CachedCast<IContaintsManaComponent*>(Caster());
    if (!targetMana || !targetHp || !casterMana) return;
    const auto& upgrade = Upgrade();
    // A negative steal would give the victim mana and HP and drain the caster; it is refused before anything
    // changes.
    if (upgrade.manaSteal < 0) throw std::invalid_argument("Mana Steal can not be smaller than zero");
    framework::ValueComponent& mana = targetMana->Mana();
    const float before = mana.Current();
    mana.Decrease(upgrade.manaSteal);
    const float taken = std::min(before - mana.Current(), upgrade.manaSteal);
    targetHp->HP().Decrease(taken * (upgrade.percentManaStealToDamageEnemy / 100));
    casterMana->Mana().Increase(taken);
}

}  // namespace battle
