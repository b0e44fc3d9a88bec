// The effects of the health restore, the mana restore and the elixir restore. None of them needs a caster.
#include "battle/spells/prefabs/ElixirRestoreSpellPrefab.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/prefabs/HealthRestoreSpellPrefab.h"
#include "battle/spells/prefabs/ManaRestoreSpellPrefab.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/Randomizer.h"

namespace battle {

void HealthRestoreSpellPrefab::Use(AbstractCard* target) {
    auto* hp = engine::CachedCast<IContaintsHPComponent*>(target);
    if (!hp) return;
    framework::CustomDebug::Log("HealthRestoreSpellPrefab Use");
    hp->HP().Increase(Upgrade().healthRestore);
}

void ManaRestoreSpellPrefab::Use(AbstractCard* target) {
    auto* mana = engine::CachedCast<IContaintsManaComponent*>(target);
    if (!mana) return;
    framework::CustomDebug::Log("ManaRestoreSpellPrefab Use");
    mana->Mana().Increase(static_cast<float>(Upgrade().manaRestore));
}

// The elixir of the target's team; the elixir keeps itself within its range (0 to 5). Logs nothing.
void ElixirRestoreSpellPrefab::Use(AbstractCard* target) {
    framework::ValueComponent* elixir =
        target && _funcGetElixir ? _funcGetElixir(target->CurrentTeam()) : nullptr;
    if (!elixir) return;
    const auto& upgrade = Upgrade();
    elixir->SetCurrent(elixir->Current() + static_cast<float>(upgrade.elixirRestore));
    if (framework::Randomizer::Drop(upgrade.percentRestoreAdditionElixir))
        elixir->SetCurrent(elixir->Current() + 1);
}

}  // namespace battle
