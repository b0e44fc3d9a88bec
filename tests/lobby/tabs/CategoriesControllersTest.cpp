// The lobby's tab sets: a click only announces itself, a switch runs its five steps in order (the panel
// shown before anyone hears of it, Current changed only after onChanging), every switch runs them again,
// and a tab without its button fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"
#include "lobby/tabs/BonusesCategoriesController.h"
#include "lobby/tabs/CardsCategoriesController.h"
#include "lobby/tabs/CardsTypesCategoriesController.h"
#include "lobby/tabs/MainCategoriesController.h"

namespace lobbytest {
namespace {

using engine::GameObject;
using engine::RectTransform;

// A tab button that remembers its look.
class TabButton : public framework::AbstractCategoryButton {
public:
    void SetSelectedState(bool selected) override { isSelected = selected; }
    bool isSelected = false;
};

// One set of tabs as the scene builder wires it: a CustomButton over a toolkit button per tab and, for the
// sets that have them, a panel per tab.
template <class TController>
class TabSet {
public:
    using Categories = typename TController::Categories;

    explicit TabSet(std::vector<Categories> withoutButton = {}) {
        engine::World::BuildScope scope;
        for (Categories c : engine::Enum<Categories>::Values()) {
            const std::string name = engine::Enum<Categories>::Name(c);
            if constexpr (requires { controller.AddCategoryPanel(c, nullptr); }) {
                panels[c] =
                    GameObject::CreateWith<RectTransform>(name + " page")->AddComponent<framework::Panel>();
                controller.AddCategoryPanel(c, panels[c]);
            }
            if (std::find(withoutButton.begin(), withoutButton.end(), c) != withoutButton.end()) continue;
            auto* go = GameObject::CreateWith<RectTransform>(name);
            buttons[c] = go->AddComponent<engine::Button>();
            auto* custom = go->AddComponent<framework::CustomButton>();
            custom->SetButton(buttons[c]);
            tabs[c] = go->AddComponent<TabButton>();
            tabs[c]->SetButton(custom);
            controller.AddCategoryButton(c, tabs[c]);
        }
    }

    // The tabs whose button shows the selected look, and the tabs whose panel is shown.
    std::string Selected() const {
        std::string out;
        for (const auto& [c, tab] : tabs)
            if (tab->isSelected) out += (out.empty() ? "" : ",") + engine::Enum<Categories>::Name(c);
        return out;
    }
    std::string Shown() const {
        std::string out;
        for (const auto& [c, panel] : panels)
            if (panel->IsShowed()) out += (out.empty() ? "" : ",") + engine::Enum<Categories>::Name(c);
        return out;
    }
    static std::string Name(Categories c) { return engine::Enum<Categories>::Name(c); }

    // Writes every event of the set with what the set looks like at that moment.
    void Hear(std::vector<std::string>& transcript) {
        auto look = [this](const char* event, Categories c) {
            return std::string(event) + " " + Name(c) + ": current " + Name(controller.Current()) +
                   ", shown [" + Shown() + "], selected [" + Selected() + "]";
        };
        subscriptions.emplace_back(controller.OnClick().Subscribe(
            [&transcript, look](Categories c) { transcript.push_back(look("click", c)); }));
        subscriptions.emplace_back(controller.OnChanging().Subscribe(
            [&transcript, look](Categories c) { transcript.push_back(look("changing", c)); }));
        subscriptions.emplace_back(controller.OnChanged().Subscribe(
            [&transcript, look](Categories c) { transcript.push_back(look("changed", c)); }));
    }

