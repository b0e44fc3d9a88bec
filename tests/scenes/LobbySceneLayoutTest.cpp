// The lobby scene built by its scene builder and run headless as the game runs it (its services started on
// a manual server clock): every panel the lobby's frame holder lists is there, the portrait column stays
// whole in a landscape window and the background covers any window, and the tabs, the settings and the
// level-up window work by taps. Pictures of each go to the build folder's screenshots/lobby.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"
#include "data/configs/PlayerConfig.h"
#include "data/enums/GameResources.h"
#include "data/enums/Cards.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "lobby/cards/PricesVisualizerUI.h"
#include "lobby/shop/NotEnoughResourcesModal.h"
#include "progress/models/CardsModelFactory.h"
#include "lobby/shop/PremiumShopUI.h"
#include "economy/chests/ChestsHandler.h"
#include "lobby/chests/ChestsController.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "engine/automation/UIDriver.h"
#include "engine/input/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/UIGraph.h"
#include "framework/input/FingersGestures.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "lobby/hub/LobbyUI.h"
#include "progress/models/RewardCards.h"
#include "app/services/OwnMediations/OwnMediationCore.h"
#include "app/startup/Splash.h"
#include "battle/level/BattleServices.h"
#include "data/configs/SeasonsConfig.h"
#include "data/enums/SeasonPoints.h"
#include "progress/Progress.h"
#include "progress/ProgressRewards.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/services/CustomMediationsTemplate.h"
#include "tests/scenes/LobbyScreens.h"
#include "tests/economy/EconomyFixture.h"

namespace {

using namespace engine;

template <int W, int H>
class LobbySceneAt : public scenetest::LobbyScreens {
protected:
    LobbySceneAt() : LobbyScreens(W, H) {}

    // The chest screens at both window shapes: chests waiting to be started beside empty slots; then every
    // slot busy (ready to open, locked, unlocking) with a won chest in the air towards slot 0 and the "slots
    // are full" warning; then the unlock dialog with what the chest can hold. A picture of each.
    void TourTheChestScreens(const std::string& shape) {
        using data::Chests;
        auto& slots = P().slotsBoxUnlocking;
        slots.quantityStartedUnlocking = 1;  // past the first quick unlocking: the kinds' own times
        auto chestIn = [&](int slot, Chests kind) { slots.Items().At(slot).InsertChest(P().chests.Create(kind).Id()); };
        chestIn(0, Chests::Sapphire);
        chestIn(1, Chests::Silver);
        Open();
        UIDriver driver(world, renderer.get());
        const std::string column = "LobbyUI/Column", bar = column + "/Pages/Battle/SlotsBoxUnlocking/";
        auto expectWhole = [&](const std::string& path, const std::string& picture) {
            SCOPED_TRACE(picture);
            EXPECT_EQ(OutsideTheWindow(driver.Find(path)), "");
            EXPECT_EQ(TextsCut(driver.Find(path)), "");
            Shot(shape + "-" + picture);
        };
        auto looks = [&] {
            std::string out;
            for (int i = 0; i < 4; ++i)
                for (const char* look : {"Empty", "Locked", "WaitToUnlocking", "Unlocking", "Unlocked"})
                    if (driver.IsActiveAndVisible(bar + "Slot_" + std::to_string(i) + "/" + look))
                        out += std::string(out.empty() ? "" : " ") + look;
            return out;
        };
        EXPECT_EQ(looks(), "WaitToUnlocking WaitToUnlocking Empty Empty");
        expectWhole(column, "chests-waiting");

        slots.Items().At(0).StartUnlocking();
        slots.Items().At(0).Unlock();
        chestIn(2, Chests::Ruby);
        chestIn(3, Chests::Emerald);
        driver.Tap(bar + "Slot_2/WaitToUnlocking/Start");
        EXPECT_EQ(looks(), "Unlocked Locked Unlocking Locked");
        P().chests.Create(Chests::Golden);  // won with every slot busy
        Open();
        EXPECT_TRUE(lobby::ChestsController::IsMovingChestToSlot());
        EXPECT_TRUE(driver.IsActiveAndVisible(column + "/Pages/Battle/SlotsFull"));
        EXPECT_TRUE(driver.IsActiveAndVisible(column + "/Pages/Battle/FlyingChest/Chest"));
        expectWhole(column, "chests-full-flight");
        driver.WaitSeconds(1.2);
        EXPECT_FALSE(lobby::ChestsController::IsMovingChestToSlot());
        EXPECT_EQ(P().chests.Items().size(), 4u) << "the chest that found no slot is gone";

        driver.Tap(bar + "Slot_2/Unlocking/Unlock");
        const std::string dialog = "LobbyUI/Dialogs/UnlockBoxModal/Body";
        ASSERT_TRUE(driver.WaitForVisible(dialog, 2));
        driver.WaitFrames(2);
        EXPECT_EQ(driver.ReadText(dialog + "/Time/Txt"), P().slotsBoxUnlocking.Items().At(2).progressRangeTime.StrTimeLeft());
        expectWhole(dialog, "unlock-dialog");
    }

