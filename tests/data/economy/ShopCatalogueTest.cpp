// The shop catalogue's lookups over a small catalogue: the products in their order, what each lookup finds
// and the text it fails with, which offers carry a real-money variant, the captions, the resource filters,
// and the real-money variants' records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/economy/PurchaseConfig.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;
using Shop = PremiumShopConfig;
using Kind = Shop::TemporaryOffer::Offers;

// Writes one small shop catalogue before each test and checks what its lookups, captions and
// filters give. SetUp writes the shop and the chests documents; the tests then reach the loaded
// catalogue through S(). Identifiers, quantities and payment variants differ between the lists,
// and the tables of expected values lean on them, so a change to the document means going through
// those tables too. The test of the real-money records writes a further set of its own.
class ShopCatalogue : public DataSetsFixture {
protected:
    void SetUp() override {
        // GoogleTest runs only the overriding SetUp, so the base's part has to be called here,
        // ahead of the calls to Write.
        DataSetsFixture::SetUp();
        nlohmann::json doc;
        doc["vipOffer"] = {{"id", 1}};
        nlohmann::json free = nlohmann::json::array(), crystal = nlohmann::json::array(),
                       money = nlohmann::json::array();
        // Identifiers go 2 to 16 for free offers, 17 to 31 for crystal ones and 32 to 46 for
        // real-money ones. Quantities tell the lists apart in a caption: 3 for free, 50 for real
        // money, and none for crystals, which fall back to the default of 10.
        int id = 2;
        for (const auto& name : engine::Enum<Cards>::Names()) {
            free.push_back({{"_key", name}, {"_value", {{"id", id}, {"quantity", 3}}}});
            crystal.push_back({{"_key", name}, {"_value", {{"id", id + 15}}}});
            money.push_back({{"_key", name}, {"_value", {{"id", id + 30}, {"quantity", 50}, {"_purchase", "Cards" + name}}}});
            ++id;
        }
        doc["freeCardsOffers"] = {{"_keyValuePairs", free}};
        doc["cardsOffers"] = {{"_keyValuePairs", crystal}};
        doc["cardsByRealMoneyOffers"] = {{"_keyValuePairs", money}};
        // The list holds one chest paid with a resource and one paid with real money, so a lookup
        // by real-money variant has to pass over the first and find the second, 48.
        doc["chestsOffers"] = {{{"id", 47}, {"chest", "Golden"}, {"_purchaseType", {{"_current", Enum("GameResources", 2)}}}},
                               {{"id", 48}, {"chest", "Ruby"}, {"_purchaseType", {{"_current", Enum("Purchases", 5)}}}}};
        auto resources = [](int id, const char* resource, int quantity, int bonus, nlohmann::json pay,
                            nlohmann::json discount) {
            return nlohmann::json{{"id", id},          {"resources", resource},     {"quantity", quantity},
                                  {"bonusQuantity", bonus}, {"_purchaseType", {{"_current", pay}}},
                                  {"_purchaseTypeDiscount", {{"_current", discount}}}};
        };
        // The quantities serve the filter test: 100 with a bonus of 20 against 500 for crystals,
        // and 1000 against 5000 for coins. Where both payment values are equal, the offer has no
        // separate discount variant.
        doc["resourcesOffers"] = {resources(50, "Crystals", 100, 20, Enum("Purchases", 1), Enum("Purchases", 2)),
                                  resources(51, "Coins", 1000, 0, Enum("GameResources", 2), Enum("GameResources", 2)),
                                  resources(52, "Coins", 5000, 500, Enum("GameResources", 2), Enum("GameResources", 2)),
                                  resources(53, "Crystals", 500, 0, Enum("Purchases", 3), Enum("Purchases", 3))};
        nlohmann::json temporary = nlohmann::json::array();
        int tid = 60;
        // std::tuple deduces const char* for the names, so names of different lengths still give
        // one element type, which the braced list in a range-for needs.
        for (auto [kind, pay, discount] : {std::tuple{"StarterPack", 300, 301}, std::tuple{"CardsPack", 400, 401},
                                           std::tuple{"MegaPack", 310, 311}, std::tuple{"ResourcesPack", 500, 500}})
            temporary.push_back({{"_key", kind},
                                 {"_value",
                                  {{"id", tid++},
                                   {"_caption", std::string("OFFER_") + kind},
                                   {"_purchaseType", {{"_current", Enum("Purchases", pay)}}},
                                   {"_purchaseTypeDiscount", {{"_current", Enum("Purchases", discount)}}}}}});
        doc["mapTemporaryOffers"] = {{"_keyValuePairs", temporary}};
        doc["maxId"] = 63;
        Write("PremiumShopConfig", doc);
        Write("ChestsConfig", nlohmann::json{{"_chests", Map({{"Golden", {{"name", "CHEST_GOLDEN"}}},
                                                              {"Ruby", {{"name", "CHEST_RUBY"}}}})}});
    }
    // Call it only once SetUp has written the documents, since Instance() reads them.
    static const Shop& S() { return Shop::Instance(); }
};