    TController controller;
    std::map<Categories, engine::Button*> buttons;
    std::map<Categories, TabButton*> tabs;
    std::map<Categories, framework::Panel*> panels;
    std::vector<engine::ScopedSubscription> subscriptions;
};

class Tabs : public ::testing::Test {
protected:
    engine::LogCapture log;
    engine::World world{std::make_unique<engine::ManualClock>(0.02)};
    std::vector<std::string> transcript;
};

using Main = lobby::MainCategories;

TEST_F(Tabs, ASwitchShowsThePanelFirstAndChangesCurrentOnlyAfterOnChanging) {
    TabSet<lobby::MainCategoriesController> set;
    set.controller.Init();
    EXPECT_EQ(set.controller.Current(), Main::Seasons) << "the zero value before the first switch";
    set.controller.SwitchTo(Main::Battle);
    set.Hear(transcript);

    set.controller.SwitchTo(Main::Shop);
    EXPECT_EQ(transcript, (std::vector<std::string>{
                              "changing Shop: current Battle, shown [Shop], selected [Battle]",
                              "changed Shop: current Shop, shown [Shop], selected [Shop]",
                          }));
}

TEST_F(Tabs, AClickOrASimulatedClickOnlyAnnouncesTheTab) {
    TabSet<lobby::MainCategoriesController> set;
    set.controller.Init();
    set.controller.SwitchTo(Main::Battle);
    set.Hear(transcript);

    set.buttons[Main::Shop]->Press();
    set.controller.SimulateClick(Main::Seasons);
    EXPECT_EQ(transcript, (std::vector<std::string>{
                              "click Shop: current Battle, shown [Battle], selected [Battle]",
                              "click Seasons: current Battle, shown [Battle], selected [Battle]",
                          }));

    // The owner that switches on a click (the lobby hub) gets the tab.
    transcript.clear();
    engine::ScopedSubscription owner(
        set.controller.OnClick().Subscribe([&](Main c) { set.controller.SwitchTo(c); }));
    set.buttons[Main::Cards]->Press();
    EXPECT_EQ(set.controller.Current(), Main::Cards);
    EXPECT_EQ(transcript.back(), "changed Cards: current Cards, shown [Cards], selected [Cards]");
}

TEST_F(Tabs, ASwitchToTheTabShownRunsEveryStepAgain) {
    TabSet<lobby::BonusesCategoriesController> set;
    set.controller.SwitchTo(lobby::BonusesCategories::DailyMissions);
    set.Hear(transcript);
    set.controller.SwitchTo(lobby::BonusesCategories::DailyMissions);
    EXPECT_EQ(
        transcript,
        (std::vector<std::string>{
            "changing DailyMissions: current DailyMissions, shown [DailyMissions], selected [DailyMissions]",
            "changed DailyMissions: current DailyMissions, shown [DailyMissions], selected [DailyMissions]",
        }));
}

// After a switch to any tab of any set exactly that tab's button is selected and, where tabs have panels,
// only its panel is shown; the card-kind filter shows no panel and leaves its strip alone.
template <class TController>
class EveryTabSet : public Tabs {};
using Sets = ::testing::Types<lobby::MainCategoriesController, lobby::CardsCategoriesController,
                              lobby::BonusesCategoriesController, lobby::CardsTypesCategoriesController>;
TYPED_TEST_SUITE(EveryTabSet, Sets);

TYPED_TEST(EveryTabSet, ASwitchLeavesExactlyItsTabSelected) {
    TabSet<TypeParam> set;
    framework::Panel* strip = nullptr;
    if constexpr (requires { set.controller.SetPanel(nullptr); }) {
        strip = GameObject::CreateWith<RectTransform>("Strip")->AddComponent<framework::Panel>();
        strip->Show();
        set.controller.SetPanel(strip);
        EXPECT_EQ(set.controller.Panel(), strip);
    }
    set.controller.Init();
    auto values = engine::Enum<typename TypeParam::Categories>::Values();
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        set.controller.SwitchTo(*it);
        const std::string name = set.Name(*it);
        EXPECT_EQ(set.controller.Current(), *it);
        EXPECT_EQ(set.Selected(), name);
        EXPECT_EQ(set.Shown(), set.panels.empty() ? "" : name);
    }
    if (strip) {
        EXPECT_TRUE(strip->IsShowed());
    }
}

TEST_F(Tabs, ATabWithoutItsButtonFailsAndASwitchToItChangesNothing) {
    TabSet<lobby::MainCategoriesController> set({Main::Shop});
    try {
        set.controller.Init();
        ADD_FAILURE() << "Init went through without the Shop button";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'Shop'"), std::string::npos) << e.what();
    }
    set.controller.SwitchTo(Main::Battle);
    set.Hear(transcript);
    EXPECT_THROW(set.controller.SwitchTo(Main::Shop), std::out_of_range);
    EXPECT_TRUE(transcript.empty());
    EXPECT_EQ(set.controller.Current(), Main::Battle);
    EXPECT_EQ(set.Shown(), "Battle");
    EXPECT_EQ(set.Selected(), "Battle");
}

}  // namespace
}  // namespace lobbytest
