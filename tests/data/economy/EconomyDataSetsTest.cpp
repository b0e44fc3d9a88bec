// The economy's data sets as the saved progress reads them early: chest kinds, the missions pool, the shop
// catalogue with its product order, identifiers and lookups, and the real-money price tiers.
#include <gtest/gtest.h>

#include "framework/containers/DesignerData.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;
using Shop = PremiumShopConfig;

// Checks how the economy's data sets load from JSON, what their fields hold when the document
// leaves them out, and how lookups answer for present and absent keys. A fixture test writes the
// sets it needs and then reads them through Instance(). ShopDoc supplies the catalogue that the
// product and payment tests share. Two tests go past loading: one numbers the products of a shop
// built in memory, the other runs the content check over loaded sets.
class EconomyDataSets : public DataSetsFixture {
protected:
    static nlohmann::json ShopDoc() {
        nlohmann::json doc;
        doc["vipOffer"] = {{"id", 1}};
        nlohmann::json free = nlohmann::json::array(), crystal = nlohmann::json::array(),
                       money = nlohmann::json::array();
        // Identifiers run on from the VIP offer's 1. With 15 cards the free offers get 2 to 16,
        // the crystal offers 17 to 31 and the real-money offers 32 to 46, so the offsets of 15 and
        // 30 must change if the number of cards does.
        int id = 2;
        for (const auto& name : engine::Enum<Cards>::Names()) {
            free.push_back({{"_key", name}, {"_value", {{"id", id}}}});
            crystal.push_back({{"_key", name}, {"_value", {{"id", id + 15}, {"quantity", 10}}}});
            money.push_back({{"_key", name}, {"_value", {{"id", id + 30}, {"_purchase", "Cards" + name}}}});
            ++id;
        }
        doc["freeCardsOffers"] = {{"_keyValuePairs", free}};
        doc["cardsOffers"] = {{"_keyValuePairs", crystal}};
        doc["cardsByRealMoneyOffers"] = {{"_keyValuePairs", money}};
        doc["chestsOffers"] = {{{"id", 50}, {"chest", "Golden"}}};
        // The first offer leaves out its resource and the second its quantity. Their captions,
        // x100 Crystals and x10 Coins, show the defaults.
        doc["resourcesOffers"] = {{{"id", 60},
                                   {"quantity", 100},
                                   {"bonusQuantity", 20},
                                   {"_purchaseType", {{"_current", Enum("Purchases", 1)}}},
                                   {"_purchaseTypeDiscount", {{"_current", Enum("Purchases", 2)}}}},
                                  {{"id", 61},
                                   {"resources", "Coins"},
                                   {"_purchaseType", {{"_current", Enum("GameResources", 2)}}},
                                   {"_purchaseTypeDiscount", {{"_current", Enum("GameResources", 2)}}}}};
        nlohmann::json temporary = nlohmann::json::array();
        int tid = 70;
        for (const char* kind : {"StarterPack", "CardsPack", "MegaPack", "ResourcesPack"})
            temporary.push_back(
                {{"_key", kind}, {"_value", {{"id", tid++}, {"_caption", std::string("OFFER_") + kind}}}});
        doc["mapTemporaryOffers"] = {{"_keyValuePairs", temporary}};
        // The highest identifier in use, that of the last temporary offer (70 to 73).
        doc["maxId"] = 73;
        return doc;
    }
};

