// product-ids [--assets DIR] [--write-shipped FILE]: numbers the new products of the shop catalogue in
// DIR/DataSets/PremiumShopConfig.json (the game's assets by default) and, when asked, writes the list of
// shipped ids. Exit status 0 on success, 1 on a catalogue it cannot number, 2 on a wrong command line.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "tools/product-ids/ProductIds.h"

int main(int argc, char** argv) {
    std::string assets = PRODUCT_IDS_DEFAULT_ASSETS;
    std::string shipped;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (arg == "--write-shipped" && i + 1 < argc) {
            shipped = argv[++i];
        } else {
            std::cerr << "usage: product-ids [--assets DIR] [--write-shipped FILE]\n";
            return 2;
        }
    }
    const std::string path = assets + "/DataSets/PremiumShopConfig.json";
    try {
        std::ifstream in(path);
        if (!in) throw std::runtime_error("cannot read " + path);
        std::stringstream text;
        text << in.rdbuf();
        auto catalogue = nlohmann::ordered_json::parse(text.str());
        const auto numbered = productids::ProductIds::NumberNew(catalogue);
        const std::string written = productids::ProductIds::Text(catalogue);
        const auto products = productids::ProductIds::List(catalogue);
        if (!productids::ProductIds::MatchesTheGame(written, products))
            throw std::runtime_error("the game lists the catalogue's products otherwise; nothing written");
        if (!numbered.empty()) {
            std::ofstream(path, std::ios::binary) << written;
            for (const auto& p : numbered) std::cerr << "numbered " << p.path << ": " << p.id << "\n";
        } else {
            std::cerr << "every product has its id\n";
        }
        if (!shipped.empty()) {
            std::ofstream(shipped, std::ios::binary) << productids::ProductIds::ShippedText(products);
            std::cerr << "wrote " << products.size() << " shipped ids to " << shipped << "\n";
        }
    } catch (const std::exception& e) {
        std::cerr << "product-ids: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
