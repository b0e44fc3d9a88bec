// The lobby's top bar: the saved amounts in the counters (in the very raise of a change, when the lobby
// redraws it there), the VIP badge and the player block's look following VIP on and off until the bar is
// destroyed, and the presses it announces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/offers/VipHandler.h"
#include "engine/core/World.h"
#include "tests/lobby/frame/FrameFixture.h"

namespace lobbytest {
namespace {

using data::GameResources;

// Drives a complete bar bound to the saved player. Resource amounts appear when UpdateVisual is
// called, while the VIP badge and look also change by themselves when VIP starts or ends.
class TopPanel : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        top = MakeTopPanel();
        top->Init(P().player);
    }
    void TearDown() override {
        // Some tests start the VIP handler, which is static and outlives them, so it is stopped
        // before the base fixture takes the world down.
        economy::VipHandler::Stop();
        FrameFixture::TearDown();
    }
    // VIP ends three seconds from now.
    void VipEndingSoon() {
        // Only fills in the saved fields; a test must still call ActiveVIP for the bar to hear of
        // it. The end is measured on the server clock.
        P().game.isActiveVip = true;
        P().game.dateTimeEndVip = framework::Add(serverClock->Now(), framework::TimeSpan::FromSeconds(3));
    }
    // A look counts only when body, background and fill all have its colours. A switch that misses
    // one image gives "mixed" and fails either comparison.
    std::string Look() const {
        if (levelBody->color() == VIP_BODY && levelBG->color() == VIP_BG && barFill->color() == VIP_FILL)
            return "VIP";
        if (levelBody->color() == BASE_BODY && levelBG->color() == BASE_BG && barFill->color() == BASE_FILL)
            return "Base";
        return "mixed";
    }

    lobby::TopPanelUI* top = nullptr;
};

TEST_F(TopPanel, EachCounterShowsItsSavedAmountInTheRaiseOfTheChange) {
    P().game.SetResource(GameResources::Energy, 7);
    P().game.SetResource(GameResources::Crystals, 30);
    top->UpdateVisual();
    EXPECT_EQ(values[GameResources::Energy]->text(), "7");
    EXPECT_EQ(values[GameResources::Coins]->text(), "0");
    EXPECT_EQ(values[GameResources::Crystals]->text(), "30");

    // The lobby redraws the bar when a resource changes: the new amount is there as the change is heard.
    std::vector<std::string> seen;
    // Redraws and reads inside the callback, so a change raised before the amount is stored would
    // be caught: 0 + 250 gives "250", then 250 - 40 gives "210".
    engine::ScopedSubscription lobby(P().game.OnChangeResources().Subscribe([&](GameResources) {
        top->UpdateVisual();
        seen.push_back(values[GameResources::Coins]->text());
    }));
    P().game.ChangeResource(GameResources::Coins, 250);
    P().game.ChangeResource(GameResources::Coins, -40);
    EXPECT_EQ(seen, (std::vector<std::string>{"250", "210"}));
}

TEST_F(TopPanel, VipOnAndOffShowsAndHidesTheBadgeAndSwitchesThePlayerLook) {
    top->UpdateVisual();
    EXPECT_FALSE(vip->IsShowed());
    EXPECT_EQ(Look(), "Base");

    VipEndingSoon();
    P().game.ActiveVIP();
    EXPECT_TRUE(vip->IsShowed());
    EXPECT_EQ(Look(), "VIP");

    // The handler is what ends VIP. With three seconds left, VIP still lasts after the first
    // second, and after three more, four in all, it is over.
    economy::VipHandler::Run();
    RunSeconds(1);
    EXPECT_TRUE(vip->IsShowed()) << "VIP still lasts";
    RunSeconds(3);
    EXPECT_FALSE(P().game.isActiveVip);
    EXPECT_FALSE(vip->IsShowed());
    EXPECT_EQ(Look(), "Base");
}

TEST_F(TopPanel, ADestroyedBarHearsVipNoMore) {
    // Taken while the bar still exists: the 1 subtracted is the bar's own subscription, leaving
    // the count that must remain once it is gone.
    const std::size_t othersOnDisabled = economy::VipHandler::OnDisabledVIP().Count() - 1;
    engine::Destroy(top->gameObject());
    // Destruction is not immediate, so a frame passes before the listeners are counted.
    RunFrames(1);
    EXPECT_EQ(P().game.OnActiveVIP().Count(), 0u);
    EXPECT_EQ(economy::VipHandler::OnDisabledVIP().Count(), othersOnDisabled);

    // Runs VIP through its start and end once more without the bar; a callback left behind would
    // reach a destroyed object.
    VipEndingSoon();
    P().game.ActiveVIP();
    economy::VipHandler::Run();
    RunSeconds(4);
    EXPECT_FALSE(P().game.isActiveVip);
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(TopPanel, ThePressesAreAnnouncedWithWhatTheyConcern) {
    std::vector<std::string> heard;
    engine::ScopedSubscription add(top->OnClickAdd().Subscribe(
        [&](GameResources r) { heard.push_back("add " + engine::Enum<GameResources>::Name(r)); }));
    engine::ScopedSubscription settings(
        top->OnClickSettings().Subscribe([&] { heard.push_back("settings"); }));
    engine::ScopedSubscription player(top->OnClickPlayer().Subscribe([&](const progress::IPlayerData& p) {
        // The address check proves that the saved player itself is passed on, not a copy. Its
        // login is set just before the press, so the current name is expected.
        heard.push_back("player " + p.Login() + (&p == &P().player ? " (the saved one)" : ""));
    }));

    adds[GameResources::Crystals]->Press();
    adds[GameResources::Energy]->Press();
    adds[GameResources::Coins]->Press();
    btnSettings->Press();
    P().player.SetLogin("Rowan");
    btnPlayer->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"add Crystals", "add Energy", "add Coins", "settings",
                                               "player Rowan (the saved one)"}));
}

TEST_F(TopPanel, ABarWithoutACounterForEveryResourceFailsAtInit) {
    engine::World::BuildScope scope;
    auto* other = Ui<lobby::TopPanelUI>("OtherTopPanel");
    // Only Coins gets a counter; Energy and Crystals have none, and Init must throw for that.
    auto* coins = Ui<lobby::ItemResource>("Coins", other->gameObject());
    coins->SetValueText(Ui<engine::Text>("Value", coins->gameObject()));
    other->AddResource(GameResources::Coins, coins);
    // MakePlayerUI points the fixture's text, bar and image members at this second block, so after
    // this line Look would no longer read the first bar.
    other->SetPlayerUI(MakePlayerUI(other->gameObject()));
    other->SetPlayerButton(Ui<engine::Button>("Player", other->gameObject()));
    other->SetSettingsButton(Ui<engine::Button>("Settings", other->gameObject()));
    EXPECT_THROW(other->Init(P().player), std::out_of_range);
}

}  // namespace
}  // namespace lobbytest
