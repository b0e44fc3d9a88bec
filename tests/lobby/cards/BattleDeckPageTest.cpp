// The battle deck page: its two rows of places built from the saved decks, their taps told with the place and
// the row's model, and the places drawn from the saved decks.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "progress/models/CardsModelFactory.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;

class BattleDeckPage : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        P().battleDeck.ModifyByConfig();
        P().battleDeckSpellsCard.ModifyByConfig();
        page = MakeDeckPage();
        // As the lobby makes the two rows.
        page->SetModel(BattleDeckAllUI::Model(
            BattleDeckUI::Model(2, P().battleDeck, &progress::CardsModelFactory::CreateProgressHeroCard),
            BattleDeckUI::Model(0, P().battleDeckSpellsCard, &progress::CardsModelFactory::CreateProgressSpellCard)));
    }
    static std::vector<int> Shown(const BattleDeckUI& row) {
        std::vector<int> ids;
        for (auto* place : row.Items()) ids.push_back(place->PlacedCardId());
        return ids;
    }

    BattleDeckAllUI* page = nullptr;
};

TEST_F(BattleDeckPage, EachPlaceOfARowToldWithItsIndexAndItsRowsDeck) {
    struct Tap {
        ItemCardPlaceUI* place;
        const progress::BattleDeck* deck;
        int minCapacity;
    };
    std::vector<Tap> heroTaps, spellTaps;
    auto heard = [](std::vector<Tap>& taps) {
        return [&taps](ItemCardPlaceUI* place, const BattleDeckUI::Model& row) {
            taps.push_back({place, &row.BattleDeck(), row.MinCapacity()});
        };
    };
    engine::ScopedSubscription heroes = page->OnClickBattleDeckCard().Subscribe(heard(heroTaps));
    engine::ScopedSubscription spells = page->OnClickBattleDeckSpellCard().Subscribe(heard(spellTaps));

    const auto heroPlaces = page->BattleDeckCards()->Items();
    const auto spellPlaces = page->BattleDeckSpellsCards()->Items();
    ASSERT_EQ(heroPlaces.size(), 4u);
    ASSERT_EQ(spellPlaces.size(), 2u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(heroPlaces[static_cast<std::size_t>(i)]->index, i);
    EXPECT_EQ(spellPlaces[1]->index, 1);

    heroPlaces[2]->Click();
    spellPlaces[1]->Click();
    ASSERT_EQ(heroTaps.size(), 1u);
    ASSERT_EQ(spellTaps.size(), 1u);
    EXPECT_EQ(heroTaps[0].place, heroPlaces[2]);
    EXPECT_EQ(heroTaps[0].deck, &P().battleDeck);
    EXPECT_EQ(heroTaps[0].minCapacity, 2);
    EXPECT_EQ(spellTaps[0].place, spellPlaces[1]);
    EXPECT_EQ(spellTaps[0].deck, &P().battleDeckSpellsCard);
    EXPECT_EQ(spellTaps[0].minCapacity, 0);

    // A second SetModel replaces the relays instead of adding to them.
    page->SetModel(*page->GetModel());
    page->BattleDeckCards()->Items()[0]->Click();
    EXPECT_EQ(heroTaps.size(), 2u);
}

TEST_F(BattleDeckPage, ThePlacesShowWhatTheSavedDecksHold) {
    const int aldero = Hero(Cards::Aldero).Id();
    const int grodah = Hero(Cards::Grodah, 2).Id();
    const int cry = Spell(data::SpellsCards::BattleCry).Id();
    P().battleDeck._cardPlaces.At(0).Place(aldero);
    P().battleDeck._cardPlaces.At(3).Place(grodah);
    P().battleDeckSpellsCard._cardPlaces.At(1).Place(cry);
    page->UpdateVisual();
    EXPECT_EQ(Shown(*page->BattleDeckCards()), (std::vector<int>{aldero, -1, -1, grodah}));
    EXPECT_EQ(Shown(*page->BattleDeckSpellsCards()), (std::vector<int>{-1, cry}));
    EXPECT_EQ(CaptionOf(page->BattleDeckCards()->Items()[3]), "Grodah, tier 2");
    EXPECT_EQ(CaptionOf(page), "Heroes: 2 of 4, spells: 1 of 2");

    // A card chosen for a filled place replaces it; a cleared place shows none.
    const int tiada = Hero(Cards::Tiada).Id();
    P().battleDeck._cardPlaces.At(0).Place(tiada);
    P().battleDeck._cardPlaces.At(3).Clear();
    page->UpdateVisual();
    EXPECT_EQ(Shown(*page->BattleDeckCards()), (std::vector<int>{tiada, -1, -1, -1}));
    EXPECT_EQ(CaptionOf(page->BattleDeckCards()->Items()[3]), ItemCardPlaceUI::EMPTY);
}

TEST_F(BattleDeckPage, APlaceHoldingACardThatIsNotSavedFailsTheDrawing) {
    P().battleDeck._cardPlaces.At(1).Place(9);
    try {
        page->UpdateVisual();
        ADD_FAILURE() << "expected the missing card to fail";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Undefined card in progress by Id 9");
    }
}

}  // namespace
}  // namespace lobbytest
