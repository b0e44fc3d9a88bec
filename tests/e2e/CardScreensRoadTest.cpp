// The Cards tab as a player uses it, headless through the screen against the local game services: the
// collection and its selection sounds, upgrading and the two shortfalls, the battle deck and its choose-card
// dialog, and what the store holds after the next save.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/cards/AbstractCard.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "lobby/cards/BattleDeckAllUI.h"
#include "lobby/cards/CardInfoUI.h"
#include "lobby/cards/CardsInventoryUI.h"
#include "lobby/cards/ChooseCardModalUI.h"
#include "lobby/hub/LobbyUI.h"
#include "lobby/shop/NotEnoughCardsModal.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "progress/models/ProgressCardModel.h"
#include "tests/e2e/GameFixture.h"

namespace {

using CardsTab = lobby::CardsCategories;
using Selected = lobby::CardInventoryWrapperSelectedStates::SelectedStates;
using Used = lobby::CardInventoryWrapperUsedStates::UsedStates;
using States = framework::CustomButton::States;

// Plays the Cards tab by tapping it and then compares three things: what the screen shows, which
// sounds played, and what the progress records hold. Each test starts the services, then calls
// LaunchWithACollection, which saves a known collection, launches the game and waits for the
// lobby; the card ids kept in the fixture are valid only after that. Helpers find tiles by
// instance id, because the display order depends on the tier. Two of the tests end by loading the
// progress again, so that their last checks read the store and not the records in memory.
class CardScreensRoad : public e2e::GameFixture {
protected:
    // Taps the button of that name in the strip of that name.
    void TapTab(const std::string& strip, const std::string& button) {
        // The button is searched inside its strip, so a button of the same name elsewhere in the
        // lobby is not picked up.
        auto* go = Named(Named(Lobby().gameObject(), strip), button);
        // A fatal assertion leaves only this helper. The calling test goes on, so a missing button
        // is reported here first and may cause further failures there.
        ASSERT_TRUE(go) << strip << "/" << button;
        driver.Tap(go);
        driver.WaitSeconds(0.5);
    }
    void TapTile(lobby::CardsInventoryUI& grid, int index) {
        // The tiles are fetched at the moment of the tap, so the index has to come from the grid's
        // present order and not from before a change to the cards.
        auto tiles = grid.Items();
        ASSERT_LT(index, static_cast<int>(tiles.size()));
        driver.Tap(tiles[static_cast<std::size_t>(index)]->Card()->gameObject());
        driver.WaitSeconds(0.3);
    }
    void TapUpgrade() {
        driver.Tap(Lobby().CardInfo().ButtonUpgrade()->gameObject());
        driver.WaitSeconds(0.5);
    }
    static int IndexOf(lobby::CardsInventoryUI& grid, int instanceId) {
        // The result is a position in the grid's present order, or -1 when no tile shows that
        // card.
        const auto tiles = grid.Items();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            if (tiles[i]->CardModel()->InstanceId() == instanceId) return static_cast<int>(i);
        return -1;
    }
    static std::string Shown(const lobby::CardInfoUI& info) { return info.Caption()->text(); }

    // How often the sound effect played since the last Clear.
    static int Plays(const std::string& sfx) {
        int n = 0;
        for (const auto& play : engine::Audio::Silent()->Plays())
            n += std::filesystem::path(play.clip).stem().string() == sfx ? 1 : 0;
        return n;
    }
    static void ForgetSounds() { engine::Audio::Silent()->Clear(); }

    static progress::Card& Hero(progress::Progress& p, data::Cards type, int tier, int quantity) {
        // Works on the record inside the progress and returns it by reference, so the caller can
        // read the id that Create gave it.
        progress::Card& card = p.cards.Create();
        card.type = type;
        card.tier = tier;
        card.quantity = quantity;
        return card;
    }
    // Asks the game's own card model instead of repeating the catalogue's numbers, so shortfalls
    // can be set up relative to whatever an upgrade needs.
    static int Need(const progress::Card& card) { return progress::ProgressHeroCardModel(card).NeedQuantityToUpgrade(); }
    static framework::EnumElementPair<int> Price(const progress::Card& card) {
        return progress::ProgressHeroCardModel(card).UpgradeData().PriceUpgrade();
    }

