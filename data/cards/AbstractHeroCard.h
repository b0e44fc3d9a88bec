#pragma once
// The base of the 15 hero definitions: caption, rarity, icon, elixir cost, minimum drop level, the upgrade
// steps and the attack spell; each hero class adds its one further spell.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/cards/IHeroCardData.h"
#include "data/spells/AttackSpellData.h"
#include "engine/core/Record.h"

namespace data {

template <class TUpgrade>
class AbstractHeroCard : public IHeroCardData {
public:
    using Upgrade = TUpgrade;

    framework::EnumValue CardType() const override { return framework::EnumValue::Of(Type()); }
    data::Rarity Rarity() const override { return _rarity; }
    const std::string& Caption() const override { return _name; }
    int ElixirCost() const override { return _elixirCost; }
    const std::string& Ico() const override { return _ico; }
    int MinPlayerLevelToDrop() const override { return _minPlayerLevelToDrop; }
    const TUpgrade& GetUpdradeByIndex(int index) const override {
        return _upgrades.at(static_cast<std::size_t>(index));
    }
    int GetUpdradesCount() const override { return static_cast<int>(_upgrades.size()); }
    const AttackSpellData& AttackSpell() const override { return _attackSpell; }
    framework::Sequence<const ISpellData*> AllSpells() const override {
        return framework::Sequence<const ISpellData*>::From({&_attackSpell}).Concat(GetAdditionsSpells());
    }
    const std::vector<TUpgrade>& Upgrades() const { return _upgrades; }

    // The designer's tool: a new last tier that starts from the numbers of the one before.
    void AddUpgrade_Editor() {
        if (_upgrades.empty()) throw std::logic_error("AddUpgrade_Editor needs at least one upgrade");
        _upgrades.push_back(_upgrades.back().ShallowClone());
    }

    std::string _name;
    data::Rarity _rarity = data::Rarity::Common;
    std::string _ico;  // sprite path
    int _elixirCost = 1;
    int _minPlayerLevelToDrop = 1;
    std::vector<TUpgrade> _upgrades;
    AttackSpellData _attackSpell;
    ENGINE_FIELDS(_name, _rarity, _ico, _elixirCost, _minPlayerLevelToDrop, _upgrades, _attackSpell)
};

}  // namespace data
