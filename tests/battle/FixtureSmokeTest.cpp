/*
 * Checks that a hero card made through the fixture starts with the numbers of the tier it was
 * given.
 */
#include "BattleFixture.h"

namespace battletest {

class CardObjects : public BattleFixture {};

TEST_F(CardObjects, HeroCardEntersWithFullNumbersOfItsTier) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>({{50, 5, 7}, {60, 6, 9}, {70, 8, 11}});
    auto* card = MakeHeroCard(dionl, Teams::Team_1, 3);
    EXPECT_FLOAT_EQ(card->HP().Current(), 70);
    EXPECT_FLOAT_EQ(card->HP().Max(), 70);
    EXPECT_FLOAT_EQ(card->Mana().Current(), 8);
    EXPECT_FLOAT_EQ(card->DamageStat().Value(), 11);
    ASSERT_EQ(card->SpellModels().size(), 2u);
    EXPECT_EQ(card->SpellModels()[0], card->AttackSpellModel());
    // Tiers count from 1 and upgrade indexes from 0, so tier 3 reads index 2.
    EXPECT_EQ(card->SpellModels()[1]->UpgradeIndex(), 2);
}

}  // namespace battletest