TEST_F(EconomyDataSets, ChestKindsKeepTheirDefaultsAndReadTheirRewards) {
    nlohmann::json golden{{"name", "Golden chest"},
                          {"ico", "Sprites/Icons/Chests/Golden"},
                          {"minuteToUnlock", 180},
                          {"priceUnlock", Pair("GameResources", 2, 40)}};
    golden["rewards"] = {
        {"_array",
         {Pair("CardsTypes", 1,
               {{"percentDrop", 50}, {"rarity", "Epic"}, {"quantityRange", {{"min", 1}, {"max", 3}}}})}}};
    Write("ChestsConfig",
          nlohmann::json{{"_chests", Map({{"Golden", golden}, {"Silver", {{"name", "Silver chest"}}}})}});
    const auto& chests = ChestsConfig::Instance();
    const auto& silver = chests.Get(Chests::Silver);
    // Silver's document holds only a name, so these values are the defaults.
    EXPECT_EQ(silver.minuteToUnlock, 30);
    EXPECT_TRUE(silver.usePlayerLevelToDrops);
    EXPECT_EQ(silver.rewards.Count(), 0);
    const auto& g = chests.Get(Chests::Golden);
    EXPECT_EQ(g.minuteToUnlock, 180);
    EXPECT_TRUE(g.priceUnlock.Current() == GameResources::Crystals);
    EXPECT_EQ(g.priceUnlock.value, 40);
    ASSERT_EQ(g.rewards.Count(), 1);
    EXPECT_TRUE(g.rewards[0].Current() == CardsTypes::RandomByRarity);
    EXPECT_EQ(g.rewards[0].value.rarity, Rarity::Epic);
    EXPECT_EQ(g.rewards[0].value.quantityRange.max, 3);
    // The allowed types belong to the field and not to its entries: GameResources is listed
    // although the one reward is of CardsTypes.
    EXPECT_EQ(g.rewards.TypesEnums(), (framework::EnumTypesOf<GameResources, CardsTypes>()));
    // Loading does not fill in missing chests; asking for one throws.
    EXPECT_THROW((void)chests.Get(Chests::Emerald), std::out_of_range);
}

TEST_F(EconomyDataSets, AMissionIsFoundByTheFirstMatchOfItsId) {
    // Two missions share the id 10 and differ in complexity, so Hard shows that the first one won.
    // None has a _missionData field, which loads, whereas one present without a kind is refused.
    Write("DailyMissionsConfig",
          nlohmann::json{
              {"_missions",
               {{{"_id", 10}, {"_complexity", "Hard"}, {"_reward", Pair("Chests", 1, {{"quantity", 1}})}},
                {{"_id", 11}},
                {{"_id", 10}, {"_complexity", "Easy"}}}}});
    const auto& missions = DailyMissionsConfig::Instance();
    ASSERT_NE(missions.Get(10), nullptr);
    EXPECT_EQ(missions.Get(10)->GetComplexity(), DailyMissionsConfig::MissionWrapper::Complexity::Hard);
    EXPECT_TRUE(missions.Get(10)->RewardData().Current() == Chests::Golden);
    // Mission 11 has no reward in the document and gives one with quantity 0 instead of failing.
    // An id that is not in the pool gives a null pointer, which a caller has to test for.
    EXPECT_EQ(missions.Get(11)->RewardData().value.quantity, 0);
    EXPECT_EQ(missions.Get(12), nullptr);
}

