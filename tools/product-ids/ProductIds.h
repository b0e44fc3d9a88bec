#pragma once
// The shop catalogue's product ids without an editor. A designer adds a product to
// assets/DataSets/PremiumShopConfig.json with id 0; the tool gives it maxId + 1 (products in the
// catalogue's own order, GetAllProducts), and maxId grows. Ids already given never move. After a release
// the list of shipped ids is written anew, and the content check fails when a shipped id changes or goes.
//
//   product-ids                          numbers the new products of the game's catalogue
//   product-ids --write-shipped FILE     also writes the list of every product's id to FILE
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace productids {

class ProductIds {
public:
    struct Product {
        int id = 0;
        std::string path;  // "vipOffer", "freeCardsOffers[Aldero]", "chestsOffers[2]"
        bool operator==(const Product&) const = default;
    };

    // The products of a stored catalogue, in the catalogue's product order.
    static std::vector<Product> List(const nlohmann::ordered_json& catalogue);
    // Gives every product without an id (0 or missing) maxId + 1 in that order; returns the products it
    // numbered. A catalogue whose maxId lies below a given id is refused (std::runtime_error) unchanged.
    static std::vector<Product> NumberNew(nlohmann::ordered_json& catalogue);
    // Whether the catalogue's own loader lists the same ids in the same order (the tool's walk and the
    // game's agree); the text is the stored catalogue.
    static bool MatchesTheGame(const std::string& catalogueText, const std::vector<Product>& products);
    // The stored form of a catalogue, as the content generator writes it.
    static std::string Text(const nlohmann::ordered_json& catalogue);
    // The shipped list: one line "<id> <path>" per product, in order.
    static std::string ShippedText(const std::vector<Product>& products);
};

}  // namespace productids
