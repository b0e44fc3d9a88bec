#pragma once
// A spell's effect object: bound to its model, it carries the effect out on the target when the model is
// used. Made by SpellFactory; a hero card attaches it to itself as the caster, a spell card's has none.
#include <functional>

#include "data/enums/Teams.h"
#include "framework/utils/ValueComponent.h"

namespace data {
class ISpellData;
}

namespace battle {

class AbstractCard;
class SpellModel;

// A team's elixir, or none where the card lives outside a battle.
using FuncGetElixir = std::function<framework::ValueComponent*(data::Teams)>;

class ISpellPrefab {
public:
    virtual ~ISpellPrefab() = default;
    virtual SpellModel* Model() const = 0;
    virtual void AttachTo(AbstractCard* card) = 0;
    virtual void Use(AbstractCard* target) = 0;
    // Takes the data of its own spell class; another class is a cast error (std::bad_cast).
    virtual void Init(const data::ISpellData& spellData, SpellModel& spellModel, FuncGetElixir funcGetElixir) = 0;
};

}  // namespace battle
