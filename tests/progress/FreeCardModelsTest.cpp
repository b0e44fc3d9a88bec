// Free-standing card models and the card model factory: tiers read the catalogue steps at tier - 1, instance
// ids come from the run-wide counter above 1000000, the factory's choice by card kind and its failure text,
// and the filter of a mixed deck by card kind.
#include <gtest/gtest.h>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/enums/Chests.h"
#include "data/enums/Rarity.h"
#include "progress/models/CardsModelFactory.h"
#include "progress/models/CardsModelsEnurableHandler.h"
#include "tests/progress/ModelsFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using data::Cards;
using data::SpellsCards;

// Sets up a small catalogue of three upgrade steps, so tiers run from 1 to 3 and the expected
// numbers below can be traced to it.
class FreeCardModels : public ModelsFixture {
protected:
    void SetUp() override {
        ModelsFixture::SetUp();
        // The steps must be written before a model is made, since models read the catalogue. In
        // each step the first number is the cards needed and the second selects the currency.
        WriteCatalogues({{2, 1, 10}, {4, 2, 50}, {0, 1, 0}});
    }
};

TEST_F(FreeCardModels, ATierReadsTheStepAtTierMinusOne) {
    auto hero = CardsModelFactory::CreateHeroCardModel(Cards::Grodah, 2);
    // Addresses are compared to show that the model points at the catalogue's entry rather than a
    // copy. The cast brings the entry to the interface type that Data() returns.
    EXPECT_EQ(&hero->Data(), static_cast<const data::IBaseCardData*>(&data::HeroesCardsConfig::Instance().Get(Cards::Grodah)));
    EXPECT_EQ(&hero->UpgradeData(), &hero->HeroData().GetUpdradeByIndex(1));
    EXPECT_EQ(&hero->HeroCardUpgradeData(), &hero->HeroData().GetUpdradeByIndex(1));
    EXPECT_FLOAT_EQ(hero->HeroCardUpgradeData().HP(), 110);
    // Tier 2 reads index 1, the step {4, 2, 50}: four cards, paid in crystals.
    EXPECT_EQ(hero->UpgradeData().NeedCardsToUpgrade(), 4);
    EXPECT_TRUE(hero->UpgradeData().PriceUpgrade().Current() == data::GameResources::Crystals);
    EXPECT_EQ(hero->MinTier(), 1);
    EXPECT_EQ(hero->MaxTier(), 3);
    EXPECT_FALSE(hero->IsMaxTier());

    // The step has to follow the tier. After the change to 3, the last of three steps,
    // UpgradeData() gives index 2 and IsMaxTier() turns true.
    hero->SetTier(3);
    EXPECT_EQ(hero->Tier(), 3);
    EXPECT_TRUE(hero->IsMaxTier());
    EXPECT_EQ(&hero->UpgradeData(), &hero->HeroData().GetUpdradeByIndex(2));

    auto spell = CardsModelFactory::CreateSpellCardModel(SpellsCards::FireBall, 1);
    EXPECT_EQ(&spell->SpellCardData(), &data::SpellCardsConfig::Instance().Get(SpellsCards::FireBall));
    EXPECT_EQ(&spell->SpellCardUpgradeData(), &spell->SpellCardData().GetUpdradeByIndex(0));
    EXPECT_EQ(spell->NeedQuantityToUpgrade(), 0);
    EXPECT_EQ(spell->CurrentQuantity(), 1);
}

TEST_F(FreeCardModels, FreeModelsHoldOneCopyNeedNoneAndNeverUpgrade) {
    auto hero = CardsModelFactory::CreateHeroCardModel(Cards::Aldero, 1);
    EXPECT_EQ(hero->CurrentQuantity(), 1);
    // A free model answers 0 whatever the catalogue step asks for, because it has no stock of
    // cards behind it.
    EXPECT_EQ(hero->NeedQuantityToUpgrade(), 0);
    // One copy against a need of zero counts as enough, but TryUpgrade still refuses and leaves
    // the tier at 1. Having enough cards does not mean that an upgrade is possible.
    EXPECT_TRUE(hero->IsEnoughCardsToUpgrade());
    EXPECT_FALSE(hero->TryUpgrade());
    EXPECT_EQ(hero->Tier(), 1);
}

