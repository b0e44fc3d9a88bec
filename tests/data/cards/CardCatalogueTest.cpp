// The hero and spell card catalogues: their fixed orders, lookups by enum value with their failure texts,
// cards by player level, spells of a definition and upgrade steps.
#include <gtest/gtest.h>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "tests/data/CatalogueDocs.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;

// Turns definitions into text so that a mismatch prints card names instead of addresses. Order and
// repeats are kept, and the pointers must not be null.
std::vector<std::string> Captions(const framework::Sequence<const IBaseCardData*>& cards) {
    std::vector<std::string> out;
    for (const IBaseCardData* c : cards) out.push_back(c->Caption());
    return out;
}

class CardCatalogue : public DataSetsFixture {
protected:
    // The default documents are built anew at each call, so a test can alter one catalogue and
    // leave the other standard. Call this before the catalogues are first read.
    void WriteCatalogues(const nlohmann::json& heroes = HeroesDoc(),
                         const nlohmann::json& spells = SpellCardsDoc()) {
        Write("HeroesCardsConfig", heroes);
        Write("SpellCardsConfig", spells);
    }
};

TEST_F(CardCatalogue, DefinitionsComeInTheirFixedOrder) {
    WriteCatalogues();
    // Comparing whole lists pins both membership and order; a card added, lost or moved fails
    // here.
    EXPECT_EQ(Captions(HeroesCardsConfig::Instance().AllCards()),
              (std::vector<std::string>{"Daheim", "Tiada", "Aldero", "Dionl", "Grodah", "Vatuoka", "Omurus",
                                        "Grotaon", "Avesy", "Auloka", "Sihetius", "Vulunis", "Letusio",
                                        "Regutis", "SpiritGrave"}));
    EXPECT_EQ(Captions(SpellCardsConfig::Instance().AllCards()),
              (std::vector<std::string>{"FogOfWar", "ElixirBottle", "BattleCry", "FireBall"}));
    // The list above only proves captions. This loop ties them to the enum, so a definition that
    // returned a neighbour's Type() would be caught.
    for (const IHeroCardData* hero : HeroesCardsConfig::Instance().AllCardsTyped())
        EXPECT_EQ(hero->Caption(), engine::Enum<Cards>::Name(hero->Type()))
            << "each class answers its own card";
    for (const ISpellCardData* card : SpellCardsConfig::Instance().AllCardsTyped())
        EXPECT_EQ(card->Caption(), engine::Enum<SpellsCards>::Name(card->Type()));
}

TEST_F(CardCatalogue, LookupsByEnumValueAndTheirFailures) {
    WriteCatalogues();
    const auto& heroes = HeroesCardsConfig::Instance();
    const auto& spells = SpellCardsConfig::Instance();
    // Addresses are compared, not contents: the lookup must hand out the catalogue's own member
    // and not a copy.
    EXPECT_EQ(&heroes.Get(Cards::Regutis), &heroes.regutis);
    // Asked with an EnumValue, the lookup answers with the base interface, so the member's address
    // is converted to that type before the two are compared.
    EXPECT_EQ(&heroes.Get(framework::EnumValue::Of(Cards::Regutis)),
              static_cast<const IBaseCardData*>(&heroes.regutis));
    EXPECT_EQ(&spells.Get(SpellsCards::FireBall), &spells._fireBall);
    EXPECT_TRUE(spells.Get(SpellsCards::FireBall).CardType() == SpellsCards::FireBall);

    struct Case {
        const char* what;
        std::function<void()> call;
        std::string text;
    };
    // Through the shared interface the card travels as an EnumValue, so its enum type is checked
    // at run time and not by the compiler. That is how Regutis, a valid hero, can be asked of the
    // spell catalogue and refused.
    const ICardsConfig& spellsView = spells;
    const ICardsConfig& heroesView = heroes;
    // The calls are wrapped in lambdas so that they throw inside the try block below and not while
    // this table is built. A value without a name is reported by its number, as with 99, while one
    // of the wrong enum type is reported by name. An empty EnumValue leaves nothing after the
    // colon and space.
    const Case cases[] = {
        {"a hero value the catalogue lacks", [&] { (void)heroes.Get(static_cast<Cards>(99)); },
         "Not Finded type: 99"},
        {"a spell card value the catalogue lacks", [&] { (void)spells.Get(static_cast<SpellsCards>(9)); },
         "Card type: <color=#FF0000>9</color> not exist in config: <color=#FF0000>SpellCardsConfig</color>"},
        {"a hero value asked of the spell catalogue",
         [&] { (void)spellsView.Get(framework::EnumValue::Of(Cards::Regutis)); }, "Undefined type: Regutis"},
        {"a chest asked of the hero catalogue",
         [&] { (void)heroesView.Get(framework::EnumValue::Of(Chests::Ruby)); }, "Undefined type: Ruby"},
        {"no value at all", [&] { (void)heroesView.Get(framework::EnumValue{}); }, "Undefined type: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            // FAIL returns from the test, so the remaining cases are not run once a call fails to
            // throw.
            FAIL() << "expected a failure";
        } catch (const std::exception& e) {
            // The expected text is a std::string, which makes this a comparison of characters; two
            // const char* values would be compared by address.
            EXPECT_EQ(e.what(), c.text);
        }
    }
}

