// The shop's product id tool: new products numbered on from maxId in the catalogue's product order, given
// ids never moved, the stored form kept, and the list of shipped ids.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/platform/TempFolder.h"
#include "tests/tools/RunProgram.h"
#include "tools/product-ids/ProductIds.h"

namespace {

using productids::ProductIds;
using Json = nlohmann::ordered_json;

// Read as binary, so that line ends stay as stored and the comparisons below hold byte for byte. A
// file that cannot be opened gives an empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const std::filesystem::path kCatalogue =
    std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "DataSets" / "PremiumShopConfig.json";

// A small catalogue: the VIP offer, one entry of each map, two chest offers and one resource offer.
Json Catalogue(int vip, int free, int chest0, int chest1, int resource, int temporary, int maxId) {
    // An id of 0 marks a product as new. The fields are stored here in another order than they are
    // numbered in: vipOffer stands near the end but gets its number first.
    return Json{{"freeCardsOffers", {{"_keyValuePairs", {{{"_key", "Aldero"}, {"_value", {{"id", free}}}}}}}},
                {"mapTemporaryOffers", {{"_keyValuePairs", {{{"_key", "MegaPack"}, {"_value", {{"id", temporary}}}}}}}},
                {"chestsOffers", {{{"id", chest0}}, {{"id", chest1}}}},
                {"resourcesOffers", {{{"id", resource}}}},
                {"vipOffer", {{"id", vip}}},
                {"maxId", maxId}};
}

TEST(ProductIds, NewProductsAreNumberedOnFromMaxIdInTheCatalogueOrder) {
    struct Case {
        const char* name;
        Json catalogue;
        std::vector<ProductIds::Product> numbered;
        int maxId;
    };
    // Numbering goes on from maxId, not from the highest id in use: with ids up to 6 and maxId 9
    // the new chest offer becomes 10, not 7. In the third case maxId is 4 and five products have
    // id 0, so they take 5 to 9 and maxId ends at 9.
    const std::vector<Case> cases{
        {"nothing new", Catalogue(1, 2, 3, 4, 5, 6, 6), {}, 6},
        {"one new chest offer", Catalogue(1, 2, 3, 0, 5, 6, 9), {{10, "chestsOffers[1]"}}, 10},
        {"new products everywhere, in product order, whatever the stored order of the fields",
         Catalogue(0, 0, 4, 0, 0, 0, 4),
         {{5, "vipOffer"}, {6, "freeCardsOffers[Aldero]"}, {7, "chestsOffers[1]"}, {8, "resourcesOffers[0]"},
          {9, "mapTemporaryOffers[MegaPack]"}},
         9},
        {"a gap left by a removed product is never filled", Catalogue(1, 0, 3, 4, 5, 6, 20), {{21, "freeCardsOffers[Aldero]"}},
         21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Json catalogue = c.catalogue;
        // Taken before NumberNew, which changes the catalogue in place. The two lists are then
        // compared index by index, which works because numbering neither adds nor reorders
        // products.
        const auto before = ProductIds::List(catalogue);
        EXPECT_EQ(ProductIds::NumberNew(catalogue), c.numbered);
        EXPECT_EQ(catalogue["maxId"].get<int>(), c.maxId);
        const auto after = ProductIds::List(catalogue);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            if (before[i].id != 0) {
                EXPECT_EQ(after[i].id, before[i].id) << "a given id never moves: " << after[i].path;
            }
    }
}

TEST(ProductIds, ACatalogueWhoseMaxIdLiesBelowAGivenIdIsRefusedUnchanged) {
    // The second chest offer has id 8 while maxId is 6. Numbering on from 6 would give 7 now and 8
    // next, an id that is already taken.
    Json catalogue = Catalogue(1, 0, 3, 8, 5, 6, 6);
    const Json before = catalogue;
    try {
        (void)ProductIds::NumberNew(catalogue);
        ADD_FAILURE() << "numbered";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "maxId 6 lies below the id 8 of chestsOffers[1]");
    }
    // The refusal has to come before the first id is written, or the caller would be left with a
    // half-numbered catalogue.
    EXPECT_EQ(catalogue, before);
}

TEST(ProductIds, TheGamesCatalogueIsListedAsTheGameListsItAndStoredAsItIs) {
    const std::string text = ReadFile(kCatalogue);
    // Json is the ordered variant, which keeps the keys in the order of the file; with sorted keys
    // the text could not come out the same again.
    auto catalogue = Json::parse(text);
    EXPECT_TRUE(ProductIds::NumberNew(catalogue).empty()) << "every shipped product has its id";
    EXPECT_EQ(ProductIds::Text(catalogue), text) << "the stored form is kept byte for byte";
    EXPECT_TRUE(ProductIds::MatchesTheGame(text, ProductIds::List(catalogue)));
    EXPECT_EQ(ProductIds::ShippedText(ProductIds::List(catalogue)),
              ReadFile(std::filesystem::path(GAME_SOURCE_DIR) / "tools" / "product-ids" / "shipped-product-ids.txt"))
        << "every product of the catalogue is in the list of shipped ids";
    // The same products with two of them swapped must not match, so the comparison covers the
    // order as well as the ids.
    auto reordered = ProductIds::List(catalogue);
    std::swap(reordered[1], reordered[2]);
    EXPECT_FALSE(ProductIds::MatchesTheGame(text, reordered));
}

TEST(ProductIds, TheToolNumbersACopyOfTheCatalogueAndWritesTheShippedList) {
    engine::testing::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "DataSets");
    auto catalogue = Json::parse(ReadFile(kCatalogue));
    // A copy of the first chest offer with its id set back to 0 is a new product that is otherwise
    // well formed.
    catalogue["chestsOffers"].push_back(catalogue["chestsOffers"][0]);
    catalogue["chestsOffers"].back()["id"] = 0;
    const int maxId = catalogue["maxId"].get<int>();
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the tool starts.
    std::ofstream(folder.path() / "DataSets" / "PremiumShopConfig.json") << ProductIds::Text(catalogue);

    const std::string tool = std::string(GAME_BINARY_DIR) + "/tools/product-ids/product-ids";
    const auto shipped = folder.path() / "shipped.txt";
    // The tool rewrites the catalogue under the folder given with --assets, so the test works on a
    // copy and the repository's own file stays as it is.
    const auto run = testing_tools::RunProgram({tool, "--assets", folder.path().string(), "--write-shipped", shipped.string()},
                                               30000, {{"ASAN_OPTIONS", "detect_leaks=0"}});
    ASSERT_TRUE(run.exited) << run.errors;
    EXPECT_EQ(run.status, 0) << run.errors;
    const auto written = Json::parse(ReadFile(folder.path() / "DataSets" / "PremiumShopConfig.json"));
    EXPECT_EQ(written["maxId"].get<int>(), maxId + 1);
    EXPECT_EQ(written["chestsOffers"].back()["id"].get<int>(), maxId + 1);
    // Index 4 holds while the shipped catalogue has four chest offers; adding one there moves the
    // index here and in the next check.
    EXPECT_NE(run.errors.find("numbered chestsOffers[4]: " + std::to_string(maxId + 1)), std::string::npos) << run.errors;
    EXPECT_NE(ReadFile(shipped).find(std::to_string(maxId + 1) + " chestsOffers[4]\n"), std::string::npos);

    const auto wrong = testing_tools::RunProgram({tool, "--ship"}, 30000);
    EXPECT_EQ(wrong.status, 2);
}

}  // namespace