TEST_F(FreeCardModels, InstanceIdsFollowOneAnotherAboveAMillion) {
    auto first = CardsModelFactory::Create(framework::EnumValue::Of(Cards::Tiada), 1);
    auto second = CardsModelFactory::Create(framework::EnumValue::Of(SpellsCards::BattleCry), 1);
    // Made from a catalogue entry instead of an enum value, to show that this way in draws on the
    // same counter.
    auto third = CardsModelFactory::CreateHeroCardModel(data::HeroesCardsConfig::Instance().Get(Cards::Dionl), 1);
    // Only a lower bound is checked, as the counter is shared by the whole run and earlier tests
    // may have moved it. The other two ids are checked relative to this one.
    EXPECT_GT(first->InstanceId(), 1000000);
    EXPECT_EQ(second->InstanceId(), first->InstanceId() + 1);
    EXPECT_EQ(third->InstanceId(), first->InstanceId() + 2);
    EXPECT_EQ(first->InstanceId(), first->InstanceId()) << "fixed when made";
}

TEST_F(FreeCardModels, TheFactoryChoosesTheModelByCardKindAndRefusesOtherValues) {
    auto hero = CardsModelFactory::Create(framework::EnumValue::Of(Cards::Tiada), 2);
    // The factory returns a base pointer, so the cast proves which model was built. A null here
    // ends the test before the model is used.
    ASSERT_NE(dynamic_cast<HeroCardModel*>(hero.get()), nullptr);
    EXPECT_TRUE(hero->Data().CardType() == Cards::Tiada);
    EXPECT_EQ(hero->Tier(), 2);
    auto spell = CardsModelFactory::Create(framework::EnumValue::Of(SpellsCards::FogOfWar), 1);
    ASSERT_NE(dynamic_cast<SpellCardModel*>(spell.get()), nullptr);
    EXPECT_TRUE(spell->Data().CardType() == SpellsCards::FogOfWar);

    struct Case {
        framework::EnumValue value;
        std::string text;
    };
    // Enum values that are not cards are named in the message. An empty value has no name, so its
    // text ends after the colon and the blank.
    const Case cases[] = {
        {framework::EnumValue::Of(data::Rarity::Epic), "Undefined cardType: Epic"},
        {framework::EnumValue::Of(data::Chests::Golden), "Undefined cardType: Golden"},
        {framework::EnumValue{}, "Undefined cardType: "},
    };
    for (const Case& c : cases) {
        try {
            (void)CardsModelFactory::Create(c.value, 1);
            // Reached only if Create did not throw. It records a failure without throwing, so the
            // catch below does not hide it.
            ADD_FAILURE() << "expected a failure for " << c.text;
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.text);
        }
    }
}

TEST_F(FreeCardModels, FilterByCardKindKeepsDeckOrder) {
    // Heroes and spells alternate, so each filter has to skip records between its matches: spells
    // sit at 1 and 3, heroes at 0 and 2.
    std::vector<std::shared_ptr<AbstractCardModel>> deck{
        CardsModelFactory::Create(framework::EnumValue::Of(Cards::Aldero), 1),
        CardsModelFactory::Create(framework::EnumValue::Of(SpellsCards::FireBall), 1),
        CardsModelFactory::Create(framework::EnumValue::Of(Cards::Dionl), 1),
        CardsModelFactory::Create(framework::EnumValue::Of(SpellsCards::ElixirBottle), 1),
    };
    auto models = framework::Sequence<std::shared_ptr<AbstractCardModel>>::From(deck);
    // Here the kind is a template argument, while the hero filter below receives it at run time as
    // enum info. Both must keep the deck's order.
    auto spells = CardsModelsEnurableHandler::FilterBy<std::shared_ptr<AbstractCardModel>, SpellsCards>(models).ToVector();
    ASSERT_EQ(spells.size(), 2u);
    // Comparing shared pointers checks that the filter passes on the same model objects, not equal
    // copies.
    EXPECT_EQ(spells[0], deck[1]);
    EXPECT_EQ(spells[1], deck[3]);
    auto heroes = CardsModelsEnurableHandler::FilterBy(models, &engine::EnumInfo<Cards>()).ToVector();
    ASSERT_EQ(heroes.size(), 2u);
    EXPECT_EQ(heroes[0], deck[0]);
    EXPECT_EQ(heroes[1], deck[2]);
}

}  // namespace
}  // namespace progresstest
