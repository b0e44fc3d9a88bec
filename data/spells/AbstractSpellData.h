#pragma once
// The base of the 19 spells' data classes: the designer's upgrade list of the spell's own upgrade class.
// Each spell class answers its constants (Id, ActionType, TargetsTypes, ResultEffects); SpellData writes
// them from the spell's declaration, and SPELL_UPGRADE_FIELDS lists an upgrade class's numbers once, for
// the catalogue's reader and for the check that each grows with the tier:
//
//   struct SilenceSpellUpgrade : AbstractSpellUpgrade { int lifeTimeTurnes = 1; ...
//       SPELL_UPGRADE_FIELDS(lifeTimeTurnes) };
//   class SilenceSpellData : public SpellData<SilenceSpellUpgrade, 6, SpellActions::ActiveToTarget,
//                                             SpellTargetsOf<SpellTargets::Enemy>,
//                                             SpellEffectsOf<SpellResultEffects::SilenceEnemy>> {};
#include <cstddef>
#include <vector>

#include "data/cards/TestUpgrades.h"
#include "data/spells/ISpellData.h"
#include "engine/core/Macros.h"
#include "engine/core/Record.h"

#define DATA_SPELL_UPGRADE_VALUE_(unused, field) \
    v(#field, field, ::data::ValueUpgradeTypeAttribute::Types::Increase);
// The upgrade's own numbers after the base's mana cost, in stored order; every one grows with the tier.
#define SPELL_UPGRADE_FIELDS(...)                                                                   \
    template <class V>                                                                              \
    void VisitUpgradeValues(V&& v)                                                                  \
        const {ENGINE_FOR_EACH(DATA_SPELL_UPGRADE_VALUE_, _, __VA_ARGS__)} ENGINE_FIELDS_WITH_BASE( \
            ::data::AbstractSpellUpgrade, __VA_ARGS__)

namespace data {

template <class TUpgrade>
class AbstractSpellData : public ISpellData {
public:
    using Upgrade = TUpgrade;

    const TUpgrade& GetUpdradeByIndex(int index) const override {
        return _upgrades.at(static_cast<std::size_t>(index));
    }
    std::vector<const AbstractSpellUpgrade*> GetUpdrades() const override {
        std::vector<const AbstractSpellUpgrade*> out;
        for (const auto& u : _upgrades) out.push_back(&u);
        return out;
    }
    const std::vector<TUpgrade>& Upgrades() const { return _upgrades; }
    // For tools and tests that build data in code.
    std::vector<TUpgrade>& MutableUpgrades() { return _upgrades; }

    ENGINE_FIELDS(_upgrades)

protected:
    std::vector<TUpgrade> _upgrades;
};

// The kinds of cards a spell may be cast on, and the effects it has, as SpellData's arguments.
template <SpellTargets... Targets>
struct SpellTargetsOf {};
template <SpellResultEffects... Effects>
struct SpellEffectsOf {};

template <class TUpgrade, int TId, SpellActions TAction, class TTargets, class TEffects>
class SpellData;

template <class TUpgrade, int TId, SpellActions TAction, SpellTargets... Targets,
          SpellResultEffects... Effects>
class SpellData<TUpgrade, TId, TAction, SpellTargetsOf<Targets...>, SpellEffectsOf<Effects...>>
    : public AbstractSpellData<TUpgrade> {
public:
    static constexpr int ID = TId;

    int Id() const override { return ID; }
    SpellActions ActionType() const override { return TAction; }
    const std::vector<SpellTargets>& TargetsTypes() const override {
        static const std::vector<SpellTargets> targets{Targets...};
        return targets;
    }
    const std::vector<SpellResultEffects>& ResultEffects() const override {
        static const std::vector<SpellResultEffects> effects{Effects...};
        return effects;
    }
};

}  // namespace data