TEST_F(ShopCatalogue, EveryProductInOrderWithItsCaptionSizeAndVariants) {
    struct Row {
        int id;
        std::string caption;
        Shop::AbstractPremiumOffer::Sizes size;
        std::string variant, discount;
        bool canBeDiscounted;
    };
    std::vector<Row> rows;
    // Variants are taken as text, the enum's name and the value's, so one table can hold variants
    // of Purchases, GameResources and Free alike.
    for (const auto* offer : S().GetAllOffers())
        rows.push_back({offer->id, offer->Caption(), offer->Size(), offer->PurchaseVariant().ToString(),
                        offer->PurchaseVariantDiscount().ToString(), offer->IsCanBeDiscounted()});
    ASSERT_EQ(rows.size(), 1u + 15 + 15 + 15 + 2 + 4 + 4);
    std::vector<int> ids;
    for (const auto* product : S().GetAllProducts()) ids.push_back(product->id);
    std::vector<int> expectedIds{1};
    // Up to 46 the identifiers have no gaps; after that 49 and 54 to 59 are not used, so those
    // products are listed one by one.
    for (int i = 2; i <= 46; ++i) expectedIds.push_back(i);
    for (int i : {47, 48, 50, 51, 52, 53, 60, 61, 62, 63}) expectedIds.push_back(i);
    EXPECT_EQ(ids, expectedIds) << "VIP, free, crystal and real-money cards, chests, resources, time-limited";

    using S_ = Shop::AbstractPremiumOffer::Sizes;
    struct Expected {
        std::size_t index;
        Row row;
    };
    // An index is a position in the product order: 0 VIP, 1 to 15 free, 16 to 30 crystal, 31 to 45
    // real-money, 46 and 47 chests, 48 to 51 resources, 52 to 55 time-limited. Index 33 is thus
    // the third real-money card, id 34; its discount reads Crystals because the document sets
    // none. Offers 50 and 60 have a discount variant of their own and still report that they
    // cannot be discounted, so that flag does not follow from the variants.
    const Expected expected[] = {
        {0, {1, "VIP", S_::Large, "Purchases.VIP", "Purchases.VIP_discount", true}},
        {1, {2, "x3 Aldero", S_::Minimal, "Free.Free", "Free.Free", false}},
        {16, {17, "x10 Aldero", S_::Minimal, "GameResources.Crystals", "GameResources.Crystals", false}},
        {33, {34, "x50 SpiritGrave", S_::Minimal, "Purchases.CardsSpiritGrave", "GameResources.Crystals", false}},
        {46, {47, "CHEST_GOLDEN", S_::Minimal, "GameResources.Crystals", "GameResources.Crystals", false}},
        {48, {50, "x100 Crystals", S_::Minimal, "Purchases.CrystalsTier_1", "Purchases.CrystalsTier_2", false}},
        {50, {52, "x5000 Coins", S_::Minimal, "GameResources.Crystals", "GameResources.Crystals", false}},
        {52, {60, "OFFER_StarterPack", S_::Large, "Purchases.Starter_pack", "Purchases.Starter_pack_discount", false}},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.index);
        const Row& r = rows[e.index];
        EXPECT_EQ(r.id, e.row.id);
        EXPECT_EQ(r.caption, e.row.caption);
        EXPECT_EQ(r.size, e.row.size);
        EXPECT_EQ(r.variant, e.row.variant);
        EXPECT_EQ(r.discount, e.row.discount);
        EXPECT_EQ(r.canBeDiscounted, e.row.canBeDiscounted);
    }
    EXPECT_TRUE(S().resourcesOffers[0].IsExistBonus());
    EXPECT_FALSE(S().resourcesOffers[1].IsExistBonus());
}

