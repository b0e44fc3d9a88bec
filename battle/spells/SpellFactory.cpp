#include "battle/spells/SpellFactory.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "battle/spells/SpellModel.h"
#include "battle/spells/prefabs/AttackSpellPrefab.h"
#include "battle/spells/prefabs/BurningBlastSpellPrefab.h"
#include "battle/spells/prefabs/FrostBiteSpellPrefab.h"
#include "battle/spells/prefabs/FuryDamageSpellPrefab.h"
#include "battle/spells/prefabs/LifeAuraSpellPrefab.h"
#include "battle/spells/prefabs/ShieldAuraSpellPrefab.h"
#include "battle/spells/prefabs/SilenceSpellPrefab.h"

namespace battle {

namespace {

template <class TPrefab>
std::unique_ptr<ISpellPrefab> Make() {
    return std::make_unique<TPrefab>();
}

// The effect class of each spell, by the spell's id.
const std::map<int, std::unique_ptr<ISpellPrefab> (*)()>& Prefabs() {
    static const std::map<int, std::unique_ptr<ISpellPrefab> (*)()> prefabs{
        {data::AttackSpellData::ID, &Make<AttackSpellPrefab>},
        {data::BurningBlastSpellData::ID, &Make<BurningBlastSpellPrefab>},
        {data::FrostBiteSpellData::ID, &Make<FrostBiteSpellPrefab>},
        {data::SilenceSpellData::ID, &Make<SilenceSpellPrefab>},
        {data::FuryDamageSpellData::ID, &Make<FuryDamageSpellPrefab>},
        {data::LifeAuraSpellData::ID, &Make<LifeAuraSpellPrefab>},
        {data::ShieldAuraSpellData::ID, &Make<ShieldAuraSpellPrefab>},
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

std::unique_ptr<ISpellPrefab> SpellFactory::Create(SpellModel& spellModel, FuncGetElixir funcGetElixir) {
    auto effect = CreatePrefab(spellModel.Data());
    effect->Init(spellModel.Data(), spellModel, std::move(funcGetElixir));
    return effect;
}

}  // namespace battle
