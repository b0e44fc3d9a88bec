// The spells' designer data: each spell's constants, its upgrade defaults, the displayed rows of an upgrade
// (mana cost first, captions from the text table when walked) and the power numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "data/spells/AttackSpellData.h"
#include "data/spells/BladeBackSpellData.h"
#include "data/spells/BurningBlastSpellData.h"
#include "data/spells/CriticalDamageSpellData.h"
#include "data/spells/CuirassShieldSpellData.h"
#include "data/spells/DamageDecreaseSpellData.h"
#include "data/spells/DamageIncreaseSpellData.h"
#include "data/spells/ElixirRestoreSpellData.h"
#include "data/spells/FrostBiteSpellData.h"
#include "data/spells/FuryDamageSpellData.h"
#include "data/spells/HealthRestoreSpellData.h"
#include "data/spells/HealthStealSpellData.h"
#include "data/spells/LifeAuraSpellData.h"
#include "data/spells/MadnessLifeSpellData.h"
#include "data/spells/ManaLeakSpellData.h"
#include "data/spells/ManaRestoreSpellData.h"
#include "data/spells/ManaStealToDamageSpellData.h"
#include "data/spells/ShieldAuraSpellData.h"
#include "data/spells/SilenceSpellData.h"
#include "engine/platform/JsonReader.h"
#include "framework/localization/Localizer.h"

namespace datatest {
namespace {

using namespace data;

// Checks spell data at three levels: the rows an upgrade displays, the constants each spell
// answers, and the power numbers computed from an upgrade's fields. The row tests share this
// fixture, which loads a small text table into the global Localizer before each test and resets it
// afterwards, so a language change in one test does not reach the next. GetStats yields rows
// lazily, and Rows walks them into plain structs that can be compared whole. The SpellData tests
// need no captions and run without the fixture.
class SpellRows : public ::testing::Test {
protected:
    void SetUp() override {
        framework::Localizer::Reset();
        // The first line names the key column and the languages, and each later line gives one
        // caption per language in that order. The captions expected in the tests come from the EN
        // and UA columns, so those texts and the tests have to change together.
        framework::Localizer::InitFromText(
            "key;EN;UA;PL;DE;HI\n"
            "MANA_COST;Mana;Мана;Mana;Mana;Mana\n"
            "DAMAGE;Damage;Шкода;Obrazenia;Schaden;Damage\n"
            "ACTION_TIME;Turns;Ходи;Tury;Runden;Turns\n"
            "MANA_STEAL;Mana steal;Крадіжка мани;Mana;Mana;Mana\n"
            "DROP_PERCENT;Chance;Шанс;Szansa;Chance;Chance\n"
            "ADDITION_DAMAGE;Extra damage;Додаткова шкода;Extra;Extra;Extra\n"
            "ELIXIR_RESTORE;Elixir;Еліксир;Eliksir;Elixier;Elixir\n");
    }
    void TearDown() override { framework::Localizer::Reset(); }

