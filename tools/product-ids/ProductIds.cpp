/*
 * Walks the product nodes of a parsed shop catalogue in one fixed order and uses that walk both to
 * list ids and to hand out new ones. NumberNew lists first to check maxId, then edits the JSON in
 * place. Its caller then has MatchesTheGame load the text made from the edited tree and compare
 * ids before anything is saved.
 */
#include "tools/product-ids/ProductIds.h"

#include <stdexcept>

#include "data/economy/PremiumShopConfig.h"
#include "engine/platform/JsonReader.h"

namespace productids {

namespace {

using Json = nlohmann::ordered_json;

// The product nodes of the catalogue with their paths, in GetAllProducts order: the VIP offer, the values of
// the three card maps, the chest offers, the resource offers, the values of the time-limited map.
template <class J, class F>
void ForEachProduct(J& catalogue, F&& visit) {
    // The contains checks matter because operator[] on a mutable JSON object would insert a
    // missing key as null.
    if (catalogue.contains("vipOffer")) visit(catalogue["vipOffer"], std::string("vipOffer"));
    auto map = [&](const char* name) {
        if (!catalogue.contains(name)) return;
        auto& pairs = catalogue[name]["_keyValuePairs"];
        for (auto& entry : pairs)
            visit(entry["_value"], std::string(name) + "[" + entry["_key"].template get<std::string>() + "]");
    };
    auto array = [&](const char* name) {
        if (!catalogue.contains(name)) return;
        auto& list = catalogue[name];
        for (std::size_t i = 0; i < list.size(); ++i) visit(list[i], std::string(name) + "[" + std::to_string(i) + "]");
    };
    // This order decides which new product gets the lower number: a new free card offer is
    // numbered before a new chest offer.
    map("freeCardsOffers");
    map("cardsOffers");
    map("cardsByRealMoneyOffers");
    array("chestsOffers");
    array("resourcesOffers");
    map("mapTemporaryOffers");
}

int IdOf(const Json& product) { return product.contains("id") ? product["id"].get<int>() : 0; }

}  // namespace

std::vector<ProductIds::Product> ProductIds::List(const Json& catalogue) {
    std::vector<Product> out;
    // The walk needs a mutable tree, so it runs on a copy.
    Json copy = catalogue;
    ForEachProduct(copy, [&](Json& product, const std::string& path) { out.push_back({IdOf(product), path}); });
    return out;
}

std::vector<ProductIds::Product> ProductIds::NumberNew(Json& catalogue) {
    int maxId = catalogue.contains("maxId") ? catalogue["maxId"].get<int>() : 0;
    // This check runs before the first write, so a throw leaves the catalogue as it came.
    for (const auto& product : List(catalogue))
        if (product.id > maxId)
            throw std::runtime_error("maxId " + std::to_string(maxId) + " lies below the id " +
                                     std::to_string(product.id) + " of " + product.path);
    std::vector<Product> numbered;
    ForEachProduct(catalogue, [&](Json& product, const std::string& path) {
        if (IdOf(product) != data::AbstractPurchaseProduct::UNDEFINE_ID) return;
        // With maxId 41, two new products get 42 and 43, and 43 is stored below.
        product["id"] = ++maxId;
        numbered.push_back({maxId, path});
    });
    catalogue["maxId"] = maxId;
    return numbered;
}

bool ProductIds::MatchesTheGame(const std::string& catalogueText, const std::vector<Product>& products) {
    data::PremiumShopConfig loaded;
    engine::JsonReader::ReadInto(catalogueText, loaded);
    std::vector<int> ids;
    for (const auto* product : loaded.GetAllProducts()) ids.push_back(product->id);
    // Equal sizes keep the index below in range for both lists.
    if (ids.size() != products.size()) return false;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != products[i].id) return false;
    return true;
}

std::string ProductIds::Text(const Json& catalogue) { return catalogue.dump(1) + "\n"; }

std::string ProductIds::ShippedText(const std::vector<Product>& products) {
    std::string text;
    for (const auto& product : products) text += std::to_string(product.id) + " " + product.path + "\n";
    return text;
}

}  // namespace productids