TEST_F(EconomyDataSets, TheShopListsEveryProductInItsOrder) {
    Write("PremiumShopConfig", ShopDoc());
    // The chest offer takes its caption from the chest's own record, so this set has to be written
    // as well.
    Write("ChestsConfig", nlohmann::json{{"_chests", Map({{"Golden", {{"name", "Golden chest"}}}})}});
    const auto& shop = Shop::Instance();
    auto products = shop.GetAllProducts().ToVector();
    // Positions by index: VIP 0, free cards 1 to 15, crystal cards 16 to 30, real-money cards 31
    // to 45, the chest 46, resources 47 and 48, temporary offers 49 to 52. The checks below rest
    // on this.
    ASSERT_EQ(products.size(), 1u + 15 + 15 + 15 + 1 + 2 + 4);
    // Products are pointers into the catalogue, not copies, so an address identifies one.
    EXPECT_EQ(products.front(), &shop.vipOffer);
    EXPECT_NE(dynamic_cast<const Shop::FreeCardOffer*>(products[1]), nullptr);
    EXPECT_NE(dynamic_cast<const Shop::CardsByRealMoneyOffer*>(products[31]), nullptr);
    EXPECT_NE(dynamic_cast<const Shop::ChestOffer*>(products[46]), nullptr);
    EXPECT_NE(dynamic_cast<const Shop::TemporaryOffer*>(products.back()), nullptr);

    std::vector<std::string> captions;
    for (const auto* offer : shop.GetAllOffers()) captions.push_back(offer->Caption());
    EXPECT_EQ(captions[0], "VIP");
    EXPECT_EQ(captions[1], "x10 Aldero") << "a card offer names the hero of its map entry";
    EXPECT_EQ(captions[15], "x10 Daheim");
    EXPECT_EQ(captions[46], "Golden chest");
    EXPECT_EQ(captions[47], "x100 Crystals") << "the bonus is not shown";
    EXPECT_EQ(captions[48], "x10 Coins");
    EXPECT_EQ(captions.back(), "OFFER_ResourcesPack");

    ASSERT_NE(shop.GetOfferById(60), nullptr);
    EXPECT_EQ(shop.GetOfferById(60), &shop.resourcesOffers[0]);
    EXPECT_TRUE(shop.resourcesOffers[0].IsExistBonus());
    EXPECT_EQ(shop.GetOfferById(0), nullptr);
    EXPECT_EQ(shop.GetPurchaseProductById(999), nullptr);
    EXPECT_EQ(shop.GetAllTemporaryOffers().Count(), 4);
    EXPECT_EQ(shop.GetTemporaryOfferByType(Shop::TemporaryOffer::Offers::MegaPack).Caption(),
              "OFFER_MegaPack");
    // ShopDoc sets no lifetime, so 60 does not come from the document.
    EXPECT_EQ(shop.GetTemporaryOfferByType(Shop::TemporaryOffer::Offers::MegaPack).MinutesLifeTime(), 60);
    EXPECT_EQ(shop.vipOffer.Size(), Shop::AbstractPremiumOffer::Sizes::Large);
}

TEST_F(EconomyDataSets, ARealMoneyVariantMatchesOnlyOffersPaidWithIt) {
    Write("PremiumShopConfig", ShopDoc());
    const auto& shop = Shop::Instance();
    const auto& tiadaByMoney = shop.cardsByRealMoneyOffers.Item(Cards::Tiada);
    EXPECT_TRUE(Shop::Check(tiadaByMoney, Purchases::CardsTiada));
    EXPECT_FALSE(Shop::Check(tiadaByMoney, Purchases::CardsDaheim));
    EXPECT_TRUE(Shop::Check(shop.vipOffer, Purchases::VIP_discount));
    EXPECT_FALSE(Shop::Check(shop.cardsOffers.Item(Cards::Tiada), Purchases::CardsTiada))
        << "paid with crystals";
    EXPECT_FALSE(Shop::Check(shop.freeCardsOffers.Item(Cards::Tiada), Purchases::CardsTiada));
    // This offer is paid with value 2 of GameResources, and CrystalsTier_2 is value 2 of
    // Purchases. The enum has to match as well as the number.
    EXPECT_FALSE(Shop::Check(shop.resourcesOffers[1], Purchases::CrystalsTier_2))
        << "a variant of GameResources";
    EXPECT_TRUE(Shop::Check(shop.resourcesOffers[0], Purchases::CrystalsTier_1));
    EXPECT_TRUE(Shop::Check(shop.resourcesOffers[0], Purchases::CrystalsTier_2)) << "its discount variant";
}

