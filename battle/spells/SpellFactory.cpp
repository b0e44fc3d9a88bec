/*
 * Turns a spell's id into a new effect object and ties that object to its model. A fixed table
 * maps each id to a creating function; CreatePrefab does the lookup, and Create adds the binding
 * through Init, after which the effect runs from the model's events rather than from a direct
 * call.
 */
#include "battle/spells/SpellFactory.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "battle/spells/SpellModel.h"
#include "battle/spells/prefabs/AttackSpellPrefab.h"
#include "battle/spells/prefabs/BladeBackSpellPrefab.h"
#include "battle/spells/prefabs/BurningBlastSpellPrefab.h"
#include "battle/spells/prefabs/CriticalDamageSpellPrefab.h"
#include "battle/spells/prefabs/CuirassShieldSpellPrefab.h"
#include "battle/spells/prefabs/DamageDecreaseSpellPrefab.h"
#include "battle/spells/prefabs/DamageIncreaseSpellPrefab.h"
#include "battle/spells/prefabs/ElixirRestoreSpellPrefab.h"
#include "battle/spells/prefabs/FrostBiteSpellPrefab.h"
#include "battle/spells/prefabs/FuryDamageSpellPrefab.h"
#include "battle/spells/prefabs/HealthRestoreSpellPrefab.h"
#include "battle/spells/prefabs/HealthStealSpellPrefab.h"
#include "battle/spells/prefabs/LifeAuraSpellPrefab.h"
#include "battle/spells/prefabs/MadnessLifeSpellPrefab.h"
#include "battle/spells/prefabs/ManaLeakSpellPrefab.h"
#include "battle/spells/prefabs/ManaRestoreSpellPrefab.h"
#include "battle/spells/prefabs/ManaStealToDamageSpellPrefab.h"
#include "battle/spells/prefabs/ShieldAuraSpellPrefab.h"
#include "battle/spells/prefabs/SilenceSpellPrefab.h"

namespace battle {

namespace {

// Gives every effect class a creating function of one signature, so that its address fits the
// table; the result converts to a pointer to the base, whose virtual destructor lets the owner
// delete it.
template <class TPrefab>
std::unique_ptr<ISpellPrefab> Make() {
    return std::make_unique<TPrefab>();
}

// The effect class of each spell, by the spell's id.
const std::map<int, std::unique_ptr<ISpellPrefab> (*)()>& Prefabs() {
    // Built once, at the first call. A new spell needs a row here, with an id of its own: of two
    // rows with an equal id the map keeps the first and drops the other silently.
    static const std::map<int, std::unique_ptr<ISpellPrefab> (*)()> prefabs{
        {data::AttackSpellData::ID, &Make<AttackSpellPrefab>},
        {data::BurningBlastSpellData::ID, &Make<BurningBlastSpellPrefab>},
        {data::FrostBiteSpellData::ID, &Make<FrostBiteSpellPrefab>},
        {data::HealthStealSpellData::ID, &Make<HealthStealSpellPrefab>},
        {data::HealthRestoreSpellData::ID, &Make<HealthRestoreSpellPrefab>},
        {data::SilenceSpellData::ID, &Make<SilenceSpellPrefab>},
        {data::BladeBackSpellData::ID, &Make<BladeBackSpellPrefab>},
        {data::CuirassShieldSpellData::ID, &Make<CuirassShieldSpellPrefab>},
        {data::FuryDamageSpellData::ID, &Make<FuryDamageSpellPrefab>},
        {data::ManaRestoreSpellData::ID, &Make<ManaRestoreSpellPrefab>},
        {data::ManaStealToDamageSpellData::ID, &Make<ManaStealToDamageSpellPrefab>},
        {data::MadnessLifeSpellData::ID, &Make<MadnessLifeSpellPrefab>},
        {data::LifeAuraSpellData::ID, &Make<LifeAuraSpellPrefab>},
        {data::ManaLeakSpellData::ID, &Make<ManaLeakSpellPrefab>},
        {data::ElixirRestoreSpellData::ID, &Make<ElixirRestoreSpellPrefab>},
        {data::DamageIncreaseSpellData::ID, &Make<DamageIncreaseSpellPrefab>},
        {data::DamageDecreaseSpellData::ID, &Make<DamageDecreaseSpellPrefab>},
        {data::ShieldAuraSpellData::ID, &Make<ShieldAuraSpellPrefab>},
        {data::CriticalDamageSpellData::ID, &Make<CriticalDamageSpellPrefab>},
    };
    return prefabs;
}

}  // namespace

std::unique_ptr<ISpellPrefab> SpellFactory::CreatePrefab(const data::ISpellData& spellData) {
    const auto& prefabs = Prefabs();
    auto it = prefabs.find(spellData.Id());
    if (it == prefabs.end()) throw std::out_of_range("Undefined Id: " + std::to_string(spellData.Id()));
    return it->second();
}

// The caller must keep the returned object as long as the spell is to work, since the model's
// events call into it, and the model must outlive it, since it keeps a pointer to the model. Until
// AttachTo is called it has no caster, and an effect that needs one, such as the attack, does
// nothing.
std::unique_ptr<ISpellPrefab> SpellFactory::Create(SpellModel& spellModel, FuncGetElixir funcGetElixir) {
    auto effect = CreatePrefab(spellModel.Data());
    // Init casts the data to the effect's own data class, so a table row that pairs an id with the
    // wrong effect throws here and not at the first use.
    effect->Init(spellModel.Data(), spellModel, std::move(funcGetElixir));
    return effect;
}

}  // namespace battle
