// The catalogues refuse bad spell numbers when they load: a negative number anywhere in a spell upgrade, a
// mana steal of 0, or a buff turn limit below 1, fails the load with the card, the spell field, the upgrade
// and the value.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "engine/core/Resources.h"
#include "tests/data/CatalogueDocs.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;

class SpellNumbers : public DataSetsFixture {};

// Loads the catalogue and answers the load's failure text, or "" when it loaded.
template <class TConfig>
std::string LoadFailure() {
    // Without this, Instance could return a catalogue cached by an earlier case and never read the
    // document just written.
    TConfig::Unload();
    try {
        (void)TConfig::Instance();
    } catch (const DataSetError& e) {
        // Only DataSetError becomes text; an exception of another type escapes and fails the test.
        return e.what();
    }
    return "";
}

TEST_F(SpellNumbers, BadNumbersFailTheLoadNamingCardFieldAndValue) {
    struct Case {
        const char* what;
        bool heroes;  // else the spell card catalogue
        std::string card, spellField;
        nlohmann::json upgrades;
        std::string failure;  // "" when the catalogue loads
    };
    // The limits differ by field: damage and mana cost may be 0, a turn limit must be at least 1,
    // and a mana steal must be above 0. The index in the message counts upgrades from 0, so
    // Dionl's second upgrade with limit 0 is reported as _upgrades[1]. In the Omurus case the
    // first upgrade's percentage of 0 is accepted, and only the second upgrade's manaSteal is
    // named.
    const Case cases[] = {
        {"sound numbers, limits of 1 and zeros", true, "regutis", "_frostBiteSpellData",
         {{{"manaCost", 0}, {"damage", 0}, {"lifeTimeTurnes", 1}}, {{"manaCost", 3}, {"damage", 25}, {"lifeTimeTurnes", 2}}},
         ""},
        {"a turn limit of 0", true, "dionl", "_burningBlastSpell",
         {{{"damage", 5}, {"lifeTimeTurnes", 2}}, {{"damage", 6}, {"lifeTimeTurnes", 0}}},
         "DataSets/HeroesCardsConfig: Dionl._burningBlastSpell._upgrades[1].lifeTimeTurnes = 0: must be at least 1"},
        {"a negative attack", true, "aldero", "_attackSpell", {{{"damage", -1}}},
         "DataSets/HeroesCardsConfig: Aldero._attackSpell._upgrades[0].damage = -1: must be 0 or more"},
        {"a negative mana cost", true, "auloka", "_silenceSpellData", {{{"manaCost", -0.5}, {"lifeTimeTurnes", 1}}},
         "DataSets/HeroesCardsConfig: Auloka._silenceSpellData._upgrades[0].manaCost = -0.5: must be 0 or more"},
        {"a mana steal of nothing", true, "omurus", "_manaStealSpell",
         {{{"manaSteal", 4}, {"percentManaStealToDamageEnemy", 0}}, {{"manaSteal", 0}, {"percentManaStealToDamageEnemy", 10}}},
         "DataSets/HeroesCardsConfig: Omurus._manaStealSpell._upgrades[1].manaSteal = 0: must be above 0"},
        {"a spell card's negative turn limit", false, "_fireBall", "_burningBlast",
         {{{"damage", 5}, {"lifeTimeTurnes", -1}}},
         "DataSets/SpellCardsConfig: FireBall._burningBlast._upgrades[0].lifeTimeTurnes = -1: must be at least 1"},
        {"a spell card's negative number", false, "_battleCry", "_damageIncrease", {{{"additionDamage", -2}}},
         "DataSets/SpellCardsConfig: BattleCry._damageIncrease._upgrades[0].additionDamage = -2: must be 0 or more"},
    };
    for (const Case& c : cases) {
        // Both documents are built afresh for each case, so a bad spell from one case cannot cause
        // the failure expected in the next. The line below replaces the whole spell field, leaving
        // the case's upgrades as its only content.
        nlohmann::json heroes = HeroesDoc(), spells = SpellCardsDoc();
        (c.heroes ? heroes : spells)[c.card][c.spellField] = {{"_upgrades", c.upgrades}};
        Write("HeroesCardsConfig", heroes);
        Write("SpellCardsConfig", spells);
        // Both catalogues are written, but only the one holding the changed spell is loaded.
        const std::string failure =
            c.heroes ? LoadFailure<HeroesCardsConfig>() : LoadFailure<SpellCardsConfig>();
        EXPECT_EQ(failure, c.failure) << c.what;
        if (!c.failure.empty()) {
            // A failed load must not leave a half-read catalogue cached, or later reads would use
            // it without an error.
            EXPECT_FALSE(c.heroes ? HeroesCardsConfig::IsLoaded() : SpellCardsConfig::IsLoaded())
                << c.what << ": nothing is kept";
        }
    }
}

TEST_F(SpellNumbers, TheGamesOwnCataloguesPass) {
    // Points the loader at the assets in the source tree instead of test documents, so a bad
    // number entered in the real catalogues fails here.
    engine::Resources::SetRoot(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
    EXPECT_EQ(LoadFailure<HeroesCardsConfig>(), "");
    EXPECT_EQ(LoadFailure<SpellCardsConfig>(), "");
}

}  // namespace
}  // namespace datatest
