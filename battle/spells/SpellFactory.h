#pragma once
// Makes a spell's effect object for a model and binds it to the model. The effect class is found by the
// spell's id (the data classes live in the data layer, which knows nothing of effects).
#include <memory>

#include "battle/spells/ISpellPrefab.h"

namespace battle {

class SpellFactory {
public:
    SpellFactory() = delete;

    // effect = the effect object of the model's spell; effect.Init(data, model, funcGetElixir); not attached.
    static std::unique_ptr<ISpellPrefab> Create(SpellModel& spellModel, FuncGetElixir funcGetElixir);
    // A new, unbound effect object of the spell; throws "Undefined Id: " for an id without one.
    static std::unique_ptr<ISpellPrefab> CreatePrefab(const data::ISpellData& spellData);
};

}  // namespace battle
