// The price list: whether the saved purse pays a price, and the items drawn for it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/GameResources.h"
#include "framework/containers/EnumElementPair.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::GameResources;
using Price = PricesVisualizerUI::BasePriceModel;

// Tests the price list against the saved purse. The purse test writes amounts into the saved
// progress and asks price models alone, without the widget. The drawing test hands models to a
// widget built afresh in SetUp and reads the drawn items back as text, so icon, amount and order
// are compared together.
framework::EnumElementPair<int> Of(GameResources resource, int amount) {
    return framework::EnumElementPair<int>(framework::EnumTypesOf<GameResources>(), resource, amount);
}

class PricesVisualizer : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        prices = MakePrices();
    }
    // Each item as "icon:text".
    std::vector<std::string> Items() {
        std::vector<std::string> items;
        for (auto* item : prices->Items().Items()) {
            // An item without a sprite reads "(none)", so a missing icon shows up as a text
            // mismatch and not as a null access.
            const auto& sprite = ImageOf(item, "Ico")->sprite();
            items.push_back((sprite ? sprite->name() : std::string("(none)")) + ":" + TextOf(item, "Value"));
        }
        return items;
    }

    PricesVisualizerUI* prices = nullptr;
};

TEST_F(PricesVisualizer, ThePursePaysAPriceOnlyWhenItHoldsEveryEntry) {
    P().game.SetResource(GameResources::Coins, 100);
    P().game.SetResource(GameResources::Crystals, 4);
    struct Case {
        const char* what;
        std::vector<framework::EnumElementPair<int>> entries;
        bool enough;
    };
    // The purse holds 100 Coins and 4 Crystals. Asking for 5 Crystals fails the whole price
    // although its Coins are covered, while equal amounts pass, so the comparison is "at least".
    const Case cases[] = {
        {"an empty price", {}, true},
        {"one crystal short", {Of(GameResources::Coins, 100), Of(GameResources::Crystals, 5)}, false},
        {"exactly what is held", {Of(GameResources::Coins, 100), Of(GameResources::Crystals, 4)}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(Price(c.entries).IsEnought(), c.enough) << c.what;
}

TEST_F(PricesVisualizer, OneItemPerEntryWithItsIconAndAmount) {
    const Price price({Of(GameResources::Coins, 80), Of(GameResources::Crystals, 5)});
    prices->SetModel(&price);
    EXPECT_TRUE(Items().empty()) << "SetModel draws nothing";
    prices->UpdateVisual();
    EXPECT_EQ(Items(), (std::vector<std::string>{std::string(COINS_ICO) + ":80", std::string(CRYSTALS_ICO) + ":5"}));

    // A new model is drawn only by the next UpdateVisual.
    const Price other({Of(GameResources::Coins, 30)});
    prices->SetModel(&other);
    EXPECT_EQ(Items().size(), 2u);
    prices->UpdateVisual();
    // Going from two entries to one also shows that the surplus item goes away.
    EXPECT_EQ(Items(), (std::vector<std::string>{std::string(COINS_ICO) + ":30"}));

    prices->SetModel(nullptr);
    prices->UpdateVisual();
    EXPECT_TRUE(Items().empty()) << "no model, no items";
}

}  // namespace
}  // namespace lobbytest
