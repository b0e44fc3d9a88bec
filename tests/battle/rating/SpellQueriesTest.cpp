// The queries over spells: by mana cost, action, result effects and target kinds, and the stable orderings
// by an upgrade's displayed numbers, whose row kinds some spells share.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/rating/SpellDataEfficiency.h"
#include "battle/rating/SpellsEnurableHandler.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

using battle::SpellModel;
using battle::SpellsEnurableHandler;
using Models = framework::Sequence<SpellModel*>;

// Checks the filters and the stat orderings over spell models by comparing spell ids. Each test
// builds its models through Model, hands them to SpellsEnurableHandler as one sequence and turns
// the result back into ids with Ids, so the selection and its order are compared together. The
// fixture owns the spells and the models; the sequences carry only raw pointers to them.
class SpellQueries : public BattleFixture {
protected:
    // A model of a free-standing spell with one upgrade, set up by the caller.
    template <class TData>
    SpellModel* Model(const std::function<void(typename TData::Upgrade&)>& setUp = {}) {
        auto spell = std::make_shared<TData>();
        typename TData::Upgrade u;
        // Calling an empty std::function throws, so without a setUp the upgrade simply keeps its
        // default values.
        if (setUp) setUp(u);
        spell->MutableUpgrades().push_back(u);
        _spells.push_back(spell);
        _models.push_back(std::make_unique<SpellModel>(*spell, 0));
        // The pointer stays good while later calls grow the vector: growth moves the unique_ptrs,
        // not the models.
        return _models.back().get();
    }
    static std::vector<int> Ids(const Models& models) {
        std::vector<int> ids;
        for (SpellModel* m : models) ids.push_back(m->Data().Id());
        return ids;
    }

private:
    // A shared_ptr<void> made from make_shared still deletes the spell as its real type, so spells
    // of different types can share one list. Members are destroyed in reverse order, so the models
    // below go before the spells they were built from.
    std::vector<std::shared_ptr<void>> _spells;
    std::vector<std::unique_ptr<SpellModel>> _models;
};

// At mana 3 the cost of 3.5 drops out while the cost of exactly 3 stays. The expected lists all
// follow the source order 1, 8, 3, 5, 9, 6, so a filter that regroups its matches fails here.
TEST_F(SpellQueries, FiltersKeepTheSourceOrder) {
    const Models models = Models::From({
        Model<data::AttackSpellData>([](auto& u) { u.manaCost = 1; }),
        Model<data::BladeBackSpellData>([](auto& u) { u.manaCost = 0; }),
        Model<data::FrostBiteSpellData>([](auto& u) { u.manaCost = 3; }),
        Model<data::HealthRestoreSpellData>([](auto& u) { u.manaCost = 3.5f; }),
        Model<data::CuirassShieldSpellData>([](auto& u) { u.manaCost = 2; }),
        Model<data::SilenceSpellData>([](auto& u) { u.manaCost = 2; }),
    });
    using data::SpellResultEffects;
    using data::SpellTargets;
    struct Row {
        const char* query;
        Models result;
        std::vector<int> ids;
    };
    const std::vector<Row> rows{
        {"mana 3 covers a cost of 3",
         SpellsEnurableHandler::FilterByEnoghtManaCost(models, 3),
         {1, 8, 3, 9, 6}},
        {"active",
         SpellsEnurableHandler::FilterBySpellAction(models, data::SpellActions::ActiveToTarget),
         {1, 3, 5, 6}},
        {"passive", SpellsEnurableHandler::FilterBySpellAction(models, data::SpellActions::Passive), {8, 9}},
        {"silencing or shielding",
         SpellsEnurableHandler::FilterBySpellResultEffects(
             models, {SpellResultEffects::SilenceEnemy, SpellResultEffects::ShieldMe}),
         {3, 9, 6}},
        {"aimed at the caster",
         SpellsEnurableHandler::FilterByTargetTypes(models, {SpellTargets::Self}),
         {8, 5, 9}},
        {"aimed at enemies or allies",
         SpellsEnurableHandler::FilterByTargetTypes(models, {SpellTargets::Enemy, SpellTargets::Allied}),
         {1, 8, 3, 5, 6}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.query);
        EXPECT_EQ(Ids(row.result), row.ids);
    }

    // The action filter also takes bare spell data: of attack (1) and blade back (8) only the
    // passive one stays.
    const std::vector<const data::ISpellData*> datas{&models.ToVector()[0]->Data(),
                                                     &models.ToVector()[1]->Data()};
    std::vector<int> passive;
    for (const data::ISpellData* d : SpellsEnurableHandler::FilterBySpellAction(
             framework::Sequence<const data::ISpellData*>::From(datas), data::SpellActions::Passive))
        passive.push_back(d->Id());
    EXPECT_EQ(passive, std::vector<int>{8});
}

TEST_F(SpellQueries, ContainmentOfTargetKinds) {
    using data::SpellTargets;
    const data::HealthRestoreSpellData healing;  // Self, Allied
    // One shared kind is enough: Allied matches although Enemy does not.
    EXPECT_TRUE(SpellsEnurableHandler::IsContains(healing, {SpellTargets::Enemy, SpellTargets::Allied}));
    EXPECT_FALSE(SpellsEnurableHandler::IsContains(healing, {SpellTargets::Enemy}));
    // An empty list of kinds matches nothing; it does not stand for "no restriction".
    EXPECT_FALSE(SpellsEnurableHandler::IsContains(healing, {}));
}

// The damage-increase, damage-decrease and critical-damage rows share the kind AdditionDamage; a spell
// without a row of the kind sorts as 0.
TEST_F(SpellQueries, OrderingsByADisplayedNumber) {
    SpellModel* increase = Model<data::DamageIncreaseSpellData>([](auto& u) { u.additionDamage = 2; });
    SpellModel* attack = Model<data::AttackSpellData>([](auto& u) { u.damage = 50; });
    SpellModel* decrease = Model<data::DamageDecreaseSpellData>([](auto& u) { u.decreaseDamage = 5; });
    // The ordering reads additionDamagePercent, so this spell ties with increase at 2; reading the
    // 9 would put it ahead of decrease's 5.
    SpellModel* critical = Model<data::CriticalDamageSpellData>([](auto& u) {
        u.percentDropCriticalDamage = 9;
        u.additionDamagePercent = 2;
    });
    const Models models = Models::From({increase, attack, decrease, critical});
    EXPECT_EQ(Ids(SpellsEnurableHandler::SortFromMaxToMinStat(models, data::SpellStats::AdditionDamage)),
              (std::vector<int>{40, 39, 42, 1}));
    // The tie at 2 keeps 39 before 42 in both directions, so this list is not the reverse of the
    // one above, which would begin 1, 42, 39.
    EXPECT_EQ(Ids(SpellsEnurableHandler::SortFromMinToMaxStat(models, data::SpellStats::AdditionDamage)),
              (std::vector<int>{1, 39, 42, 40}));
}

}  // namespace
}  // namespace battletest
