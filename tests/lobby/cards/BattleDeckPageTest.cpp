// The battle deck page: its two rows of places built from the saved decks, their taps told with the place and
// the row's model, the places drawn from the saved decks and following them, the remove buttons and a place
// whose saved card record is missing.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "progress/models/CardsModelFactory.h"
#include "tests/lobby/cards/CardScreensFixture.h"

namespace lobbytest {
namespace {

using namespace lobby;
using data::Cards;

// Each test starts with a page whose two rows are already bound to the decks of the saved
// progress. Tests change those decks directly and then look at the places, so the page is checked
// against the saved data and not against its own calls.
class BattleDeckPage : public CardScreensFixture {
protected:
    void SetUp() override {
        CardScreensFixture::SetUp();
        // Both decks are prepared before SetModel, because the rows take their places from them:
        // four for heroes and two for spell cards.
        P().battleDeck.ModifyByConfig();
        P().battleDeckSpellsCard.ModifyByConfig();
        page = MakeDeckPage();
        // As the lobby makes the two rows.
        page->SetModel(BattleDeckAllUI::Model(
            BattleDeckUI::Model(2, P().battleDeck, &progress::CardsModelFactory::CreateProgressHeroCard),
            BattleDeckUI::Model(0, P().battleDeckSpellsCard, &progress::CardsModelFactory::CreateProgressSpellCard)));
    }
    // The record id each place shows (-1 for none), checked against its card object.
    static std::vector<int> Shown(const BattleDeckUI& row) {
        std::vector<int> ids;
        for (auto* place : row.Items()) {
            // A card object and the placed flag must come and go together; this runs for each
            // place whenever a test reads a row.
            EXPECT_EQ(place->Card() != nullptr, place->IsPlaced());
            if (place->Card()) {
                EXPECT_EQ(place->Card()->Model()->InstanceId(), place->PlacedCardId());
            }
            ids.push_back(place->PlacedCardId());
        }
        return ids;
    }
    static std::vector<bool> RemoveShown(const BattleDeckUI& row) {
        std::vector<bool> shown;
        // activeSelf is the button object's own flag, so a hidden parent would not change the
        // answer.
        for (auto* place : row.Items()) shown.push_back(place->BtnRemove()->gameObject()->activeSelf());
        return shown;
    }
    // Writes to the saved deck and not to the page, so whatever the page shows afterwards it has
    // picked up from the deck.
    static void PlaceHero(int place, int cardId) { P().battleDeck._cardPlaces.At(static_cast<std::size_t>(place)).Place(cardId); }