    // The card screens over a collection of every rarity, at both window shapes: the collection with an Epic
    // hero chosen by a tap on its card, a hero at its last tier, a spell's details, the battle deck, the choice
    // of a card for a deck place, and the merge panel (which no step of the lobby opens, so the test shows it).
    // Every screen keeps its parts inside the window and its texts whole; a picture of each goes to the folder.
    void TourTheCardScreens(const std::string& shape) {
        using data::Cards;
        auto& cards = P().cards;
        for (Cards hero : {Cards::Omurus, Cards::Grotaon, Cards::Vulunis, Cards::Sihetius, Cards::Tiada, Cards::Daheim,
                           Cards::Regutis})
            cards.Add(hero, 3);
        cards.FindBy(Cards::Regutis)->tier = 15;  // the last of its tiers
        lobby::LobbyUI& ui = Open();
        // A third hero in the deck: its places offer their remove buttons.
        P().battleDeck.GetFreePlaces().at(0)->Place(cards.FindBy(Cards::Vulunis)->Id());
        UIDriver driver(world, renderer.get());
        const std::string column = "LobbyUI/Column", pages = column + "/Pages/", dialogs = "LobbyUI/Dialogs/";
        auto expectWhole = [&](const std::string& path, const std::string& picture) {
            SCOPED_TRACE(picture);
            EXPECT_EQ(OutsideTheWindow(driver.Find(path)), "");
            EXPECT_EQ(TextsCut(driver.Find(path)), "");
            Shot(shape + "-" + picture);
        };
        auto tileOf = [&](Cards hero) -> lobby::CardInventoryWrapper* {
            for (auto* tile : ui.CardsInventory().Items())
                if (tile->CardModel()->Data().CardType() == framework::EnumValue::Of(hero)) return tile;
            return nullptr;
        };
        driver.Tap(column + "/Tabs/Cards");
        driver.WaitFrames(3);

        using Selected = lobby::CardInventoryWrapperSelectedStates::SelectedStates;
        for (const auto& [hero, picture] : {std::pair{Cards::Vulunis, "cards-epic"}, std::pair{Cards::Regutis, "cards-last-tier"}}) {
            lobby::CardInventoryWrapper* tile = tileOf(hero);
            ASSERT_TRUE(tile);
            // By where the card is drawn: every tile has the same path.
            UIGraph::Shared().Build(world);
            driver.Tap(DrawnBounds(tile->Card()->gameObject()).center());
            driver.WaitSeconds(2);  // the copies bar eases to its share
            EXPECT_EQ(tile->ViewSelectedStates().Current(), Selected::Selected) << picture;
            ASSERT_TRUE(ui.CardInfo().Model());
            EXPECT_EQ(ui.CardInfo().Model()->CardModel()->InstanceId(), tile->CardModel()->InstanceId()) << picture;
            EXPECT_EQ(driver.IsActiveAndVisible(pages + "Cards/Cards/CardInfo/MaxUpgraded"), hero == Cards::Regutis);
            expectWhole(column, picture);
        }

        driver.Tap(pages + "Cards/Cards/CardInfo/Spells/SpellInfoMini/Info");
        ASSERT_TRUE(driver.WaitForVisible(dialogs + "SpellInfoAdvancedModal/Body", 2));
        driver.WaitFrames(2);
        expectWhole(dialogs + "SpellInfoAdvancedModal/Body", "spell-info");
        driver.Tap(dialogs + "SpellInfoAdvancedModal/Body/Back");
        driver.WaitFrames(2);

        driver.Tap(pages + "Cards/CardsCategories/BattleDeck");
        driver.WaitSeconds(1);  // the cards' numbers count up to theirs
        EXPECT_TRUE(driver.IsActiveAndVisible(pages + "Cards/BattleDeck/Deck/Heroes/CardPlace/Remove"))
            << driver.WhyNotVisible(pages + "Cards/BattleDeck/Deck/Heroes/CardPlace/Remove");
        expectWhole(column, "battle-deck");

        driver.Tap(pages + "Cards/BattleDeck/Deck/Heroes/CardPlace");
        ASSERT_TRUE(driver.WaitForVisible(dialogs + "ChooseCardModal/Body", 2));
        driver.WaitSeconds(2);
        int used = 0;
        for (auto* tile : ui.ChooseCardModal().CardsInventory()->Items())
            if (tile->ViewUsedStates().Current() == lobby::CardInventoryWrapperUsedStates::UsedStates::Used) ++used;
        EXPECT_EQ(used, static_cast<int>(P().battleDeck.GetBusyPlaces().size())) << "the deck's heroes are marked";
        expectWhole(dialogs + "ChooseCardModal/Body", "choose-card");
        driver.Tap(dialogs + "ChooseCardModal/Body/Back");
        driver.WaitFrames(2);

        const lobby::PricesVisualizerUI::BasePriceModel price(
            {framework::EnumElementPair<int>(framework::EnumTypesOf<data::GameResources>(), data::GameResources::Coins, 500)});
        lobby::MergeCardsUI& merge = ui.MergeCards();
        merge.PlaceCardTo(progress::CardsModelFactory::CreateProgressHeroCard(cards.FindBy(Cards::Vulunis)->Id()), 0);
        merge.SetPricesModel(&price);
        merge.UpdateVisual();
        merge.Show();
        driver.WaitSeconds(1);
        expectWhole(dialogs + "MergeCards/Body", "merge");
        driver.Tap(dialogs + "MergeCards/Body/Back");
        driver.WaitFrames(2);
        EXPECT_FALSE(merge.IsShowed());
    }

};

using LobbyScenePortrait = LobbySceneAt<1080, 1920>;
using LobbySceneLandscape = LobbySceneAt<1920, 1080>;
using LobbyScenePhone = LobbySceneAt<540, 960>;

// Every panel, dialog and tab set of the frame holder, through its own getters (a missing one fails there).
void ExpectEveryReferenceSet(lobby::LobbyUI& ui) {
    const std::vector<std::pair<const char*, std::function<const void*()>>> panels = {
        {"NoTapPanel", [&] { return &ui.NoTapPanel(); }},
        {"TopPanel", [&] { return &ui.TopPanel(); }},
        {"CardInfo", [&] { return &ui.CardInfo(); }},
        {"CardSpellInfoAdvanced", [&] { return &ui.CardSpellInfoAdvanced(); }},
        {"CardsInventory", [&] { return &ui.CardsInventory(); }},
        {"CollectedCards", [&] { return &ui.CollectedCards(); }},
        {"MergeCards", [&] { return &ui.MergeCards(); }},
        {"ButtonBattle", [&] { return &ui.ButtonBattle(); }},
        {"ChooseCardModal", [&] { return &ui.ChooseCardModal(); }},
        {"BattleDeckAll", [&] { return &ui.BattleDeckAll(); }},
        {"SlotsBoxUnlocking", [&] { return &ui.SlotsBoxUnlocking(); }},
        {"UnlockBoxModal", [&] { return &ui.UnlockBoxModal(); }},
        {"UnboxingVisualizer", [&] { return &ui.UnboxingVisualizer(); }},
        {"RewardVisualizer", [&] { return &ui.RewardVisualizer(); }},
        {"Seasons", [&] { return &ui.Seasons(); }},
        {"PremiumShop", [&] { return &ui.PremiumShop(); }},
        {"DailyBonus", [&] { return &ui.DailyBonus(); }},
        {"DailyMissions", [&] { return &ui.DailyMissions(); }},
        {"OfferInfoModal", [&] { return &ui.OfferInfoModal(); }},
        {"NotEnoughResourcesModal", [&] { return &ui.NotEnoughResourcesModal(); }},
        {"NotEnoughCardsModal", [&] { return &ui.NotEnoughCardsModal(); }},
        {"PlayerEditModal", [&] { return &ui.PlayerEditModal(); }},
        {"EditNameModal", [&] { return &ui.EditNameModal(); }},
        {"EditIcoModal", [&] { return &ui.EditIcoModal(); }},
        {"SettingsModal", [&] { return &ui.SettingsModal(); }},
        {"FormOfConfirmPurchaseModal", [&] { return &ui.FormOfConfirmPurchaseModal(); }},
        {"PlayerStatisticsModal", [&] { return &ui.PlayerStatisticsModal(); }},
        {"LevelUpModal", [&] { return &ui.LevelUpModal(); }},
    };
    for (const auto& [name, get] : panels) EXPECT_NO_THROW(get()) << name;
    EXPECT_TRUE(ui.CardsTypesCategoriesController().Panel());
    EXPECT_EQ(ui.MainCategoriesController().CategoriesButtons().Count(), 5);
    EXPECT_EQ(ui.MainCategoriesController().CategoriesPanels().Views().size(), 5u);
    EXPECT_EQ(ui.CardsCategoriesController().CategoriesPanels().Views().size(), 2u);
    EXPECT_EQ(ui.BonusesCategoriesController().CategoriesPanels().Views().size(), 2u);
    EXPECT_EQ(ui.CardsTypesCategoriesController().CategoriesButtons().Count(), 2);
    // The tabs the attention markers light.
    for (const auto& tab : ui.MainCategoriesController().CategoriesButtons().Entries())
        EXPECT_TRUE(tab.Value()->Button() && tab.Value()->Button()->Marker())
            << Enum<lobby::MainCategories>::Name(tab.Key()) << " has no button with a marker";
    for (const auto& tab : ui.BonusesCategoriesController().CategoriesButtons().Entries())
        EXPECT_TRUE(tab.Value()->Button() && tab.Value()->Button()->Marker())
            << Enum<lobby::BonusesCategories>::Name(tab.Key()) << " has no button with a marker";
}

TEST_F(LobbyScenePortrait, BuildsWithEveryPanelAndOpensOnTheBattleTab) {
    lobby::LobbyUI& ui = Open();
    ExpectEveryReferenceSet(ui);
    EXPECT_EQ(ui.MainCategoriesController().Current(), lobby::MainCategories::Battle);
    UIDriver driver(world, renderer.get());
    EXPECT_TRUE(driver.IsActiveAndVisible("LobbyUI/Column/Pages/Battle/BtnBattle"))
        << driver.WhyNotVisible("LobbyUI/Column/Pages/Battle/BtnBattle");
    EXPECT_EQ(driver.ReadText("LobbyUI/Column/Pages/Battle/Online/Txt").rfind("Online: ", 0), 0u);
    EXPECT_EQ(OutsideTheWindow(driver.Find("LobbyUI/Column")), "");
    Shot("portrait-battle");

    // Each tab by a tap: its page shows, the others hide, and only its button is lit.
    struct Case {
        lobby::MainCategories tab;
        const char* page;
    } cases[] = {{lobby::MainCategories::Seasons, "Seasons"},
                 {lobby::MainCategories::Cards, "Cards"},
                 {lobby::MainCategories::Shop, "Shop"},
                 {lobby::MainCategories::DailyBonus, "DailyBonus"},
                 {lobby::MainCategories::Battle, "Battle"}};
    for (const Case& c : cases) {
        const std::string name = Enum<lobby::MainCategories>::Name(c.tab);
        SCOPED_TRACE(name);
        driver.Tap("LobbyUI/Column/Tabs/" + name);
        driver.WaitFrames(3);
        EXPECT_EQ(ui.MainCategoriesController().Current(), c.tab);
        for (const Case& other : cases)
            EXPECT_EQ(driver.TryFind(std::string("LobbyUI/Column/Pages/") + other.page) != nullptr, other.tab == c.tab)
                << other.page;
        EXPECT_TRUE(driver.IsActiveAndVisible("LobbyUI/Column/Tabs/" + name + "/Selected"));
        EXPECT_EQ(OutsideTheWindow(driver.Find("LobbyUI/Column")), "");
        Shot("portrait-" + name);
    }
    // A fresh save's daily bonus waits: the markers of its tab and sub-tab are lit.
    EXPECT_TRUE(driver.IsActiveAndVisible("LobbyUI/Column/Tabs/DailyBonus/Marker"));
    driver.Tap("LobbyUI/Column/Tabs/DailyBonus");
    driver.WaitFrames(3);
    EXPECT_TRUE(driver.IsActiveAndVisible("LobbyUI/Column/Pages/DailyBonus/BonusesCategories/DailyBonus/Marker"))
        << driver.WhyNotVisible("LobbyUI/Column/Pages/DailyBonus/BonusesCategories/DailyBonus/Marker");
}

TEST_F(LobbySceneLandscape, KeepsThePortraitColumnWholeOverABackgroundThatCoversTheWindow) {
    lobby::LobbyUI& ui = Open();
    ExpectEveryReferenceSet(ui);
    UIDriver driver(world, renderer.get());
    auto* column = driver.Find("LobbyUI/Column");
    UIGraph::Shared().Build(world);
    const Rect c = DrawnBounds(column);
    EXPECT_NEAR(c.height, 1080, 1) << "the column is as tall as the window";
    EXPECT_NEAR(c.width, 1080 * 1080 / 1920.f, 1) << "at the phone's proportions";
    EXPECT_NEAR(c.center().x, 1920 / 2.f, 1) << "in the middle";
    for (const char* tab : {"Battle", "Cards", "Shop"}) {
        driver.Tap(std::string("LobbyUI/Column/Tabs/") + tab);
        driver.WaitFrames(3);
        EXPECT_EQ(OutsideTheWindow(column), "") << tab;
        Shot(std::string("landscape-") + tab);
    }
    // The picture covers the whole window at its own proportions.
    const Rect b = DrawnBounds(driver.Find("LobbyUI/Background"));
    EXPECT_LE(b.x, 0);
    EXPECT_LE(b.y, 0);
    EXPECT_GE(b.xMax(), 1920);
    EXPECT_GE(b.yMax(), 1080);
    EXPECT_NEAR(b.width / b.height, 1080 / 1920.f, 0.01f);
}

TEST_F(LobbyScenePhone, TheSettingsOpenFromTheTopBarAndTheLanguageIsKept) {
    Open();
    UIDriver driver(world, renderer.get());
    driver.Tap("LobbyUI/Column/TopPanel/Settings");
    driver.WaitFrames(3);
    ASSERT_TRUE(driver.IsActiveAndVisible("LobbyUI/Dialogs/SettingsModal/Body"))
        << driver.WhyNotVisible("LobbyUI/Dialogs/SettingsModal/Body");
    EXPECT_EQ(driver.ReadText("LobbyUI/Dialogs/SettingsModal/Body/MUSIC/Caption"), "Music");
    // The language from the list (its fifth option), as the player picks it.
    driver.Tap("LobbyUI/Dialogs/SettingsModal/Body/LANGUAGE/Languages");
    driver.WaitFrames(2);
    Shot("phone-settings-languages");
    driver.Tap("LobbyUI/Dialogs/SettingsModal/Body/LANGUAGE/Languages/Dropdown List/Item 4: हिन्दी");
    driver.WaitFrames(3);
    EXPECT_EQ(framework::Localizer::Current(), framework::Languages::HI);
    EXPECT_EQ(P().settings.language, framework::Languages::HI);
    EXPECT_EQ(driver.ReadText("LobbyUI/Dialogs/SettingsModal/Body/MUSIC/Caption"),
              framework::Localizer::Localize("MUSIC"));
    EXPECT_EQ(OutsideTheWindow(driver.Find("LobbyUI/Dialogs/SettingsModal/Body")), "");
    Shot("phone-settings-hindi");
    driver.Tap("LobbyUI/Dialogs/SettingsModal/Body/Back");
    driver.WaitFrames(2);
    EXPECT_FALSE(driver.TryFind("LobbyUI/Dialogs/SettingsModal"));
}

TEST_F(LobbyScenePortrait, APendingLevelUpShowsItsWindowWithTheNewCards) {
    auto& player = P().player;
    int need = 0;
    for (int l = player.Level() + 1; l <= 5; ++l) need += data::PlayerConfig::Instance().data.GetLevelData(l).needExperience;
    player.AddExperience(need - player.Experience());
    ASSERT_EQ(player.Level(), 5);
    Open();
    UIDriver driver(world, renderer.get());
    ASSERT_TRUE(driver.IsActiveAndVisible("LobbyUI/Dialogs/LevelUpModal/Body"))
        << driver.WhyNotVisible("LobbyUI/Dialogs/LevelUpModal/Body");
    EXPECT_EQ(driver.ReadText("LobbyUI/Dialogs/LevelUpModal/Body/Title"), "LEVEL UP\n4 → 5");
    auto* grid = driver.Find("LobbyUI/Dialogs/LevelUpModal/Body/Cards");
    EXPECT_GT(grid->transform()->childCount(), 0);
    EXPECT_EQ(OutsideTheWindow(driver.Find("LobbyUI/Dialogs/LevelUpModal/Body")), "");
    Shot("portrait-levelup");
    driver.Tap("LobbyUI/Dialogs/LevelUpModal/Body/Continue");
    driver.WaitFrames(2);
    EXPECT_FALSE(driver.TryFind("LobbyUI/Dialogs/LevelUpModal"));
}

// The dialogs as a player opens them, by taps, one after another; each comes up over its shade with its body
// whole in the window, and its close button takes it away.
TEST_F(LobbyScenePortrait, EveryDialogOpensByTapsInsideTheWindow) {
    // A chest that unlocks in the first slot, and crystals for a chest from the shop.
    auto& chest = P().chests.Create(data::Chests::Golden);
    auto& slot = P().slotsBoxUnlocking.Items().front();
    slot.InsertChest(chest.Id());
    slot.StartUnlocking();
    P().game.ChangeResource(data::GameResources::Crystals, 100000);
    lobby::LobbyUI& ui = Open();
    UIDriver driver(world, renderer.get());
    const std::string pages = "LobbyUI/Column/Pages/", dialogs = "LobbyUI/Dialogs/";
    auto tab = [&](const char* name) {
        driver.Tap(std::string("LobbyUI/Column/Tabs/") + name);
        driver.WaitFrames(3);
    };
    // Each dialog is closed by its close button after its picture, unless the next one opens from it.
    struct Case {
        const char* dialog;
        std::function<void()> open;
        bool close = true;
        const char* body = "Body";
    };
    const Case cases[] = {
        {"PlayerEditModal", [&] { driver.Tap("LobbyUI/Column/TopPanel/Player"); }, false},
        {"EditNameModal", [&] { driver.Tap(dialogs + "PlayerEditModal/Body/EDIT NAME"); }},
        {"EditIcoModal", [&] { driver.Tap(dialogs + "PlayerEditModal/Body/EDIT ICON"); }},
        {"PlayerStatisticsModal", [&] { driver.Tap(dialogs + "PlayerEditModal/Body/STATISTICS"); }},
        {"UnlockBoxModal",
         [&] {
             driver.Tap(dialogs + "PlayerEditModal/Body/Back");
             driver.WaitFrames(2);
             driver.Tap(pages + "Battle/SlotsBoxUnlocking/Slot_0/Unlocking/Unlock");
         }},
        {"NotEnoughCardsModal",
         [&] {
             tab("Cards");
             driver.Tap(pages + "Cards/Cards/CardInfo/Upgrade");
         }},
        {"ChooseCardModal",
         [&] {
             driver.Tap(pages + "Cards/CardsCategories/BattleDeck");
             driver.WaitFrames(3);
             driver.Tap(pages + "Cards/BattleDeck/Deck/Heroes/CardPlace");
         },
         false},
        // Over the choose-card dialog, from the info button of the shown card's first spell.
        {"SpellInfoAdvancedModal",
         [&] { driver.Tap(dialogs + "ChooseCardModal/Body/CardInfo/Spells/SpellInfoMini/Info"); }},
        {"OfferInfoModal",
         [&] {
             driver.Tap(dialogs + "ChooseCardModal/Body/Back");
             driver.WaitFrames(2);
             tab("Shop");
             ui.PremiumShop().ScrollTo(0);  // the VIP offer ends the list
             driver.WaitFrames(2);
             driver.Tap(pages + "Shop/Scroll/Content/Offer/Info");
         }},
        {"NotEnoughResourcesModal",
         [&] {
             ui.NotEnoughResourcesModal().SetModel(
                 lobby::NotEnoughResourcesModal::Model(data::GameResources::Crystals, 50));
             ui.NotEnoughResourcesModal().Show();
         }},
        {"FormOfConfirmPurchaseModal",
         [&] {
             ui.PremiumShop().ScrollTo(lobby::PremiumShopUI::OffersTypes::Chests);
             driver.WaitFrames(3);
             driver.Tap(pages + "Shop/Scroll/Content/ChestsOffers/Offer/Buy");
         },
         false},
        {"UnboxingVisualizer", [&] { driver.Tap(dialogs + "FormOfConfirmPurchaseModal/Body/Confirm"); }, false,
         "TapZone/Body"},
        {"RewardVisualizer", [&] { driver.Tap(dialogs + "UnboxingVisualizer/TapZone/Body"); }, false, "TapZone/Body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        c.open();
        const std::string dialog = dialogs + c.dialog, body = dialog + "/" + c.body;
        ASSERT_TRUE(driver.WaitForVisible(body, 2)) << driver.WhyNotVisible(body);
        driver.WaitSeconds(1.5);
        EXPECT_EQ(OutsideTheWindow(driver.Find(body)), "");
        Shot(std::string("dialog-") + c.dialog);
        if (!c.close) continue;
        driver.Tap(body + "/Back");
        driver.WaitFrames(2);
        EXPECT_FALSE(driver.TryFind(dialog));
    }
    // The reveal closes by a tap.
    driver.Tap(dialogs + "RewardVisualizer/TapZone/Body");
    driver.WaitFrames(3);
    EXPECT_FALSE(driver.TryFind(dialogs + "RewardVisualizer"));
}

TEST_F(LobbyScenePortrait, TheChestScreensShowWholeInEveryLookOfTheSlots) { TourTheChestScreens("portrait"); }
TEST_F(LobbySceneLandscape, TheChestScreensShowWholeInEveryLookOfTheSlots) { TourTheChestScreens("landscape"); }

TEST_F(LobbyScenePortrait, TheCardScreensShowWholeAndATapOnACardSelectsItsTile) {
    TourTheCardScreens("portrait");
}
TEST_F(LobbySceneLandscape, TheCardScreensShowWholeAndATapOnACardSelectsItsTile) {
    TourTheCardScreens("landscape");
}

// The season ladder and the cross-promotion overlay over the lobby, at both window shapes.
template <int W, int H>
class SeasonsAndOverlayAt : public LobbySceneAt<W, H> {
protected:
    void SetUp() override {
        LobbySceneAt<W, H>::SetUp();
        scenes::CustomMediationsTemplate::Register();
    }

    // A season at 180 points of stages needing 100, 150, 200 and more: the ladder lists the last stage at the
    // top, scrolls to stage 1, offers stage 0's two rewards (the VIP one also without VIP) and nothing else;
    // a tap on stage 0's Base take grants it and leaves the tick there. The ladder stays whole.
    void TourTheLadder(const std::string& shape) {
        progress::EnrollToProgress(this->P(), framework::EnumValue::Of(data::SeasonPoints::Points), 180);
        lobby::LobbyUI& ui = this->Open();
        UIDriver driver(this->world, this->renderer.get());
        const std::string ladder = "LobbyUI/Column/Pages/Seasons/Ladder/View/Content/";
        driver.Tap("LobbyUI/Column/Tabs/Seasons");
        driver.WaitSeconds(2);  // the bars ease to their shares
        std::vector<std::string> names;
        for (auto* stage : ui.Seasons().Stages()) names.push_back(stage->gameObject()->name());
        const auto stages = data::SeasonsConfig::Instance().GetSeasonDataById(0)->Stages().size();
        ASSERT_EQ(names.size(), stages);
        EXPECT_EQ(names.front(), "Stage_" + std::to_string(stages - 1));
        EXPECT_EQ(names.back(), "Stage_0");
        EXPECT_EQ(driver.ReadText("LobbyUI/Column/Pages/Seasons/Head/Caption"), "Season of Embers");
        struct Case {
            int stage;
            const char* place;
            bool take, taken;
        } cases[] = {{0, "Base", true, false}, {0, "VIP", true, false}, {1, "Base", false, false},
                     {1, "VIP", false, false}, {2, "Base", false, false}};
        for (const Case& c : cases) {
            const std::string place = ladder + "Stage_" + std::to_string(c.stage) + "/" + c.place;
            SCOPED_TRACE(place);
            EXPECT_EQ(driver.TryFind(place + "/Take") != nullptr, c.take);
            EXPECT_EQ(driver.TryFind(place + "/Taked") != nullptr, c.taken);
        }
        EXPECT_TRUE(driver.IsActiveAndVisible(ladder + "Stage_1/Base")) << driver.WhyNotVisible(ladder + "Stage_1/Base");
        EXPECT_FALSE(driver.IsActiveAndVisible(ladder + "Stage_" + std::to_string(stages - 1) + "/Base"))
            << "the ladder's top is scrolled out of view";
        EXPECT_EQ(this->OutsideTheWindow(driver.Find("LobbyUI/Column")), "");
        EXPECT_EQ(this->TextsCut(driver.Find("LobbyUI/Column")), "");
        this->Shot(shape + "-seasons");

        driver.Tap(ladder + "Stage_0/Base/Take");
        driver.WaitFrames(3);
        EXPECT_TRUE(this->P().GetById(0)->stages.At(0).basePlace.isTakedReward);
        EXPECT_FALSE(driver.TryFind(ladder + "Stage_0/Base/Take"));
        EXPECT_TRUE(driver.TryFind(ladder + "Stage_0/Base/Taked"));
        EXPECT_TRUE(driver.TryFind(ladder + "Stage_0/VIP/Take")) << "the VIP place of the stage is unaffected";
    }

    // The overlay the battle shows after every 15th win, over the lobby: the view of the window's shape,
    // whole, with its countdown over the close button; a picture of each app.
    void ShowTheOverlay(const std::string& shape, bool landscape) {
        this->Open();
        UIDriver driver(this->world, this->renderer.get());
        battle::BattleServices::showRandomMediation();
        namespace om = app::OwnMediations;
        om::OwnMediationCore* overlay = om::OwnMediationCore::Instance();
        ASSERT_TRUE(overlay->IsShowed());
        const std::string view = landscape ? "CustomMediations/Horizontal" : "CustomMediations/Vertical";
        EXPECT_TRUE(driver.TryFind(view));
        EXPECT_FALSE(driver.TryFind(landscape ? "CustomMediations/Vertical" : "CustomMediations/Horizontal"));
        for (om::Mediations app : {om::Mediations::Lumbrook, om::Mediations::Tarvelo}) {
            const std::string name = Enum<om::Mediations>::Name(app);
            SCOPED_TRACE(name);
            overlay->ShowMediation(app);
            driver.WaitSeconds(1.5);
            EXPECT_EQ(driver.ReadText(view + "/Body/Details/Title"), name);
            EXPECT_TRUE(driver.IsActiveAndVisible(view + "/Body/TimerToClose"));
            EXPECT_EQ(this->OutsideTheWindow(driver.Find("CustomMediations")), "");
            EXPECT_EQ(this->TextsCut(driver.Find("CustomMediations")), "");
            this->Shot(shape + "-overlay-" + name);
        }
    }
};
using SeasonsAndOverlayPortrait = SeasonsAndOverlayAt<1080, 1920>;
using SeasonsAndOverlayLandscape = SeasonsAndOverlayAt<1920, 1080>;

TEST_F(SeasonsAndOverlayPortrait, TheLadderShowsWholeScrolledToTheStageBeingFilledAndATakeLeavesATick) {
    TourTheLadder("portrait");
}
TEST_F(SeasonsAndOverlayLandscape, TheLadderShowsWholeScrolledToTheStageBeingFilledAndATakeLeavesATick) {
    TourTheLadder("landscape");
}
TEST_F(SeasonsAndOverlayPortrait, TheOverlayShowsItsPortraitViewWhole) { ShowTheOverlay("portrait", false); }
TEST_F(SeasonsAndOverlayLandscape, TheOverlayShowsItsLandscapeViewWhole) { ShowTheOverlay("landscape", true); }

}  // namespace
