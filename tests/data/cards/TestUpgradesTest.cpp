// The design-time check that upgrade numbers keep their direction from tier to tier.
#include <gtest/gtest.h>

#include "data/cards/AbstractHeroUpgrade.h"
#include "data/cards/TestUpgrades.h"
#include "data/spells/BurningBlastSpellData.h"

namespace datatest {
namespace {

using namespace data;

// Turns each pair into one upgrade step, HP first and mana second; the other fields keep their
// defaults.
std::vector<AbstractHeroUpgrade> HeroSteps(const std::vector<std::pair<float, float>>& hpAndMana) {
    std::vector<AbstractHeroUpgrade> steps;
    for (auto [hp, mana] : hpAndMana) {
        AbstractHeroUpgrade step;
        step._hp = hp;
        step._mana = mana;
        steps.push_back(step);
    }
    return steps;
}

TEST(TestUpgradesCheck, NumbersThatGrowMayStayButNeverFall) {
    // Equal neighbours pass: mana goes 5, 5, 6 and HP 1, 2, 2. An empty list has nothing to
    // compare and passes as well.
    EXPECT_TRUE(TestUpgrades::Test(HeroSteps({{1, 5}, {2, 5}, {2, 6}})));
    EXPECT_TRUE(TestUpgrades::Test(HeroSteps({})));
    struct Case {
        const char* what;
        std::vector<std::pair<float, float>> steps;
        int index;
        const char* field;
    };
    // The index names the step that fell, not the one before it: mana 5, 6, 4 drops between the
    // second and third steps, so the index is 2.
    const Case cases[] = {
        {"HP falls at the second step", {{2, 5}, {1, 5}}, 1, "_hp"},
        {"mana falls at the third step", {{1, 5}, {2, 6}, {3, 4}}, 2, "_mana"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            TestUpgrades::Test(HeroSteps(c.steps));
            FAIL() << "expected a violation";
        } catch (const TestUpgrades::UpgradeValueException& e) {
            EXPECT_EQ(e.upgradeIndex, c.index);
            EXPECT_EQ(e.fieldName, c.field);
            EXPECT_EQ(e.typeOfSpellUpgrade, std::type_index(typeid(AbstractHeroUpgrade)));
        }
    }

    // The two steps differ in lifeTimeTurnes alone, so that is the only field the exception can
    // name.
    std::vector<BurningBlastSpellUpgrade> burns(2);
    burns[1].lifeTimeTurnes = 1;
    try {
        TestUpgrades::Test(burns);
        FAIL();
    } catch (const TestUpgrades::UpgradeValueException& e) {
        EXPECT_EQ(e.fieldName, "lifeTimeTurnes");
        EXPECT_EQ(e.typeOfSpellUpgrade, std::type_index(typeid(BurningBlastSpellUpgrade)));
    }
}

}  // namespace
}  // namespace datatest