TEST_F(CardCatalogue, CardsByPlayerLevelAreThoseThatBecomeObtainableExactlyThere) {
    WriteCatalogues();
    EXPECT_EQ(HeroesCardsConfig::Instance().GetCardsByPlayerLevel(1).Count(), 15) << "all default to level 1";
    EXPECT_EQ(Captions(HeroesCardsConfig::Instance().GetCardsByPlayerLevel(1)),
              Captions(HeroesCardsConfig::Instance().AllCards()));
    // The level must match exactly. Cards open from level 1 are not repeated for level 2, so the
    // answer is empty and not 15.
    EXPECT_EQ(HeroesCardsConfig::Instance().GetCardsByPlayerLevel(2).Count(), 0);

    auto heroes = HeroesDoc();
    heroes["grodah"]["_minPlayerLevelToDrop"] = 3;
    heroes["letusio"]["_minPlayerLevelToDrop"] = 4;
    // The catalogue was loaded by the checks above, so it has to be dropped before the rewritten
    // document can take effect. With Grodah at 3 and Letusio at 4, asking for 3 leaves out both
    // the thirteen level 1 cards and the later one.
    HeroesCardsConfig::Unload();
    Write("HeroesCardsConfig", heroes);
    EXPECT_EQ(Captions(HeroesCardsConfig::Instance().GetCardsByPlayerLevel(3)),
              (std::vector<std::string>{"Grodah"}));
}

TEST_F(CardCatalogue, ADefinitionsSpellsAreItsAttackThenItsFurtherSpell) {
    WriteCatalogues();
    const auto& aldero = HeroesCardsConfig::Instance().Get(Cards::Aldero);
    auto spells = aldero.AllSpells().ToVector();
    ASSERT_EQ(spells.size(), 2u);
    // AllSpells points at the definition's own spell data, with the attack first; code that takes
    // the first entry as the attack depends on this order.
    EXPECT_EQ(spells[0], &aldero.AttackSpell());
    EXPECT_EQ(spells[0]->Id(), AttackSpellData::ID);
    EXPECT_EQ(spells[1]->Id(), CuirassShieldSpellData::ID);

    const auto& fireBall = SpellCardsConfig::Instance().Get(SpellsCards::FireBall);
    auto fireSpells = fireBall.AllSpells().ToVector();
    ASSERT_EQ(fireSpells.size(), 1u);
    EXPECT_EQ(fireSpells[0], &fireBall.SpellData());
    EXPECT_EQ(fireSpells[0]->Id(), BurningBlastSpellData::ID);

    struct Case {
        Cards hero;
        int furtherSpellId;
    };
    // The ids are written as plain numbers and not taken from the spell classes, so changing a
    // class's ID fails here. All fifteen heroes are listed, each with one further spell.
    const Case cases[] = {{Cards::Dionl, 2},    {Cards::SpiritGrave, 4}, {Cards::Grodah, 8},
                          {Cards::Vatuoka, 5},  {Cards::Omurus, 16},     {Cards::Grotaon, 19},
                          {Cards::Avesy, 20},   {Cards::Auloka, 6},      {Cards::Sihetius, 18},
                          {Cards::Vulunis, 12}, {Cards::Letusio, 13},    {Cards::Regutis, 3},
                          {Cards::Tiada, 41},   {Cards::Daheim, 42},     {Cards::Aldero, 9}};
    for (const Case& c : cases) {
        auto further = HeroesCardsConfig::Instance().Get(c.hero).GetAdditionsSpells().ToVector();
        // This has to be an ASSERT, because the next line reads the first element.
        ASSERT_EQ(further.size(), 1u);
        EXPECT_EQ(further[0]->Id(), c.furtherSpellId) << engine::Enum<Cards>::Name(c.hero);
    }
}

