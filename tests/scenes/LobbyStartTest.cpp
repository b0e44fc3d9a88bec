// The lobby as a player meets it: its start, its tabs, the top bar, the settings kept over a restart, the
// level-up window and the battle button, driven by taps on the built scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "engine/core/Enum.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "lobby/cards/CardInventoryWrapper.h"
#include "lobby/cards/CardsInventoryUI.h"
#include "lobby/chests/ChestsController.h"
#include "lobby/frame/ItemResource.h"
#include "lobby/frame/TopPanelUI.h"
#include "lobby/modals/LevelUpModal.h"
#include "lobby/modals/SettingsModal.h"
#include "lobby/shop/PremiumShopUI.h"
#include "tests/scenes/LobbyFixture.h"

namespace scenetest {
namespace {

using data::GameResources;
using Main = lobby::MainCategoriesController::Categories;
using CardsTab = lobby::CardsCategoriesController::Categories;
using Bonuses = lobby::BonusesCategoriesController::Categories;
using Kinds = lobby::CardsTypesCategoriesController::Categories;

// Runs the built lobby from saved progress through taps to what the widgets show, checking that
// screen, progress and services agree. A test first writes the progress it needs through P(),
// because the scene takes it up as it starts. Open leaves the start itself to the next frame, so a
// test can still subscribe or start a lesson before it; OpenAndStart is for tests that need the
// lobby already started. From there taps, frames and simulated seconds drive the scene, and the
// results are read back from the tab controllers, modals, sound and log.
class LobbyStart : public LobbyFixture {
protected:
    static bool MarkerShown(Main tab) {
        return MainTabs().CategoriesButtons().Item(tab)->Button()->Marker()->IsShowed();
    }
    // Reads the label's text rather than the amount in the progress, so a comparison with the
    // progress proves that the bar was refreshed.
    static std::string Shown(GameResources resource) {
        return UI().TopPanel().Resource(resource)->ValueText()->text();
    }