    BattleDeckAllUI* page = nullptr;
};

TEST_F(BattleDeckPage, EachPlaceOfARowToldWithItsIndexAndItsRowsDeck) {
    struct Tap {
        ItemCardPlaceUI* place;
        // The deck's address is kept, so the checks below prove that the very deck of the progress
        // was passed and not an equal copy.
        const progress::BattleDeck* deck;
        int minCapacity;
    };
    std::vector<Tap> heroTaps, spellTaps;
    // The returned handler holds the list by reference; both lists are declared before the
    // subscriptions and so outlive them.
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
    // The index has to match the position in the row, as the tests use one number for the place on
    // screen and the place in the saved deck.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(heroPlaces[static_cast<std::size_t>(i)]->index, i);
    EXPECT_EQ(spellPlaces[1]->index, 1);

    // One press in each row: a relay wired to the wrong row would show as a wrong list size or a
    // wrong deck.
    heroPlaces[2]->Button()->Press();
    spellPlaces[1]->Button()->Press();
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
    // The hero list goes from one tap to two. Had the first relay stayed beside the new one, this
    // press would add two and give three.
    page->BattleDeckCards()->Items()[0]->Button()->Press();
    EXPECT_EQ(heroTaps.size(), 2u);
}

TEST_F(BattleDeckPage, ThePlacesShowWhatTheSavedDecksHold) {
    const int aldero = Hero(Cards::Aldero).Id();
    const int grodah = Hero(Cards::Grodah, 2).Id();
    const int cry = Spell(data::SpellsCards::BattleCry).Id();
    PlaceHero(0, aldero);
    PlaceHero(3, grodah);
    P().battleDeckSpellsCard._cardPlaces.At(1).Place(cry);
    // Brings both rows up to date in one call, for the heroes as well as the spell card.
    page->UpdateVisual();
    EXPECT_EQ(Shown(*page->BattleDeckCards()), (std::vector<int>{aldero, -1, -1, grodah}));
    EXPECT_EQ(Shown(*page->BattleDeckSpellsCards()), (std::vector<int>{-1, cry}));
    ItemCardPlaceBattleDeckUI* fourth = page->BattleDeckCards()->Items()[3];
    EXPECT_EQ(CardCaption(fourth->Card()), "Grodah");
    EXPECT_EQ(TextOf(fourth->Card(), "Tier"), "LVL 2");
    // dynamic_cast gives null for a card of another kind and for no card at all, so this covers
    // both the presence and the kind.
    EXPECT_NE(dynamic_cast<battle::SpellCard*>(page->BattleDeckSpellsCards()->Items()[1]->Card()), nullptr);

    // A card chosen for a filled place replaces it; a cleared place shows none.
    const int tiada = Hero(Cards::Tiada).Id();
    // Place is called on a place that is still filled, without a Clear in between.
    PlaceHero(0, tiada);
    P().battleDeck._cardPlaces.At(3).Clear();
    page->UpdateVisual();
    EXPECT_EQ(Shown(*page->BattleDeckCards()), (std::vector<int>{tiada, -1, -1, -1}));
    EXPECT_EQ(CardCaption(page->BattleDeckCards()->Items()[0]->Card()), "Tiada");
}

// A button shows when its place is filled and the row holds more cards than its minimum capacity,
// 2 for heroes and 0 for spell cards. Two heroes are not more than 2, so none shows; three are, so
// the filled places 0, 1 and 3 show theirs and the empty place 2 does not.
TEST_F(BattleDeckPage, FilledPlacesOfferTheirRemoveButtonWhileTheRowHoldsMoreThanItsFewest) {
    struct Case {
        const char* what;
        std::vector<int> heroPlaces;
        std::vector<int> spellPlaces;
        std::vector<bool> heroRemoves;
        std::vector<bool> spellRemoves;
    };
    const Case cases[] = {
        {"two heroes, the fewest: none", {0, 3}, {}, {false, false, false, false}, {false, false}},
        {"three heroes: every filled place", {0, 1, 3}, {}, {true, true, false, true}, {false, false}},
        {"one spell card, above none", {}, {1}, {false, false, false, false}, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both decks are emptied first, so that no case counts the cards placed by the one before
        // it.
        for (progress::BattleDeck* deck : std::initializer_list<progress::BattleDeck*>{&P().battleDeck, &P().battleDeckSpellsCard})
            for (std::size_t i = 0; i < deck->_cardPlaces.size(); ++i) deck->_cardPlaces.At(i).Clear();
        // Each place gets a newly created record, so the same hero type can fill several places
        // under different ids.
        for (int place : c.heroPlaces) PlaceHero(place, Hero(Cards::Aldero).Id());
        for (int place : c.spellPlaces)
            P().battleDeckSpellsCard._cardPlaces.At(static_cast<std::size_t>(place)).Place(Spell(data::SpellsCards::FireBall).Id());
        page->UpdateVisual();
        EXPECT_EQ(RemoveShown(*page->BattleDeckCards()), c.heroRemoves);
        EXPECT_EQ(RemoveShown(*page->BattleDeckSpellsCards()), c.spellRemoves);
    }
}

TEST_F(BattleDeckPage, ARemovalClearsTheSavedPlaceAndRedrawsTheRow) {
    const int aldero = Hero(Cards::Aldero).Id();
    const int grodah = Hero(Cards::Grodah).Id();
    const int tiada = Hero(Cards::Tiada).Id();
    PlaceHero(0, aldero);
    PlaceHero(1, grodah);
    PlaceHero(2, tiada);
    page->UpdateVisual();
    // With three heroes above the minimum of 2 the buttons are there to be pressed; without that
    // the press below would prove nothing.
    ASSERT_EQ(RemoveShown(*page->BattleDeckCards()), (std::vector<bool>{true, true, true, false}));

    page->BattleDeckCards()->Items()[1]->BtnRemove()->Button()->Press();
    EXPECT_FALSE(P().battleDeck._cardPlaces.At(1).IsBusy());
    EXPECT_FALSE(P().battleDeck.IsExist(grodah));
    // No UpdateVisual is called after the press: the removal itself has to redraw the row,
    // including the buttons of the places that stay filled.
    EXPECT_EQ(Shown(*page->BattleDeckCards()), (std::vector<int>{aldero, -1, tiada, -1}));
    EXPECT_EQ(RemoveShown(*page->BattleDeckCards()), std::vector<bool>(4, false)) << "two left: the fewest";
}

TEST_F(BattleDeckPage, APlaceFollowsItsSavedPlaceWhileEnabledOnly) {
    const int aldero = Hero(Cards::Aldero).Id();
    const int grodah = Hero(Cards::Grodah).Id();
    page->UpdateVisual();
    ItemCardPlaceBattleDeckUI* place = page->BattleDeckCards()->Items()[2];

    PlaceHero(2, aldero);
    EXPECT_EQ(place->PlacedCardId(), aldero) << "shown without a refresh";
    EXPECT_EQ(CardCaption(place->Card()), "Aldero");
    // Clearing the saved place is followed at once too, and takes the card object away.
    P().battleDeck._cardPlaces.At(2).Clear();
    EXPECT_FALSE(place->IsPlaced());
    EXPECT_EQ(place->Card(), nullptr);

    place->SetEnabled(false);
    PlaceHero(2, grodah);
    EXPECT_FALSE(place->IsPlaced()) << "a disabled place does not follow";
    place->SetEnabled(true);
    // What changed while the place was disabled is caught up by this redraw; later changes are
    // followed by the place itself again.
    page->UpdateVisual();
    EXPECT_EQ(place->PlacedCardId(), grodah);
    P().battleDeck._cardPlaces.At(2).Clear();
    EXPECT_FALSE(place->IsPlaced()) << "following again once enabled";
}

TEST_F(BattleDeckPage, APlaceHoldingACardThatIsNotSavedIsShownEmptyAndTheOthersAreStillDrawn) {
    const int aldero = Hero(Cards::Aldero).Id();
    const int grodah = Hero(Cards::Grodah).Id();
    const int cry = Spell(data::SpellsCards::BattleCry).Id();
    PlaceHero(0, aldero);
    // No card record has the id 9. The place sits between two good ones, so stopping at the first
    // failure would leave place 2 undrawn.
    PlaceHero(1, 9);
    PlaceHero(2, grodah);
    P().battleDeckSpellsCard._cardPlaces.At(0).Place(cry);

    // Has to exist before UpdateVisual runs, or the error would be logged without being captured.
    engine::LogCapture log;
    EXPECT_NO_THROW(page->UpdateVisual());
    EXPECT_TRUE(log.ContainsError("Undefined card in progress by Id 9"));
    EXPECT_EQ(Shown(*page->BattleDeckCards()), (std::vector<int>{aldero, -1, grodah, -1}));
    // The spell row is drawn as well, so the bad hero place does not cut the page's update short.
    EXPECT_EQ(Shown(*page->BattleDeckSpellsCards()), (std::vector<int>{cry, -1}));
}

}  // namespace
}  // namespace lobbytest