    // Ids of the saved cards the test plays with.
    int aldero = -1, dionl = -1, vulunis = -1, regutis = -1, grotaon = -1, omurus = -1, fireBall = -1;

    // A returning player with seven heroes, one spell card, two heroes and the spell card in the decks.
    void LaunchWithACollection() {
        // The lambda fills the saved progress before Launch, so the game starts with these cards.
        // It also stores the new ids in the fixture, as the tests have no other handle on the
        // cards.
        SaveAReturningPlayer([this](progress::Progress& p) {
            // Cards already in the save are removed first; otherwise the counts of seven heroes
            // and one spell card would not hold.
            p.cards.Items().clear();
            p.spellsCards.Items().clear();
            aldero = Hero(p, data::Cards::Aldero, 1, 0).Id();
            dionl = Hero(p, data::Cards::Dionl, 1, 0).Id();
            regutis = Hero(p, data::Cards::Regutis, 1, 0).Id();
            vulunis = Hero(p, data::Cards::Vulunis, 2, 0).Id();  // the only tier 2: first in display order
            grotaon = Hero(p, data::Cards::Grotaon, 1, 0).Id();
            omurus = Hero(p, data::Cards::Omurus, 1, 0).Id();
            Hero(p, data::Cards::Avesy, 1, 0);
            progress::SpellCard& spell = p.spellsCards.Create();
            spell.type = data::SpellsCards::FireBall;
            spell.tier = 1;
            fireBall = spell.Id();
            // A place with id -1 is free. Every place is freed first and only then are three of
            // them filled; in the other order the deck would end up empty.
            for (auto& place : p.battleDeck._cardPlaces) place.progressCardId = -1;
            for (auto& place : p.battleDeckSpellsCard._cardPlaces) place.progressCardId = -1;
            p.battleDeck._cardPlaces.At(0).progressCardId = aldero;
            p.battleDeck._cardPlaces.At(1).progressCardId = dionl;
            p.battleDeckSpellsCard._cardPlaces.At(0).progressCardId = fireBall;
            // Enough crystals to buy coin packs, so that a coin shortfall offers them.
            p.game.ChangeResource(data::GameResources::Crystals, 100000);
        });
        Launch();
        ASSERT_TRUE(WaitForScene("Lobby", 30)) << "still in " << ActiveScene();
        driver.WaitSeconds(1);
        CloseTheOffer();
    }
};

TEST_F(CardScreensRoad, TheCollectionSelectsAndUpgradesCardsAndTellsWhatIsShort) {
    StartServices();
    LaunchWithACollection();
    lobby::CardsInventoryUI& grid = Lobby().CardsInventory();
    lobby::CardInfoUI& info = Lobby().CardInfo();

    ForgetSounds();
    driver.Tap("LobbyUI/Column/Tabs/Cards");
    driver.WaitSeconds(0.5);
    ASSERT_EQ(grid.Items().size(), 7u);
    EXPECT_EQ(grid.Items()[0]->CardModel()->InstanceId(), vulunis) << "tier 2 before every tier 1";
    EXPECT_EQ(grid.Items()[0]->ViewSelectedStates().Current(), Selected::Selected);
    EXPECT_EQ(Shown(info), grid.Items()[0]->CardModel()->Data().Caption());
    EXPECT_EQ(Plays("CardSelect"), 0) << "the first selection after the lobby opened";
    Shot("cards-collection");

    const int regutisTile = IndexOf(grid, regutis);
    // Tile 0 is selected already, so the tapped card has to sit elsewhere for the tap to count as
    // a new selection. The check also rules out the -1 of a card that was not found.
    ASSERT_GT(regutisTile, 0);
    ForgetSounds();
    TapTile(grid, regutisTile);
    EXPECT_EQ(Plays("CardSelect"), 1);
    EXPECT_EQ(Shown(info), grid.Items()[static_cast<std::size_t>(regutisTile)]->CardModel()->Data().Caption());
    ForgetSounds();
    TapTile(grid, regutisTile);
    EXPECT_EQ(Plays("CardSelect"), 0) << "the same card again";

    // Heroes and spell cards live in separate collections, so their ids could coincide. Equal ids
    // would look like the same card selected again, and the expected sound would not play.
    ASSERT_NE(fireBall, regutis) << "the switch to spells compares the instance ids";
    ForgetSounds();
    TapTab("CardsTypes", "Spells");
    ASSERT_EQ(grid.Items().size(), 1u);
    EXPECT_EQ(Plays("CardSelect"), 1);
    ForgetSounds();
    TapUpgrade();
    EXPECT_EQ(Plays("Locked"), 1) << "a spell card without the copies";
    EXPECT_EQ(P().spellsCards.FindById(fireBall)->tier, 1);

    // An upgrade with just enough copies and coins.
    TapTab("CardsTypes", "Heroes");
    progress::Card& record = *P().cards.FindById(regutis);
    const int need = Need(record);
    const auto price = Price(record);
    const auto resource = price.Current().As<data::GameResources>();
    // One copy more than needed, so that the remaining quantity of 1 shows that the upgrade takes
    // exactly the needed copies and does not clear the count.
    record.quantity = need + 1;
    // ChangeResource takes a difference, so this sets the balance to exactly the price. With a
    // price of 50 and 200 in hand the change is -150, which leaves 50, and the upgrade then brings
    // it to 0.
    P().game.ChangeResource(resource, price.value - P().game.GetResource(resource));
    TapTile(grid, IndexOf(grid, regutis));
    // Cleared after the tile tap, so that the sound of that selection is not counted as one made
    // by the upgrade.
    ForgetSounds();
    TapUpgrade();
    EXPECT_EQ(P().cards.FindById(regutis)->tier, 2);
    EXPECT_EQ(P().cards.FindById(regutis)->quantity, 1);
    EXPECT_EQ(P().game.GetResource(resource), 0);
    EXPECT_EQ(Plays("SpellPositiveEffect_3"), 1);
    EXPECT_EQ(Plays("CardSelect"), 0) << "the upgraded card is selected again";
    ASSERT_TRUE(info.Model() && info.Model()->CardModel());
    EXPECT_EQ(info.Model()->CardModel()->InstanceId(), regutis);
    // The card is now tier 2 and higher tiers come first, so it may have moved to another tile.
    // Its index is looked up again instead of reusing the earlier one.
    const int again = IndexOf(grid, regutis);
    ASSERT_GE(again, 0);
    EXPECT_EQ(grid.Items()[static_cast<std::size_t>(again)]->ViewSelectedStates().Current(), Selected::Selected);
    Shot("cards-upgraded");

    // One coin short.
    progress::Card& shortOfCoins = *P().cards.FindById(grotaon);
    shortOfCoins.quantity = Need(shortOfCoins);
    const auto grotaonPrice = Price(shortOfCoins);
    const auto grotaonResource = grotaonPrice.Current().As<data::GameResources>();
    // Sets the balance to one below the price: with a price of 50 it becomes 49, and the dialog
    // has to report a quantity of 1. The copies are sufficient, so coins are the only thing
    // missing.
    P().game.ChangeResource(grotaonResource, grotaonPrice.value - 1 - P().game.GetResource(grotaonResource));
    TapTile(grid, IndexOf(grid, grotaon));
    TapUpgrade();
    auto& resources = Lobby().NotEnoughResourcesModal();
    ASSERT_TRUE(resources.IsShowed());
    ASSERT_TRUE(resources.GetModel());
    EXPECT_EQ(resources.GetModel()->quantity, 1);
    EXPECT_EQ(P().cards.FindById(grotaon)->tier, 1);
    Shot("cards-short-of-coins");
    resources.Hide();
    driver.WaitSeconds(0.5);

    // 4 copies of the 10 that the catalogue's fourth step needs: 6 short.
    progress::Card& shortOfCopies = *P().cards.FindById(omurus);
    shortOfCopies.tier = 4;
    // Pins the number on which the expected caption rests: 10 needed minus 4 held is 6. If the
    // catalogue changes, the test stops here and not at a puzzling text mismatch.
    ASSERT_EQ(Need(shortOfCopies), 10);
    shortOfCopies.quantity = 4;
    TapTile(grid, IndexOf(grid, omurus));
    TapUpgrade();
    auto& cards = Lobby().NotEnoughCardsModal();
    ASSERT_TRUE(cards.IsShowed());
    // The colon and space in front of the 6 matter, because a plain "6 more" would also match "16
    // more".
    EXPECT_NE(cards.Caption()->text().find(": 6 more"), std::string::npos) << cards.Caption()->text();
    cards.Hide();
    driver.WaitSeconds(0.5);

    // What the store holds after the next save.
    driver.WaitSeconds(0.5);
    // Reads the stored progress back over the one in memory, after the wait has given the save
    // time to happen. Records are looked up by id again below, since references taken before the
    // load should not be relied on.
    P().Load();
    EXPECT_EQ(P().cards.FindById(regutis)->tier, 2);
    EXPECT_EQ(P().cards.FindById(regutis)->quantity, 1);
    // Depends on whether both upgrades cost the same resource. If so, the balance is the one set
    // for the coin shortfall, price minus 1, which the refused upgrade did not spend; if not, it
    // is the 0 left by the successful upgrade.
    EXPECT_EQ(P().game.GetResource(resource), grotaonResource == resource ? grotaonPrice.value - 1 : 0);
}

TEST_F(CardScreensRoad, TheBattleDeckIsEditedThroughTheChooseCardDialogAndSaved) {
    StartServices();
    LaunchWithACollection();
    driver.Tap("LobbyUI/Column/Tabs/Cards");
    driver.WaitSeconds(0.5);
    TapTab("CardsCategories", "BattleDeck");
    lobby::BattleDeckAllUI& page = Lobby().BattleDeckAll();
    // These place items are kept and used until the end of the test, so later checks on them show
    // how the page reflects each edit to the deck.
    auto heroes = page.BattleDeckCards()->Items();
    auto spells = page.BattleDeckSpellsCards()->Items();
    ASSERT_EQ(heroes.size(), 4u);
    ASSERT_EQ(spells.size(), 2u);
    // Turns a row of places into one character each, 'x' where the remove button is active and '.'
    // where it is not, so the whole row can be compared at once. It reads the buttons on each
    // call, so the same row gives different marks after an edit.
    const auto removable = [](const std::vector<lobby::ItemCardPlaceBattleDeckUI*>& row) {
        std::string marks;
        for (auto* place : row) marks += place->BtnRemove()->gameObject()->activeSelf() ? 'x' : '.';
        return marks;
    };
    EXPECT_EQ(removable(heroes), "....") << "two heroes: none removable";
    EXPECT_EQ(removable(spells), "x.") << "one spell card: removable";
    Shot("deck-page");

    // A free place takes a free card; a card in the deck cannot be chosen.
    lobby::ChooseCardModalUI& modal = Lobby().ChooseCardModal();
    // The third place is free. The dialog remembers which place opened it, so the card chosen
    // below has to land at index 2.
    driver.Tap(heroes[2]->gameObject());
    driver.WaitSeconds(0.5);
    ASSERT_TRUE(modal.IsShowed());
    lobby::CardsInventoryUI& candidates = *modal.CardsInventory();
    const int alderoTile = IndexOf(candidates, aldero);
    ASSERT_GE(alderoTile, 0);
    EXPECT_EQ(candidates.Items()[static_cast<std::size_t>(alderoTile)]->ViewUsedStates().Current(), Used::Used);
    TapTile(candidates, alderoTile);
    EXPECT_EQ(modal.ButtonChoose()->CurrentState(), States::DeActive);
    EXPECT_EQ(driver.ReadText(modal.ButtonChoose()->gameObject()->Path()),
              framework::Localizer::Localize("CARD_IS_IN_BATTLE_DECK"));
    // Two empty strings would also be equal in the check above, so this makes sure that the button
    // shows a text at all.
    EXPECT_FALSE(driver.ReadText(modal.ButtonChoose()->gameObject()->Path()).empty());
    Shot("deck-choose-used");
    driver.Tap(modal.ButtonChoose()->gameObject());
    driver.WaitSeconds(0.3);
    EXPECT_TRUE(modal.IsShowed()) << "an inactive choose button chooses nothing";
    TapTile(candidates, IndexOf(candidates, vulunis));
    EXPECT_EQ(modal.ButtonChoose()->CurrentState(), States::Active);
    driver.Tap(modal.ButtonChoose()->gameObject());
    driver.WaitSeconds(0.5);
    EXPECT_FALSE(modal.IsShowed());
    // The progress has to change as soon as the card is chosen, without waiting for a save.
    EXPECT_EQ(P().battleDeck.CardPlaces().At(2).progressCardId, vulunis);
    EXPECT_EQ(removable(heroes), "xxx.") << "three heroes: every filled place";

    // A filled place takes another card; the card it held is free again.
    driver.Tap(heroes[0]->gameObject());
    driver.WaitSeconds(0.5);
    TapTile(candidates, IndexOf(candidates, regutis));
    driver.Tap(modal.ButtonChoose()->gameObject());
    driver.WaitSeconds(0.5);
    EXPECT_EQ(P().battleDeck.CardPlaces().At(0).progressCardId, regutis);
    // The dialog is opened for the free fourth place only to look at aldero's tile, which has to
    // be unused now. It is then hidden without a choice, so that place stays free.
    driver.Tap(heroes[3]->gameObject());
    driver.WaitSeconds(0.5);
    EXPECT_EQ(candidates.Items()[static_cast<std::size_t>(IndexOf(candidates, aldero))]->ViewUsedStates().Current(),
              Used::UnUsed);
    modal.Hide();
    driver.WaitSeconds(0.5);

    // The spell card leaves the deck by its remove button.
    driver.Tap(spells[0]->BtnRemove()->gameObject());
    driver.WaitSeconds(0.3);
    // Both sides of the removal are checked: the record goes back to -1 here, and the place on the
    // page shows no card below.
    EXPECT_EQ(P().battleDeckSpellsCard.CardPlaces().At(0).progressCardId, -1);
    EXPECT_FALSE(spells[0]->IsPlaced());

    // What the store holds after the next save.
    driver.WaitSeconds(0.5);
    P().Load();
    // The three places cover the kinds of edit: index 0 was replaced, index 1 was left alone and
    // index 2 was filled.
    EXPECT_EQ(P().battleDeck.CardPlaces().At(0).progressCardId, regutis);
    EXPECT_EQ(P().battleDeck.CardPlaces().At(1).progressCardId, dionl);
    EXPECT_EQ(P().battleDeck.CardPlaces().At(2).progressCardId, vulunis);
    EXPECT_EQ(P().battleDeckSpellsCard.GetBusyPlaces().size(), 0u);
}

TEST_F(CardScreensRoad, ADeckPlaceOfAMissingCardShowsEmptyAndAPlayerWithoutSpellCardsSeesTheUndefinedCard) {
    StartServices();
    LaunchWithACollection();
    // The spell card record goes while the deck still names it.
    P().spellsCards.RemoveById(fireBall);
    driver.Tap("LobbyUI/Column/Tabs/Cards");
    driver.WaitSeconds(0.5);
    TapTab("CardsCategories", "BattleDeck");
    EXPECT_EQ(Lobby().CardsCategoriesController().Current(), CardsTab::BattleDeck) << "the switch went through";
    // The count has to be exactly one, so reporting the same missing card repeatedly while the
    // page is drawn would fail as well as not reporting it.
    EXPECT_EQ(Count("Undefined card in progress by Id " + std::to_string(fireBall)), 1);
    auto spells = Lobby().BattleDeckAll().BattleDeckSpellsCards()->Items();
    EXPECT_FALSE(spells[0]->IsPlaced());
    EXPECT_TRUE(Lobby().BattleDeckAll().BattleDeckCards()->Items()[1]->IsPlaced()) << "the other places are drawn";

    // The second spell place was free from the start. With the only spell card record gone, its
    // dialog has nothing to offer: the grid is empty, the info panel falls back to "Undefined" and
    // the choose button stays inactive.
    driver.Tap(spells[1]->gameObject());
    driver.WaitSeconds(0.5);
    lobby::ChooseCardModalUI& modal = Lobby().ChooseCardModal();
    ASSERT_TRUE(modal.IsShowed());
    EXPECT_TRUE(modal.CardsInventory()->Items().empty());
    EXPECT_EQ(modal.CardInfo()->Caption()->text(), "Undefined");
    EXPECT_EQ(modal.ButtonChoose()->CurrentState(), States::DeActive);
    Shot("deck-choose-undefined");
}

}  // namespace