    // A plain copy of the three displayed parts of a row, so that a whole list can be compared
    // with an expected one in a single check.
    struct Row {
        SpellStats type;
        std::string caption;
        float value;
        // The defaulted comparison is exact, also for the float. That works here because the
        // expected values are small whole numbers, which a float holds without rounding.
        bool operator==(const Row&) const = default;
    };
    static std::vector<Row> Rows(const AbstractSpellUpgrade& upgrade) {
        std::vector<Row> out;
        // Walking the range is what produces the rows, so the captions are those of the language
        // set at this moment.
        for (const auto& s : upgrade.GetStats()) out.push_back({s.type, s.caption, s.value});
        return out;
    }
};

TEST_F(SpellRows, ManaCostComesFirstThenTheSpellsOwnRowsInOrder) {
    AttackSpellUpgrade attack;
    attack.manaCost = 2;
    ManaStealToDamageSpellUpgrade manaSteal;
    // The two fields get different values, 6 and 25, so rows with their values swapped would fail
    // the comparison.
    manaSteal.manaSteal = 6;
    manaSteal.percentManaStealToDamageEnemy = 25;
    // This upgrade and the two below keep their defaults, so the numbers expected of them, such as
    // 10 and 10 here, pin the defaults of a new record as well.
    CriticalDamageSpellUpgrade critical;
    ElixirRestoreSpellUpgrade elixir;
    BurningBlastSpellUpgrade burn;
    struct Case {
        const char* what;
        // Points at a local of the test, so the upgrades have to be declared before the table and
        // outlive the loop over it.
        const AbstractSpellUpgrade* upgrade;
        std::vector<Row> expected;
    };
    const Case cases[] = {
        {"attack", &attack, {{SpellStats::ManaCost, "Mana", 2}, {SpellStats::Damage, "Damage", 10}}},
        {"burning blast: damage, then action time",
         &burn,
         {{SpellStats::ManaCost, "Mana", 0},
          {SpellStats::Damage, "Damage", 10},
          {SpellStats::LifeTime, "Turns", 2}}},
        {"mana steal shows the steal before the percent it declares first",
         &manaSteal,
         {{SpellStats::ManaCost, "Mana", 0},
          {SpellStats::ManaSteal, "Mana steal", 6},
          {SpellStats::Damage, "Damage%", 25}}},
        {"critical damage rows end in a percent sign",
         &critical,
         {{SpellStats::ManaCost, "Mana", 0},
          {SpellStats::DropPercent, "Chance %", 10},
          {SpellStats::AdditionDamage, "Extra damage %", 10}}},
        {"the elixir chance has no row",
         &elixir,
         {{SpellStats::ManaCost, "Mana", 0}, {SpellStats::HealtRestore, "Elixir", 1}}},
    };
    // Comparing whole vectors checks the number and order of the rows too: an extra row, such as
    // one for the elixir chance, would fail here.
    for (const Case& c : cases) EXPECT_EQ(Rows(*c.upgrade), c.expected) << c.what;
}

TEST_F(SpellRows, CaptionsAreLookedUpWhenTheRowsAreWalked) {
    AttackSpellUpgrade attack;
    // The rows are requested before the language and the damage change, and walked only
    // afterwards. A version that built them at once would still hold the English captions and the
    // default damage of 10. Because the walk reads the upgrade itself, attack has to stay alive
    // until then.
    auto rows = attack.GetStats();
    framework::Localizer::Change(framework::Languages::UA);
    attack.damage = 14;
    auto first = rows.ToVector();
    // Stops the test before the indexing below if a row is missing.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].caption, "Мана");
    EXPECT_EQ(first[1].caption, "Шкода");
    EXPECT_FLOAT_EQ(first[1].value, 14);
}

TEST(SpellData, EachSpellAnswersItsConstants) {
    struct Case {
        std::shared_ptr<ISpellData> spell;
        int id;
        SpellActions action;
        std::vector<SpellTargets> targets;
        std::vector<SpellResultEffects> effects;
    };
    using A = SpellActions;
    using T = SpellTargets;
    using E = SpellResultEffects;
    // Targets and effects are compared as vectors, so their order in each entry matters: {Self,
    // Allied} does not equal {Allied, Self}.
    const Case cases[] = {
        {std::make_shared<AttackSpellData>(), 1, A::ActiveToTarget, {T::Enemy}, {E::DamageEnemy}},
        {std::make_shared<BurningBlastSpellData>(), 2, A::ActiveToTarget, {T::Enemy}, {E::DamageEnemy}},
        {std::make_shared<FrostBiteSpellData>(),
         3,
         A::ActiveToTarget,
         {T::Enemy},
         {E::DamageEnemy, E::SilenceEnemy}},
        {std::make_shared<HealthStealSpellData>(),
         4,
         A::ActiveToTarget,
         {T::Enemy},
         {E::DamageEnemy, E::RestoreHpMe}},
        {std::make_shared<HealthRestoreSpellData>(),
         5,
         A::ActiveToTarget,
         {T::Self, T::Allied},
         {E::RestoreHpMe, E::RestoreHpAllied}},
        {std::make_shared<SilenceSpellData>(), 6, A::ActiveToTarget, {T::Enemy}, {E::SilenceEnemy}},
        {std::make_shared<BladeBackSpellData>(), 8, A::Passive, {T::Self, T::Allied}, {E::DamageEnemy}},
        {std::make_shared<CuirassShieldSpellData>(), 9, A::Passive, {T::Self}, {E::ShieldMe}},
        {std::make_shared<FuryDamageSpellData>(),
         12,
         A::Passive,
         {T::Self, T::Allied},
         {E::IncreaseStatDamageMe, E::IncreaseStatDamageAllied}},
        {std::make_shared<ManaRestoreSpellData>(),
         13,
         A::ActiveToTarget,
         {T::Self, T::Allied},
         {E::RestoreManaMe, E::RestoreManaAllied}},
        {std::make_shared<ManaStealToDamageSpellData>(),
         16,
         A::ActiveToTarget,
         {T::Enemy},
         {E::DecreaseManaEnemy, E::RestoreManaMe}},
        {std::make_shared<MadnessLifeSpellData>(), 18, A::Passive, {T::Self}, {E::RestoreHpMe}},
        {std::make_shared<LifeAuraSpellData>(),
         19,
         A::Passive,
         {T::Self, T::Allied},
         {E::RestoreHpMe, E::RestoreHpAllied}},
        {std::make_shared<ManaLeakSpellData>(), 20, A::Passive, {T::Enemy}, {E::DecreaseManaEnemy}},
        {std::make_shared<ElixirRestoreSpellData>(),
         38,
         A::ActiveToTarget,
         {T::Self, T::Allied},
         {E::RestoreElixir}},
        {std::make_shared<DamageIncreaseSpellData>(),
         39,
         A::ActiveToTarget,
         {T::Self, T::Allied},
         {E::IncreaseStatDamageMe, E::IncreaseStatDamageAllied}},
        {std::make_shared<DamageDecreaseSpellData>(),
         40,
         A::ActiveToTarget,
         {T::Enemy},
         {E::DecreaseStatDamageEnemy}},
        {std::make_shared<ShieldAuraSpellData>(),
         41,
         A::Passive,
         {T::Self, T::Allied},
         {E::ShieldMe, E::ShieldAllied}},
        {std::make_shared<CriticalDamageSpellData>(), 42, A::Passive, {T::Enemy}, {E::DamageEnemy}},
    };
    for (const Case& c : cases) {
        // Adds the spell's id to each failure message inside the loop, since the checks themselves
        // do not say which entry they belong to.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(c.spell->Id(), c.id);
        EXPECT_EQ(c.spell->ActionType(), c.action);
        EXPECT_EQ(c.spell->TargetsTypes(), c.targets);
        EXPECT_EQ(c.spell->ResultEffects(), c.effects);
        // A spell built without JSON has no upgrades, so even index 0 is past the end and has to
        // throw instead of returning a default record.
        EXPECT_TRUE(c.spell->GetUpdrades().empty());
        EXPECT_THROW((void)c.spell->GetUpdradeByIndex(0), std::out_of_range);
    }
}

TEST(SpellData, UpgradesReadTheirFieldsAndKeepTheDefaultsOfANewRecord) {
    // Each record leaves out a different field. The first has no lifeTimeTurnes and keeps 1; the
    // second has no damage and keeps 20. A default that was lost, or a value carried over from the
    // neighbouring record, would show in the checks below.
    auto spell = engine::JsonReader::Read<FrostBiteSpellData>(
        R"({"_upgrades": [{"manaCost": 3, "damage": 25}, {"lifeTimeTurnes": 2}]})");
    ASSERT_EQ(spell.GetUpdrades().size(), 2u);
    EXPECT_FLOAT_EQ(spell.GetUpdradeByIndex(0).manaCost, 3);
    EXPECT_FLOAT_EQ(spell.GetUpdradeByIndex(0).damage, 25);
    EXPECT_EQ(spell.GetUpdradeByIndex(0).lifeTimeTurnes, 1);
    EXPECT_FLOAT_EQ(spell.GetUpdradeByIndex(1).damage, 20);
    EXPECT_EQ(spell.GetUpdradeByIndex(1).lifeTimeTurnes, 2);
    // Compares addresses, not values: both accessors have to lead to the same stored upgrade and
    // not to a copy.
    EXPECT_EQ(&spell.GetUpdradeByIndex(1), spell.GetUpdrades()[1]);
}

TEST(SpellData, PowerNumbers) {
    BurningBlastSpellUpgrade burn;  // damage 10 over 2 turns
    FrostBiteSpellUpgrade frost;    // damage 20, 1 turn
    ManaStealToDamageSpellUpgrade manaSteal;
    // Set explicitly because the expected sum 0.05 + 1.0 holds only for this pair of values, a
    // steal of 10 and 25 percent.
    manaSteal.manaSteal = 10;
    manaSteal.percentManaStealToDamageEnemy = 25;
    CriticalDamageSpellUpgrade critical;  // 10 % chance of 10 % more
    ShieldAuraSpellUpgrade shield;
    shield.percentResist = 20;
    AttackSpellUpgrade attack;
    attack.manaCost = 5;
    struct Case {
        const char* what;
        float actual, expected;
    };
    // The expected values are spelled out as products where that shows their source. Burn deals 10
    // damage over 2 turns, so 20 * 0.4 * 0.9801 gives about 7.841, where 0.9801 is 0.99 squared.
    // Frost bite has 20 * 0.4 = 8 for its damage plus 0.6 * 0.99, about 8.594. A higher mana cost
    // counts against a spell, so its number is negative.
    const Case cases[] = {
        {"attack", attack.GetPowerEfficiency(), 4.0f},
        {"burn lasts two turns", burn.GetPowerEfficiency(), 20 * 0.4f * 0.9801f},
        {"frost bite", frost.GetPowerEfficiency(), 8 + 0.6f * 0.99f},
        {"mana steal", manaSteal.GetPowerEfficiency(), 0.05f + 1.0f},
        {"critical damage", critical.GetPowerEfficiency(), 0.4f},
        {"shield aura", shield.GetPowerEfficiency(), 1.2f},
        {"mana cost", attack.GetManaCostEfficiency(), -0.1f},
    };
    // The tolerance absorbs float rounding, which may differ between the formula and the product
    // written in the table.
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.what;
}

}  // namespace
}  // namespace datatest