TEST(ShopIdentifiers, NewProductsGetTheNextNumbersInProductOrderBeforeTheCatalogueIsStored) {
    Shop shop;
    // New numbers continue from maxId and not from the highest identifier in use: with 3 and 4
    // taken, the first new one is 6, not 5. The free cards get 6 to 20, the crystal cards 21 to
    // 35, the real-money cards 36 to 50, the chests 51 and 52 and the temporary offers 53 to 56.
    // The resource offer already has 4, so it uses up no number.
    shop.maxId = 5;
    shop.vipOffer.id = 3;
    shop.chestsOffers.resize(2);
    shop.resourcesOffers.resize(1);
    shop.resourcesOffers[0].id = 4;
    framework::DesignerData::Normalize(shop);
    EXPECT_EQ(shop.vipOffer.id, 3) << "an identifier never moves";
    EXPECT_EQ(shop.freeCardsOffers.Count(), 15) << "the maps complete themselves first";
    EXPECT_EQ(shop.freeCardsOffers.Item(Cards::Aldero).id, 6);
    EXPECT_EQ(shop.cardsByRealMoneyOffers.Item(Cards::Daheim).id, 50);
    EXPECT_EQ(shop.chestsOffers[0].id, 51);
    EXPECT_EQ(shop.chestsOffers[1].id, 52);
    EXPECT_EQ(shop.resourcesOffers[0].id, 4);
    EXPECT_EQ(shop.mapTemporaryOffers.Item(Shop::TemporaryOffer::Offers::ResourcesPack).id, 56);
    EXPECT_EQ(shop.maxId, 56);
}

TEST_F(EconomyDataSets, PriceTiersGiveTheirDollarPrices) {
    Write("DefaultPricesConfig",
          nlohmann::json{{"_pricesUSD", Map({{"Tier_5", 4.99}, {"Tier_100", 99.99}})}});
    // Compared with a float tolerance, as 99.99 has no exact binary form.
    EXPECT_FLOAT_EQ(DefaultPricesConfig::Instance().Get(PurchaseTiers::Tier_100), 99.99f);
    EXPECT_THROW((void)DefaultPricesConfig::Instance().Get(PurchaseTiers::Tier_1), std::out_of_range);
}

}  // namespace
}  // namespace datatest

namespace datatest {
namespace {

// The content check walks a loaded data set with the allowed types its owners gave back after loading.
TEST_F(EconomyDataSets, TheContentCheckSeesIncompleteMapsAndRewardsOfKindsNotAllowed) {
    nlohmann::json golden{{"name", "Golden chest"}, {"priceUnlock", Pair("GameResources", 2, 40)}};
    // Loading accepts both rewards; the check then objects to the second only, as Chests is not
    // among the types the field allows.
    golden["rewards"] = {
        {"_array",
         {Pair("GameResources", 1, {{"percentDrop", 100}}), Pair("Chests", 0, nlohmann::json::object())}}};
    golden["rarityPercentsDrops"] = Map({{"Common", 100}});
    Write("ChestsConfig", nlohmann::json{{"_chests", Map({{"Golden", golden}})}});
    const auto problems = framework::DesignerData::Check(ChestsConfig::Instance());
    // Searches for a part of the text, so further problems in the list do not disturb the
    // expectations.
    auto has = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("ChestsConfig._chests: missing key Chests.Silver"));
    EXPECT_TRUE(has("rewards[1]: Chests is not an allowed type here"));
    EXPECT_TRUE(has("rarityPercentsDrops: missing key Rarity.Epic"));
    EXPECT_FALSE(has("rewards[0]"));

    // The document leaves out _cardsTypes altogether, so the check reports CardsTypes.Random as a
    // missing key.
    Write("HeroesCardsConfig", nlohmann::json{{"_rewardCard", "RewardCard"}});
    const auto heroProblems = framework::DesignerData::Check(HeroesCardsConfig::Instance());
    EXPECT_TRUE(std::any_of(heroProblems.begin(), heroProblems.end(), [](const std::string& p) {
        return p.find("_cardsTypes: missing key CardsTypes.Random") != std::string::npos;
    }));
}

}  // namespace
}  // namespace datatest