TEST_F(ShopCatalogue, LookupsFindTheirOfferOrFailWithTheirText) {
    // These offers are not part of the catalogue and have only an identifier set. A lookup that
    // still finds a card for one of them has matched by id, not by address.
    Shop::FreeCardOffer strayFree;
    strayFree.id = 999;
    Shop::CardsOffer strayCards;
    strayCards.id = 999;
    Shop::CardsOffer moneyId;
    moneyId.id = 32;  // the real-money Aldero offer's id, on an offer of the crystal kind
    Shop::CardsByRealMoneyOffer strayMoney;
    strayMoney.id = 17;  // a crystal offer's id
    struct Case {
        const char* name;
        std::function<std::string()> lookup;
        std::string result;  // what it found, or the text it failed with
    };
    auto name = [](Cards c) { return engine::Enum<Cards>::Name(c); };
    // GetCardTypeByOffer tries the crystal offers and then the real-money ones, so id 32 ends at
    // Aldero; an id in neither list, such as 999, is named in the error. The pair lookups stay
    // within one list, so 32 among the crystal offers and 17 among the real-money ones fail with
    // Not exist. The lookups by variant also keep to their own list: CrystalsTier_1 belongs to a
    // resource offer and is not found among the chests.
    const std::vector<Case> cases{
        {"the free card of an offer", [&] { return name(S().GetCardTypeByFreeCardsOffer(S().freeCardsOffers.Item(Cards::Tiada))); },
         "Tiada"},
        {"the free card of a stray offer", [&] { return name(S().GetCardTypeByFreeCardsOffer(strayFree)); },
         "Undefined offer with ID: 999"},
        {"the card of a crystal offer", [&] { return name(S().GetCardTypeByOffer(S().cardsOffers.Item(Cards::Omurus))); },
         "Omurus"},
        {"the card of a real-money offer, in the second search",
         [&] { return name(S().GetCardTypeByOffer(S().cardsByRealMoneyOffers.Item(Cards::Omurus))); }, "Omurus"},
        {"the card of a stray card offer", [&] { return name(S().GetCardTypeByOffer(strayCards)); },
         "Undefined offer with ID: 999"},
        {"the card of a real-money id is found by its second search", [&] { return name(S().GetCardTypeByOffer(moneyId)); },
         "Aldero"},
        {"the free pair", [&] { return name(S().GetFreeCardsOfferPairByOffer(S().freeCardsOffers.Item(Cards::Avesy)).first); },
         "Avesy"},
        {"the free pair of a stray offer", [&] { return name(S().GetFreeCardsOfferPairByOffer(strayFree).first); }, "Not exist"},
        {"the crystal pair searches the crystal offers only",
         [&] { return name(S().GetCardsOfferPairByOffer(moneyId).first); }, "Not exist"},
        {"the real-money pair searches the real-money offers only",
         [&] { return name(S().GetCardsOfferPairByOffer(strayMoney).first); }, "Not exist"},
        {"the real-money pair", [&] {
             return name(S().GetCardsByRealMoneyOfferPairByOffer(S().cardsByRealMoneyOffers.Item(Cards::Daheim)).first);
         },
         "Daheim"},
        {"the card offer of a card variant",
         [&] {
             // Filled in by the lookup, which returns the offer and hands the card back through
             // this argument. It starts at zero, which is Aldero, so SpiritGrave shows that it was
             // written.
             Cards card{};
             const auto& offer = S().GetCardsOfferByPurchaseType(Purchases::CardsSpiritGrave, card);
             return name(card) + " " + std::to_string(offer.id);
         },
         "SpiritGrave 34"},
        {"the card offer of a variant no card offer carries",
         [&] {
             // The VIP offer does carry this variant, but the lookup goes through card offers only
             // and throws.
             Cards card{};
             return std::to_string(S().GetCardsOfferByPurchaseType(Purchases::VIP, card).id);
         },
         "Undefined VIP in cardsOffers"},
        {"the chest offer of its variant", [&] { return std::to_string(S().GetChestOfferByPurchaseType(Purchases::CrystalsTier_5).id); },
         "48"},
        {"the chest offer of a resource variant",
         [&] { return std::to_string(S().GetChestOfferByPurchaseType(Purchases::CrystalsTier_1).id); },
         "Undefined PurchaseType: CrystalsTier_1 in offers"},
        {"the resource offer of a discount variant",
         [&] { return std::to_string(S().GetResourceOfferByPurchaseType(Purchases::CrystalsTier_2).id); }, "50"},
        {"the resource offer of its second offer's variant",
         [&] { return std::to_string(S().GetResourceOfferByPurchaseType(Purchases::CrystalsTier_3).id); }, "53"},
        {"the time-limited offer of a discount variant",
         [&] { return std::to_string(S().GetTemporaryOfferByPurchaseType(Purchases::Mega_pack_discount).id); }, "62"},
        {"the time-limited offer of a card variant",
         [&] { return std::to_string(S().GetTemporaryOfferByPurchaseType(Purchases::CardsAldero).id); },
         "Undefined PurchaseType: CardsAldero in offers"},
        {"the time-limited offer of a kind", [&] { return std::to_string(S().GetTemporaryOfferByType(Kind::ResourcesPack).id); },
         "63"},
        {"a product by id", [&] { return S().GetPurchaseProductById(48) == &S().chestsOffers[1] ? "found" : "other"; }, "found"},
        {"no product has id 0", [&] { return S().GetOfferById(0) ? "found" : "none"; }, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string got;
        try {
            got = c.lookup();
        } catch (const std::exception& e) {
            got = e.what();
        }
        EXPECT_EQ(got, c.result);
    }
}

TEST_F(ShopCatalogue, OnlyAnOfferPaidWithTheRealMoneyVariantCarriesIt) {
    struct Case {
        const char* name;
        // A reference, so that offers of several derived classes fit in one table without losing
        // their own behaviour.
        const Shop::AbstractPremiumOffer& offer;
        Purchases variant;
        bool carries;
    };
    // The first chest is paid with value 2 of GameResources, while CrystalsTier_2 is value 2 of
    // Purchases; equal numbers in different enums must not match. A discount variant counts as
    // carried just like the ordinary one.
    const Case cases[] = {
        {"its own card variant", S().cardsByRealMoneyOffers.Item(Cards::Tiada), Purchases::CardsTiada, true},
        {"another hero's card variant", S().cardsByRealMoneyOffers.Item(Cards::Tiada), Purchases::CardsDaheim, false},
        {"a crystal card offer", S().cardsOffers.Item(Cards::Tiada), Purchases::CardsTiada, false},
        {"a free card offer", S().freeCardsOffers.Item(Cards::Tiada), Purchases::CardsTiada, false},
        {"a chest paid with crystals, asked for the crystals tier 2", S().chestsOffers[0], Purchases::CrystalsTier_2, false},
        {"a resource offer's variant", S().resourcesOffers[0], Purchases::CrystalsTier_1, true},
        {"a resource offer's discount variant", S().resourcesOffers[0], Purchases::CrystalsTier_2, true},
        {"the VIP discount", S().vipOffer, Purchases::VIP_discount, true},
        {"the VIP offer asked for a pack", S().vipOffer, Purchases::Starter_pack, false},
    };
    for (const auto& c : cases) EXPECT_EQ(Shop::Check(c.offer, c.variant), c.carries) << c.name;
}

TEST_F(ShopCatalogue, ResourceOffersFilterByTheirRewardAndQuantityOnEveryWalk) {
    auto ids = [](const framework::Sequence<const Shop::ResourcesOffer*>& offers) {
        std::vector<int> out;
        for (const auto* o : offers) out.push_back(o->id);
        return out;
    };
    struct Case {
        GameResources resource;
        int minQuantity;
        std::vector<int> ids;
    };
    // Minimums sit just above a quantity: 1001 drops the offer of 1000 coins and keeps 5000, and
    // 101 drops the 100 crystals. Energy has no offers and gives an empty sequence, not a failure.
    const Case cases[] = {
        {GameResources::Coins, 0, {51, 52}},
        {GameResources::Coins, 1001, {52}},
        {GameResources::Crystals, 101, {53}},  // the bonus of 20 does not count
        {GameResources::Energy, 0, {}},
    };
    for (const auto& c : cases) {
        const auto filtered = Shop::FilterResourceOffersByMinQuantityReward(
            Shop::FilterResourceOffersByReward(S().GetResourcesOffers(), c.resource), c.minQuantity);
        EXPECT_EQ(ids(filtered), c.ids) << engine::Enum<GameResources>::Name(c.resource) << " from " << c.minQuantity;
    }
    auto coins = Shop::FilterResourceOffersByReward(S().GetResourcesOffers(), GameResources::Coins);
    // Changes the loaded catalogue after the filter was built but before it is walked; the cast is
    // needed because S() gives const access. Offer 50 then appears among the coins, so a filtered
    // sequence tests its condition during the walk. Code that needs a fixed result has to copy it
    // out first.
    const_cast<Shop&>(S()).resourcesOffers[0].resources = GameResources::Coins;
    EXPECT_EQ(ids(coins), (std::vector<int>{50, 51, 52})) << "read anew on the walk";
}

TEST_F(ShopCatalogue, RealMoneyRecordsAreFoundByVariantAndByTheFirstMatchOfTheirProductId) {
    // VIP and VIP_discount share a product id and differ in purchaseType, so the answer shows
    // which record was taken. CardsAldero names no purchaseType and reads back as SameCards, the
    // default.
    Write("PurchaseConfig",
          nlohmann::json{{"_purchases", Map({{"VIP", {{"productId", "shared"}, {"purchaseType", "VIP"}, {"purchaseTier", "Tier_5"}}},
                                             {"VIP_discount", {{"productId", "shared"}, {"purchaseType", "Chest"}}},
                                             {"CardsAldero", {{"productId", "aldero"}, {"purchaseTier", "Tier_100"}}}})}});
    const auto& purchases = PurchaseConfig::Instance();
    EXPECT_EQ(purchases.GetByPurchaseType(Purchases::CardsAldero).productId, "aldero");
    EXPECT_EQ(purchases.GetByPurchaseType(Purchases::CardsAldero).purchaseType, PurchaseTypes::SameCards);
    EXPECT_EQ(purchases.GetByPurchaseType(Purchases::CardsAldero).purchaseTier, PurchaseTiers::Tier_100);
    EXPECT_EQ(purchases.GetByProductId("shared").purchaseType, PurchaseTypes::VIP) << "the first of two";
    EXPECT_EQ(purchases.GetPurchaseTypeByProductId("shared"), Purchases::VIP);
    // The map keeps just the three records written: variants without one are not filled in, and a
    // shared product id does not merge two of them.
    EXPECT_EQ(purchases.GetAll().Count(), 3);
    struct Miss {
        std::function<void()> lookup;
        std::string text;
    };
    // Product ids are compared with case, so Shared does not find shared. A lookup by variant
    // fails with a message about a missing key and not with the text used for product ids.
    const Miss misses[] = {
        {[&] { (void)purchases.GetByProductId("Shared"); }, "Undefined ProductId: Shared"},
        {[&] { (void)purchases.GetPurchaseTypeByProductId(""); }, "Undefined ProductId: "},
        {[&] { (void)purchases.GetByPurchaseType(Purchases::SameCards); },
         "The given key 'SameCards' was not present in the dictionary."},
    };
    for (const auto& m : misses) {
        try {
            m.lookup();
            ADD_FAILURE() << "no failure, expected " << m.text;
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), m.text);
        }
    }
}

}  // namespace
}  // namespace datatest