TEST_F(CardCatalogue, UpgradeStepsAreReadByTierMinusOne) {
    auto heroes = HeroesDoc();
    // The list position is the tier minus one, so this first entry is tier 1. The second entry
    // leaves out the card count and the price, which must still load.
    heroes["tiada"]["_upgrades"] = {{{"_hp", 100},
                                     {"_mana", 50},
                                     {"_needCardsToUpgrade", 2},
                                     {"_priceUpgrade", Pair("GameResources", 1, 100)}},
                                    {{"_hp", 130}, {"_mana", 60}}};
    heroes["tiada"]["_attackSpell"] = {{"_upgrades", {{{"manaCost", 1}, {"damage", 12}}, {{"damage", 15}}}}};
    WriteCatalogues(heroes);
    const IHeroCardData& tiada = HeroesCardsConfig::Instance().Get(Cards::Tiada);
    ASSERT_EQ(tiada.GetUpdrades().size(), 2u);
    const IHeroCardUpgradeData& tier1 = tiada.GetUpdradeByIndex(0);
    EXPECT_FLOAT_EQ(tier1.HP(), 100);
    EXPECT_FLOAT_EQ(tier1.GetEfficiencyBaseStats(), 70.5f);
    EXPECT_EQ(tier1.NeedCardsToUpgrade(), 2);
    // The stored enum value 1 comes back as Coins and the payload 100 as the price's value.
    EXPECT_TRUE(tier1.PriceUpgrade().Current() == GameResources::Coins);
    EXPECT_EQ(tier1.PriceUpgrade().value, 100);
    // The document names only the current choice, so the set of enum types the price accepts comes
    // from the step itself.
    EXPECT_EQ(tier1.PriceUpgrade().Enums().TypesEnums(), framework::EnumTypesOf<GameResources>())
        << "the price allows resources alone";
    EXPECT_FLOAT_EQ(tiada.GetUpdrades()[1]->Mana(), 60);
    EXPECT_FLOAT_EQ(tiada.AttackSpell().GetUpdradeByIndex(1).damage, 15);
    // The second attack step gives no manaCost and reads as 0; it does not inherit the 1 of the
    // step before it.
    EXPECT_FLOAT_EQ(tiada.AttackSpell().GetUpdradeByIndex(1).manaCost, 0);
    // Two steps make 0 and 1 the valid indices. Both 2 and -1 throw, so a tier of 0 turned into an
    // index fails instead of reading outside the list.
    EXPECT_THROW((void)tiada.GetUpdradeByIndex(2), std::out_of_range);
    EXPECT_THROW((void)tiada.GetUpdradeByIndex(-1), std::out_of_range);
    EXPECT_THROW((void)tiada.AttackSpell().GetUpdradeByIndex(2), std::out_of_range);

    const IBaseCardData& asBase = tiada;
    // The base interface must show the same steps in the same order, although its callers see them
    // without the hero's own numbers.
    EXPECT_EQ(asBase.GetUpdrades().size(), 2u);
    EXPECT_EQ(asBase.GetUpdrades()[0]->NeedCardsToUpgrade(), 2);
}

// No fixture and no documents are involved here, so these values are the ones the classes
// themselves start with, before anything is loaded.
TEST(CardDefinition, AFreshDefinitionCostsOneElixirDropsFromLevelOneAndHasNoSteps) {
    const HeroesCardsConfig::Avesy hero;
    EXPECT_EQ(hero.ElixirCost(), 1);
    EXPECT_EQ(hero.MinPlayerLevelToDrop(), 1);
    EXPECT_EQ(hero.GetUpdradesCount(), 0);
    EXPECT_EQ(hero.Rarity(), Rarity::Common);
    const SpellCardsConfig::BattleCrySpellCard card;
    EXPECT_EQ(card.ElixirCost(), 1);
    EXPECT_EQ(card.MinPlayerLevelToDrop(), 1);
    EXPECT_EQ(card.GetUpdradesCount(), 0);
}

TEST(CardDefinition, AddingAnUpgradeStartsFromTheLastStepsNumbers) {
    HeroesCardsConfig::Omurus hero;
    // With no step yet there is nothing to copy from, and the call throws instead of adding a
    // blank one.
    EXPECT_THROW(hero.AddUpgrade_Editor(), std::logic_error);
    AbstractHeroUpgrade step;
    step._hp = 80;
    step._mana = 20;
    hero._upgrades.push_back(step);
    hero.AddUpgrade_Editor();
    ASSERT_EQ(hero.GetUpdradesCount(), 2);
    EXPECT_FLOAT_EQ(hero.GetUpdradeByIndex(1).HP(), 80);
    // The new step starts with the same HP of 80 but is a separate object, so editing it leaves
    // the earlier step alone.
    EXPECT_NE(&hero.GetUpdradeByIndex(1), &hero.GetUpdradeByIndex(0));
}

TEST_F(CardCatalogue, UndrawnCardRewardsHaveTheirIcons) {
    auto heroes = HeroesDoc();
    // The map's keys are enum names as text. Only two kinds get an icon, so the lookup of a third
    // below has to throw and not return an empty path.
    heroes["_cardsTypes"] = Map({{"Random", {{"ico", "Sprites/Icons/Cards/Random"}}},
                                 {"RandomByRarity", {{"ico", "Sprites/Icons/Cards/ByRarity"}}}});
    WriteCatalogues(heroes);
    EXPECT_EQ(HeroesCardsConfig::Instance().Get(CardsTypes::RandomByRarity), "Sprites/Icons/Cards/ByRarity");
    EXPECT_THROW((void)HeroesCardsConfig::Instance().Get(CardsTypes::RandomByPercentsDropsRarity),
                 std::out_of_range);
}

}  // namespace
}  // namespace datatest