    // Holds the subscriptions for the whole test; a scoped one left as a temporary would end with
    // its own statement, before the event is raised.
    std::vector<engine::ScopedSubscription> subscriptions;
};

// Both events are written into one list, so a single comparison checks their order as well as the
// state at the moment they are raised. The expected "tab Battle" has no "chest flying" behind it:
// the tab is chosen before the chest takes off, while the start event comes after.
TEST_F(LobbyStart, AFreshSaveOpensOnBattleAndStartsInOrder) {
    P().chests.Create().type = data::Chests::Silver;  // waits for a slot
    Open();
    std::vector<std::string> steps;
    // Subscribed between Open and the first frame; after that frame both events would already have
    // been missed.
    subscriptions.emplace_back(MainTabs().OnChanged().Subscribe([&](Main tab) {
        steps.push_back("tab " + engine::Enum<Main>::Name(tab) +
                        (lobby::ChestsController::IsMovingChestToSlot() ? ", chest flying" : ""));
    }));
    // A suffix is added only when its condition holds during the callback, so a missing or an
    // unexpected state changes the string and fails the comparison below.
    subscriptions.emplace_back(Hub().OnStarted().Subscribe([&] {
        const auto& music = framework::SoundManager::Instance()->MusicSystem();
        steps.push_back("started: load " + std::to_string(battle::Logger::ScenesLoads().at(battle::Scenes::Lobby)) +
                        (lobby::ChestsController::IsMovingChestToSlot() ? ", chest flying" : "") +
                        (music.IsFading() ? ", music fading in" : "") +
                        (MarkerShown(Main::DailyBonus) ? ", bonus marked" : "") +
                        (UI().OfferInfoModal().IsShowed() ? ", pop-up" : ""));
    }));
    RunFrames(1);
    // No pop-up: a new player has lessons still to take.
    EXPECT_EQ(steps, (std::vector<std::string>{"tab Battle",
                                               "started: load 1, chest flying, music fading in, bonus marked"}));
    EXPECT_EQ(MainTabs().Current(), Main::Battle);

    // The latest play is taken to be the music, so any sound started after it in this frame would
    // fail the clip check.
    const auto music = audio->VoiceState(audio->Plays().back().voice);
    EXPECT_EQ(music.clip, MusicName(framework::Musics::Lobby));
    EXPECT_TRUE(music.loop);
    // Together with the frame already run this stays just short of the 1.2 s fade; the further 0.2
    // s goes past it, at a little over 1.3 s.
    RunSeconds(1.1);
    EXPECT_TRUE(framework::SoundManager::Instance()->MusicSystem().IsFading()) << "the fade lasts 1.2 s";
    RunSeconds(0.2);
    EXPECT_FALSE(framework::SoundManager::Instance()->MusicSystem().IsFading());
    EXPECT_FLOAT_EQ(framework::SoundManager::Instance()->MusicSystem().VolumeMultiplier(), 1.f);
    RunSeconds(2);
    // Counted again after more than three seconds, so a late repeat of either event would show up
    // as a third step.
    EXPECT_EQ(steps.size(), 2u) << "onStarted is raised once";
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(LobbyStart, AMainTabIsRefusedWhileAChestFliesAndAcceptedWhenItLands) {
    P().chests.Create().type = data::Chests::Silver;
    OpenAndStart();
    ASSERT_TRUE(lobby::ChestsController::IsMovingChestToSlot());
    TapMainTab(Main::Shop);
    EXPECT_EQ(MainTabs().Current(), Main::Battle) << "refused during the flight";
    EXPECT_FALSE(UI().PremiumShop().IsShowed());
    int frames = 2;  // the start's and the tap's
    // The limit of 300 frames ends the loop if the chest never lands; the time check below then
    // fails instead of the test hanging.
    while (lobby::ChestsController::IsMovingChestToSlot() && frames < 300) {
        RunFrames(1);
        ++frames;
    }
    // Landing is noticed only at the end of a frame, hence a tolerance of one frame, with 1e-9
    // added for floating-point rounding.
    EXPECT_NEAR(frames * FRAME_SECONDS, 2.0, FRAME_SECONDS + 1e-9) << "the chest lands 2 s after the start";
    TapMainTab(Main::Shop);
    EXPECT_EQ(MainTabs().Current(), Main::Shop);
    EXPECT_TRUE(UI().PremiumShop().IsShowed());
}

// Leaving the lobby must end the flight without placing the chest, and must not leave the tabs
// refused. The second opening therefore checks both the repeated flight and a tab tap after the
// landing.
TEST_F(LobbyStart, ALobbyLeftMidFlightLeavesTheNextOneItsTabsAndTheChestForItsOwnFlight) {
    const int chest = P().chests.Create(data::Chests::Silver).Id();
    OpenAndStart();
    RunSeconds(1);
    ASSERT_TRUE(lobby::ChestsController::IsMovingChestToSlot());
    // One second into a two-second flight, so the scene goes away with the chest about halfway.
    world.LoadSceneNow(NO_SCENE);  // into a battle, say, with the chest still in the air
    EXPECT_FALSE(lobby::ChestsController::IsMovingChestToSlot());
    EXPECT_FALSE(P().slotsBoxUnlocking.IsExistChestInSlots(chest)) << "the chest stays unplaced";

    OpenAndStart();
    EXPECT_EQ(MainTabs().Current(), Main::Battle);
    EXPECT_TRUE(UI().SlotsBoxUnlocking().gameObject()->activeInHierarchy()) << "the Battle page is there";
    ASSERT_TRUE(lobby::ChestsController::IsMovingChestToSlot()) << "the chest flies again";
    RunSeconds(2.1);
    EXPECT_FALSE(lobby::ChestsController::IsMovingChestToSlot());
    // The id taken at creation shows that the same chest reached the first slot, not merely that
    // the slot is filled.
    EXPECT_EQ(P().slotsBoxUnlocking.Items().front().containtsChestId, chest);
    TapMainTab(Main::Shop);
    EXPECT_EQ(MainTabs().Current(), Main::Shop);
}

TEST_F(LobbyStart, EveryTabOpensItsPageAndCardsLandsOnTheHeroes) {
    OpenAndStart();
    TapMainTab(Main::Cards);
    EXPECT_EQ(MainTabs().Current(), Main::Cards);
    EXPECT_EQ(UI().CardsCategoriesController().Current(), CardsTab::Cards);
    EXPECT_EQ(UI().CardsTypesCategoriesController().Current(), Kinds::Heroes);
    EXPECT_TRUE(UI().CardsTypesCategoriesController().Panel()->IsShowed());
    const auto tiles = UI().CardsInventory().Items();
    ASSERT_FALSE(tiles.empty());
    EXPECT_EQ(tiles.front()->ViewSelectedStates().Current(),
              lobby::CardInventoryWrapperSelectedStates::SelectedStates::Selected);
    ASSERT_NE(UI().CardInfo().Model(), nullptr);
    // The info panel must describe the tile that is marked selected; instance ids are compared, so
    // another card with the same look would not pass.
    EXPECT_EQ(UI().CardInfo().Model()->CardModel()->InstanceId(), tiles.front()->CardModel()->InstanceId());

    Tap(UI().CardsCategoriesController().CategoriesButtons().Item(CardsTab::BattleDeck).Get());
    EXPECT_EQ(UI().CardsCategoriesController().Current(), CardsTab::BattleDeck);
    EXPECT_FALSE(UI().CardsTypesCategoriesController().Panel()->IsShowed()) << "the kind strip is the inventory's";
    EXPECT_TRUE(UI().BattleDeckAll().IsShowed());

    // Battle comes last because the battle button is checked right after the loop, on the page the
    // loop ends on.
    for (Main tab : {Main::Seasons, Main::Shop, Main::DailyBonus, Main::Battle}) {
        TapMainTab(tab);
        EXPECT_EQ(MainTabs().Current(), tab);
    }
    EXPECT_TRUE(UI().ButtonBattle().gameObject()->activeInHierarchy());
    TapMainTab(Main::DailyBonus);
    EXPECT_EQ(UI().BonusesCategoriesController().Current(), Bonuses::DailyBonus);
    EXPECT_TRUE(UI().DailyBonus().IsShowed());
    Tap(UI().BonusesCategoriesController().CategoriesButtons().Item(Bonuses::DailyMissions).Get());
    EXPECT_TRUE(UI().DailyMissions().IsShowed());
    EXPECT_FALSE(UI().DailyBonus().IsShowed());
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(LobbyStart, TheTopBarShowsCoinsAndVipInTheFrameOfTheChange) {
    OpenAndStart();
    std::string shownWhenHeard;
    // The label is read inside the notification, not after the call, so the top bar must have been
    // updated before this later subscriber is told.
    subscriptions.emplace_back(P().game.OnChangeResources().Subscribe([&](GameResources) {
        shownWhenHeard = Shown(GameResources::Coins);
    }));
    const int coins = P().game.ChangeResource(GameResources::Coins, 250);
    EXPECT_EQ(shownWhenHeard, std::to_string(coins));

    EXPECT_FALSE(UI().TopPanel().VipPanel()->IsShowed());
    P().game.ActiveVIP();
    // No frame is run after the VIP change, so the panel has to appear within the call itself.
    EXPECT_TRUE(UI().TopPanel().VipPanel()->IsShowed());
}

TEST_F(LobbyStart, TheEnergyPlusOpensTheShopsResourcePacks) {
    OpenAndStart();
    RunSeconds(2.1);  // no chest flies on a fresh save, but let the start settle
    Tap(UI().TopPanel().Resource(GameResources::Energy)->Button());
    EXPECT_EQ(MainTabs().Current(), Main::Shop);
    RunFrames(2);  // the shop scrolls to a section a frame after it is asked
    const float atResources = UI().PremiumShop().VerticalNormalizedPosition();
    TapMainTab(Main::Battle);
    Tap(UI().TopPanel().Resource(GameResources::Coins)->Button());
    RunFrames(2);
    EXPECT_EQ(MainTabs().Current(), Main::Shop);
    // The second visit starts from the Battle tab and another resource, so equal positions mean
    // that both buttons lead to the same section.
    EXPECT_FLOAT_EQ(UI().PremiumShop().VerticalNormalizedPosition(), atResources) << "every + leads to the packs";
    // Equality alone would also hold if neither tap scrolled; 1 is the top of the list, so a
    // smaller value proves that the shop moved.
    EXPECT_LT(atResources, 1.f) << "below the top of the list";
}

TEST_F(LobbyStart, MusicVolumeAndLanguageAreKeptOverARestart) {
    OpenAndStart();
    Tap(UI().TopPanel().SettingsButton());
    ASSERT_TRUE(UI().SettingsModal().IsShowed());
    UI().SettingsModal().MusicsSlider()->SetValue(0.3f);
    // The index counts from zero, so 3 is the fourth entry. Setting it must change both the
    // running localizer and the saved settings at once.
    UI().SettingsModal().LanguagesDropdown()->SetValue(3);  // the fourth language: Deutsch
    EXPECT_EQ(framework::Localizer::Current(), framework::Languages::DE);
    EXPECT_EQ(P().settings.language, framework::Languages::DE);

    Restart();
    OpenAndStart();
    // After the restart the values are checked in the saved settings, in the running services and
    // in the window's controls, since any of these could miss the load.
    EXPECT_FLOAT_EQ(P().settings.musicsVolume, 0.3f);
    EXPECT_FLOAT_EQ(framework::SoundManager::Instance()->MusicSystem().Volume(), 0.3f);
    EXPECT_EQ(framework::Localizer::Current(), framework::Languages::DE);
    Tap(UI().TopPanel().SettingsButton());
    EXPECT_FLOAT_EQ(UI().SettingsModal().MusicsSlider()->value(), 0.3f);
    EXPECT_EQ(UI().SettingsModal().LanguagesDropdown()->value(), 3);
}

// The pending flag is cleared only when the window is really shown: a lesson holds the window back
// and leaves the flag set, so the next opening still shows it.
TEST_F(LobbyStart, TheLevelUpWindowShowsOnceAndOnlyWithoutALesson) {
    P().player.level = 5;
    P().player.isNeedShowLevelUp = true;
    Open();
    // Started before the first frame, because that frame is where the lobby decides about the
    // window.
    engine::FindObjectOfType<lobby::LobbySceneTutorial>()->StartLesson();
    RunFrames(1);
    EXPECT_FALSE(UI().LevelUpModal().IsShowed()) << "a lesson starts: no window";
    EXPECT_TRUE(P().player.isNeedShowLevelUp);

    world.LoadSceneNow(scenes::LobbyScene::SCENE);
    RunFrames(1);
    ASSERT_TRUE(UI().LevelUpModal().IsShowed());
    EXPECT_FALSE(P().player.isNeedShowLevelUp);
    // The text is derived from the new level: 5 in the progress reads as "4 → 5" once the markup
    // is stripped.
    EXPECT_EQ(engine::RichText::Strip(UI().LevelUpModal().LevelUpText()->text()), "LEVEL UP\n4 → 5");
    Tap(UI().LevelUpModal().ContinueButton());
    EXPECT_FALSE(UI().LevelUpModal().IsShowed());

    world.LoadSceneNow(scenes::LobbyScene::SCENE);
    RunFrames(1);
    EXPECT_FALSE(UI().LevelUpModal().IsShowed()) << "shown once";
}

TEST_F(LobbyStart, TheBattleButtonPlaysItsSoundAndAsksForTheOpponentSearch) {
    OpenAndStart();
    // Drops the plays of the lobby's start, so the exact comparison below sees only what the tap
    // caused.
    audio->Clear();
    Tap(&UI().ButtonBattle());
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{SFXName(framework::SFXs::Open_2)});
    // The whole list is compared, so a second request from the same tap would fail as well.
    EXPECT_EQ(loadedScenes, std::vector<std::string>{"FindingOpponent"});
}

}  // namespace
}  // namespace scenetest
