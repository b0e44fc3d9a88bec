// Card models over the player's saved records: live tier and copies, the upgrade test in its order, paying
// for an upgrade, models made by record id, the models of the saved lists, and the chest model.
#include <gtest/gtest.h>

#include "progress/models/CardsModelFactory.h"
#include "progress/models/ChestModel.h"
#include "progress/models/ItemsModels.h"
#include "tests/progress/SavedProgressFixture.h"

namespace progresstest {
namespace {

using namespace progress;
using data::Cards;
using data::GameResources;

// Checks the models that present a saved card or chest record together with its configured data. A
// model is made from a record or from its id, and reads and writes that record, so changes on
// either side show on the other. Upgrades go through the model, which tests copies, coins and tier
// before it pays and raises the tier. SetUp writes the upgrade table these tests count with, after
// the base fixture is ready. Coins, cards and chests all live in the one progress behind P(), so
// the tests set them up there first.
class SavedCardModels : public SavedProgressFixture {
protected:
    void SetUp() override {
        SavedProgressFixture::SetUp();
        // The first number of a row is the copies needed and the last the price in coins. The row
        // for tier N is at index N - 1, so leaving tier 1 takes 2 copies and 10 coins, and with
        // three rows tier 3 is the highest.
        WriteCatalogues({{2, 1, 10}, {4, 1, 50}, {8, 1, 100}});
    }
};

TEST_F(SavedCardModels, TheUpgradeTestStopsAtTheFirstMissingCondition) {
    struct Case {
        const char* what;
        int tier, quantity, coins;
        bool enoughCards, enoughResources, canUpgrade;
    };
    // Tier 1 needs 2 copies and 10 coins: 9 coins or 1 copy fail one test each. At tier 2, 4
    // copies and 50 coins are exactly enough, so the limits are inclusive. At tier 3 both amounts
    // suffice, but there is no tier to go to.
    const Case cases[] = {
        {"copies and coins", 1, 5, 12, true, true, true},
        {"copies, short of coins", 1, 5, 9, true, false, false},
        {"coins, short of copies", 1, 1, 100, false, true, false},
        {"exactly the need and the price", 2, 4, 50, true, true, true},
        {"the highest tier", 3, 100, 1000, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts each case with an empty list, so that copies and tier from the previous case do
        // not carry over.
        P().cards = CardsIdentifiedItems();
        Card& record = P().cards.Add(Cards::Grodah, c.quantity);
        record.tier = c.tier;
        P().game.coins = c.coins;
        ProgressHeroCardModel model(record);
        EXPECT_EQ(model.IsEnoughCardsToUpgrade(), c.enoughCards);
        EXPECT_EQ(model.IsEnoughResourcesToUpgrade(), c.enoughResources);
        EXPECT_EQ(model.IsCanUpgrade(), c.canUpgrade);
        EXPECT_EQ(model.IsMaxTier(), c.tier == 3);
    }
}

TEST_F(SavedCardModels, AnUpgradePaysThePriceAndTheCopiesOfTheTierItLeaves) {
    auto& p = P();
    Card& record = p.cards.Add(Cards::Grodah, 5);
    p.game.coins = 12;
    std::vector<std::string> heard;
    auto res = p.game.OnChangeResources().Subscribe([&](GameResources r) { heard.push_back("resource " + engine::Enum<GameResources>::Name(r)); });
    auto up = record.OnUpgrade().Subscribe([&] { heard.push_back("upgrade " + std::to_string(record.tier)); });
    auto model = CardsModelFactory::CreateProgressHeroCard(record.Id());
    // Pays by the row of tier 1: 12 - 10 = 2 coins and 5 - 2 = 3 copies. The row of tier 2 asks
    // for 50 coins and could not have been paid.
    EXPECT_TRUE(model->TryUpgrade());
    EXPECT_EQ(p.game.coins, 2);
    EXPECT_EQ(record.quantity, 3);
    EXPECT_EQ(record.tier, 2);
    EXPECT_EQ(model->Tier(), 2);
    EXPECT_EQ(model->NeedQuantityToUpgrade(), 4) << "the next tier's need";
    // The payment is heard before the upgrade, and the upgrade listener already reads the new tier
    // 2.
    EXPECT_EQ(heard, (std::vector<std::string>{"resource Coins", "upgrade 2"}));

    heard.clear();
    // A refused upgrade must take neither coins nor copies and raise no event, as the checks below
    // confirm.
    EXPECT_FALSE(model->TryUpgrade()) << "3 copies of 4 needed";
    EXPECT_EQ(p.game.coins, 2);
    EXPECT_EQ(record.quantity, 3);
    EXPECT_EQ(record.tier, 2);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SavedCardModels, ModelsReadTheirRecordLiveAndWriteItsTier) {
    auto& p = P();
    // Takes id 0, so FireBall has id 1 and a model made for id 1 must find the second record.
    p.spellsCards.Add(data::SpellsCards::FogOfWar);
    SpellCard& fire = p.spellsCards.Add(data::SpellsCards::FireBall, 2);
    auto model = CardsModelFactory::CreateProgressSpellCard(1);
    EXPECT_EQ(model->progress.TryGet(), &fire);
    EXPECT_EQ(model->InstanceId(), 1);
    EXPECT_TRUE(model->Data().CardType() == data::SpellsCards::FireBall);
    // Changed on the record after the model was made; a model holding its own copy of the quantity
    // would still say 2.
    fire.quantity = 7;
    EXPECT_EQ(model->CurrentQuantity(), 7);
    model->SetTier(3);
    EXPECT_EQ(fire.tier, 3);
    // Compares addresses: tier 3 has to lead to the very entry at index 2 of the card's data, not
    // to an equal one.
    EXPECT_EQ(&model->UpgradeData(), &model->Data().GetUpdradeByIndex(2));
}

TEST_F(SavedCardModels, AModelOfAnIdNoRecordHasFails) {
    // Hero record 0 exists, yet the spell model of id 0 still has to fail, because the two lists
    // have separate ids.
    P().cards.Add(Cards::Aldero);
    struct Case {
        std::function<void()> make;
        std::string text;
    };
    const Case cases[] = {
        {[] { (void)CardsModelFactory::CreateProgressHeroCard(7); }, "Undefined card in progress by Id 7"},
        {[] { (void)CardsModelFactory::CreateProgressSpellCard(0); }, "Undefined card in progress by Id 0"},
        {[] { (void)ProgressHeroCardModel(-1); }, "Undefined card in progress by Id -1"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << "expected " << c.text;
        } catch (const std::exception& e) {
            EXPECT_EQ(e.what(), c.text);
        }
    }
}

TEST_F(SavedCardModels, AFreeStandingModelNeverUpgradesEvenWhenTheTestPasses) {
    P().game.coins = 1000;
    auto model = CardsModelFactory::CreateHeroCardModel(Cards::Aldero, 1);
    // The test passes on coins and copies, but the model has no saved record behind it, so
    // TryUpgrade declines and takes no coins.
    EXPECT_TRUE(model->IsCanUpgrade());
    EXPECT_FALSE(model->TryUpgrade());
    EXPECT_EQ(model->Tier(), 1);
    EXPECT_EQ(P().game.coins, 1000);
}

TEST_F(SavedCardModels, TheSavedListsGiveANewModelPerRecordOnEveryWalk) {
    auto& p = P();
    p.cards.Add(Cards::Tiada);
    p.cards.Add(Cards::Avesy);
    auto models = ItemsModels(p.cards);
    auto first = models.ToVector();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->InstanceId(), 0);
    EXPECT_EQ(first[1]->InstanceId(), 1);
    EXPECT_TRUE(first[1]->Data().CardType() == Cards::Avesy);
    // Added after the first walk: the next walk of the same models object has to see the third
    // record, so the list is read anew and not kept from before.
    p.cards.Add(Cards::Letusio);
    auto second = models.ToVector();
    ASSERT_EQ(second.size(), 3u);
    // Two walks give two different model objects for record 0, but both link to the same record.
    EXPECT_NE(second[0], first[0]);
    EXPECT_TRUE(second[0]->progress == first[0]->progress);
    EXPECT_TRUE(ItemsModels(p.spellsCards).ToVector().empty());
}

TEST_F(SavedCardModels, AChestModelPairsTheRecordWithItsKindsData) {
    Write("ChestsConfig", nlohmann::json{{"_chests", Map({{"Ruby", {{"name", "Ruby chest"}, {"minuteToUnlock", 90}}}})}});
    // Takes id 0 and has no entry in the data written above. The model of id 1 must therefore find
    // the record by id first and then the data by that record's kind.
    P().chests.Create(data::Chests::Silver);
    Chest& ruby = P().chests.Create(data::Chests::Ruby);
    ChestModel model(ruby.Id());
    EXPECT_EQ(model.progress.TryGet(), &ruby);
    EXPECT_EQ(model.configData->name, "Ruby chest");
    EXPECT_EQ(model.configData->minuteToUnlock, 90);
}

}  // namespace
}  // namespace progresstest
