// The spells' power numbers and the balance measures built on them: turns to use, the worn-down power, the
// per-turn figures of a hero's two spells and the share of actions per turn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/rating/EfficiencySpellsUtility.h"
#include "battle/rating/SpellDataEfficiency.h"

namespace battletest {
namespace {

using battle::EfficiencySpellsUtility;

// Each call names TUpgrade explicitly, because a lambda passed where a std::function is expected
// gives the compiler nothing to deduce it from. Naming it also fixes the type behind the auto&
// parameter of the lambdas in the rows.
template <class TUpgrade>
float Power(const std::function<void(TUpgrade&)>& setUp) {
    TUpgrade u;
    // Fields the lambda leaves alone keep whatever the upgrade type starts with, so a row's
    // expected number also depends on those defaults.
    setUp(u);
    return u.GetPowerEfficiency();
}

TEST(SpellPower, EachUpgradesPowerNumber) {
    struct Row {
        const char* upgrade;
        float power;
        float expected;
    };
    // Every power is computed while this list is built, before the first comparison, so an
    // exception in one row ends the test with none of them checked.
    const std::vector<Row> rows{
        {"Attack damage 10", Power<data::AttackSpellUpgrade>([](auto& u) { u.damage = 10; }), 4},
        {"BurningBlast damage 10, 2 turns: 20 x 0.4 x 0.9801",
         Power<data::BurningBlastSpellUpgrade>([](auto& u) {
             u.damage = 10;
             u.lifeTimeTurnes = 2;
         }),
         7.8408f},
        {"BurningBlast damage 5, 3 turns: 15 x 0.4 x 0.970299",
         Power<data::BurningBlastSpellUpgrade>([](auto& u) {
             // Damage repeats each turn, so 5 over 3 turns counts as 15: 15 x 0.4 = 6, worn down
             // to 5.821794.
             u.damage = 5;
             u.lifeTimeTurnes = 3;
         }),
         5.821794f},
        {"FrostBite damage 20, 3 turns: 8 + 1.8 x 0.970299", Power<data::FrostBiteSpellUpgrade>([](auto& u) {
             // Here the damage counts once, 20 x 0.4 = 8, and is not worn down; only the 1.8 for
             // the three turns is multiplied by 0.970299.
             u.damage = 20;
             u.lifeTimeTurnes = 3;
         }),
         9.7465382f},
        {"Silence 2 turns: 1.2 x 0.9801",
         Power<data::SilenceSpellUpgrade>([](auto& u) { u.lifeTimeTurnes = 2; }), 1.17612f},
        {"HealthSteal 10: 4 + 2", Power<data::HealthStealSpellUpgrade>([](auto& u) { u.healthSteal = 10; }),
         6},
        {"ManaStealToDamage 20 at 25 %: (0.08 + 0.02) + 5 x 0.4",
         Power<data::ManaStealToDamageSpellUpgrade>([](auto& u) {
             // A quarter of the 20 stolen mana becomes 5 damage, worth 2; the mana itself adds
             // only 0.1.
             u.manaSteal = 20;
             u.percentManaStealToDamageEnemy = 25;
         }),
         2.1f},
        {"HealthRestore 10", Power<data::HealthRestoreSpellUpgrade>([](auto& u) { u.healthRestore = 10; }),
         2},
        {"ManaRestore 10", Power<data::ManaRestoreSpellUpgrade>([](auto& u) { u.manaRestore = 10; }), 0.01f},
        {"ElixirRestore 2 (the chance does not enter)", Power<data::ElixirRestoreSpellUpgrade>([](auto& u) {
             // 2 x 0.7 = 1.4. The chance is set to a value other than 100 so that a formula
             // multiplying by it would miss the expected number.
             u.elixirRestore = 2;
             u.percentRestoreAdditionElixir = 90;
         }),
         1.4f},
        {"DamageIncrease 2", Power<data::DamageIncreaseSpellUpgrade>([](auto& u) { u.additionDamage = 2; }),
         0.6f},
        {"DamageDecrease 3", Power<data::DamageDecreaseSpellUpgrade>([](auto& u) { u.decreaseDamage = 3; }),
         0.9f},
        {"BladeBack 15 %", Power<data::BladeBackSpellUpgrade>([](auto& u) { u.percentReturnDamage = 15; }),
         0.012f},
        {"CuirassShield 20 %: 20 x 0.02",
         Power<data::CuirassShieldSpellUpgrade>([](auto& u) { u.percentResist = 20; }), 0.4f},
        {"MadnessLife 3: 0.6 x 0.5", Power<data::MadnessLifeSpellUpgrade>([](auto& u) { u.healingHP = 3; }),
         0.3f},
        {"ManaLeak 5", Power<data::ManaLeakSpellUpgrade>([](auto& u) { u.manaLeak = 5; }), 0.02f},
        {"CriticalDamage 20 % for 50 %: 20 x 0.2", Power<data::CriticalDamageSpellUpgrade>([](auto& u) {
             u.percentDropCriticalDamage = 20;
             u.additionDamagePercent = 50;
         }),
         4},
        {"FuryDamage 2", Power<data::FuryDamageSpellUpgrade>([](auto& u) { u.additionDamage = 2; }), 0.6f},
        {"LifeAura 3: (3 + 3) x 0.2", Power<data::LifeAuraSpellUpgrade>([](auto& u) { u.healingHP = 3; }),
         1.2f},
        {"ShieldAura 10 %: 10 x 0.03",
         Power<data::ShieldAuraSpellUpgrade>([](auto& u) { u.percentResist = 10; }), 0.3f},
    };
    for (const Row& row : rows) {
        // The trace adds the row's label to a failure, which would otherwise show only two numbers
        // from a shared line.
        SCOPED_TRACE(row.upgrade);
        EXPECT_FLOAT_EQ(row.power, row.expected);
    }
}

// A spell data with one upgrade of the given mana cost.
template <class TData>
std::shared_ptr<TData> SpellCosting(float manaCost) {
    auto spell = std::make_shared<TData>();
    typename TData::Upgrade u;
    u.manaCost = manaCost;
    // This is the only upgrade, so 0 is the one valid index. Tests that need a power as well as a
    // cost fill in the other fields through MutableUpgrades()[0].
    spell->MutableUpgrades().push_back(u);
    return spell;
}

TEST(SpellBalance, TurnsToUse) {
    struct Row {
        const char* spell;
        std::shared_ptr<data::ISpellData> data;
        int turns;
    };
    // The active rows fit a cost with its fraction dropped, but no less than 2 turns: 3.7 gives 3,
    // which rules out rounding to nearest, and 1 still gives 2. A passive takes 1 turn even at
    // cost 5.
    const std::vector<Row> rows{
        {"active costing 1", SpellCosting<data::AttackSpellData>(1), 2},
        {"active costing 2", SpellCosting<data::AttackSpellData>(2), 2},
        {"active costing 2.5", SpellCosting<data::AttackSpellData>(2.5f), 2},
        {"active costing 3.7", SpellCosting<data::AttackSpellData>(3.7f), 3},
        {"passive costing 5", SpellCosting<data::BladeBackSpellData>(5), 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spell);
        EXPECT_EQ(EfficiencySpellsUtility::GetTurnsToUse(*row.data, 0), row.turns);
    }
    // Index 1 is past the single upgrade. A missing upgrade must throw even for a passive, whose
    // turn count ignores its cost.
    EXPECT_THROW(EfficiencySpellsUtility::GetTurnsToUse(*SpellCosting<data::BladeBackSpellData>(0), 1),
                 std::out_of_range);
}

// Attack damage 10 costing 3 (power 4, 3 turns) and a passive BladeBack 50 % (power 0.04, 1 turn), and a
// second active spell: HealthSteal 10 costing 1 (power 6, 2 turns).
TEST(SpellBalance, EfficiencyPerTurnOfAHerosSpells) {
    auto attack = SpellCosting<data::AttackSpellData>(3);
    attack->MutableUpgrades()[0].damage = 10;
    auto bladeBack = SpellCosting<data::BladeBackSpellData>(0);
    // 50 x 0.0008 = 0.04, the same rate as the 15 % row of the power test.
    bladeBack->MutableUpgrades()[0].percentReturnDamage = 50;
    auto steal = SpellCosting<data::HealthStealSpellData>(1);
    steal->MutableUpgrades()[0].healthSteal = 10;

    const float attackPerTurn = 4 * 0.970299f / 3;  // power x 0.99^3 x (1 / 3)
    const float bladeBackPerTurn = 0.04f * 0.99f;   // power x 0.99^1 x (1 / 1)
    const float stealPerTurn = 6 * 0.9801f / 2;     // power x 0.99^2 x (1 / 2)
    // CalcEfficiency stops before the division by turns: 3.881196 here, against 1.293732 per turn.
    EXPECT_FLOAT_EQ(EfficiencySpellsUtility::CalcEfficiency(*attack, 0), 4 * 0.970299f);

    struct Row {
        const char* spells;
        std::vector<const data::ISpellData*> list;
        std::vector<float> perTurn;
        float efficiency;
    };
    // In numbers: 1.293732 + 0.0396 = 1.333332, then (1.293732 + 2.9403) / 2 = 2.117016, then
    // 2.9403 + 0.0396 = 2.9799. The last list holds two actives, yet its sum is not halved, since
    // only the first two entries decide. Order in the list therefore matters.
    const std::vector<Row> rows{
        {"attack and passive: the sum",
         {attack.get(), bladeBack.get()},
         {attackPerTurn, bladeBackPerTurn},
         attackPerTurn + bladeBackPerTurn},
        {"two actives: half the sum",
         {attack.get(), steal.get()},
         {attackPerTurn, stealPerTurn},
         (attackPerTurn + stealPerTurn) * 0.5f},
        {"a third spell is listed but not counted",
         {steal.get(), bladeBack.get(), attack.get()},
         {stealPerTurn, bladeBackPerTurn, attackPerTurn},
         stealPerTurn + bladeBackPerTurn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spells);
        const EfficiencySpellsUtility::DataEfficiency result =
            EfficiencySpellsUtility::CalcEfficiencyPerTurn(row.list, 0);
        // Fatal on purpose: the loop below indexes both vectors by the expected size and would
        // read past the end of a shorter result.
        ASSERT_EQ(result.efficienciesPerTurn.size(), row.perTurn.size());
        for (std::size_t i = 0; i < row.perTurn.size(); ++i)
            EXPECT_FLOAT_EQ(result.efficienciesPerTurn[i], row.perTurn[i]);
        EXPECT_FLOAT_EQ(result.efficiency, row.efficiency);
    }
    // A list needs at least two spells; a single one throws instead of being rated alone.
    EXPECT_THROW(EfficiencySpellsUtility::CalcEfficiencyPerTurn({attack.get()}, 0), std::out_of_range);
}

TEST(SpellBalance, ActionsPerTurn) {
    EXPECT_FLOAT_EQ(EfficiencySpellsUtility::CalcActionsPerTurn(4), 0.25f);
    using Data = EfficiencySpellsUtility::Data;
    // 0.5 / 2 = 0.25 and 1.5 / 2 = 0.75. The passive sits between the actives, so the check also
    // covers that results keep the input order.
    const std::vector<Data> datas{{data::SpellActions::ActiveToTarget, 0.5f},
                                  {data::SpellActions::Passive, 1},
                                  {data::SpellActions::ActiveToTarget, 1.5f}};
    // Actives share their sum 2; the passive keeps its own.
    const std::vector<float> expected{0.25f, 1, 0.75f};
    // Vector equality compares floats exactly. That works because these inputs, their sum and the
    // quotients are all exact in binary; values such as 0.3 could need a tolerance.
    EXPECT_EQ(EfficiencySpellsUtility::NormalizeActionsPerTurn(datas), expected);
    EXPECT_EQ(EfficiencySpellsUtility::NormalizeActionsPerTurn2(datas), expected);
}

}  // namespace
}  // namespace battletest
