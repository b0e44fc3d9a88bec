// Buttons, category buttons and colour managers.
#include <gtest/gtest.h>

#include "framework/ui/CategoryButton.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/ImageColorManager.h"
#include "framework/ui/Panel.h"
#include "framework/ui/StateCategoryButton.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit {
using namespace framework;
using States = CustomButton::States;

// The helper stores the inner Image and Button in the fixture, so tests can look behind the custom
// button. A second call replaces both pointers.
class ButtonsTest : public UiKitFixture {
protected:
    // A custom button as a scene builder wires it: grey when DeActive, white when Active.
    CustomButton* MakeCustomButton(GameObject* parent) {
        World::BuildScope scope;
        auto* go = MakeRect("Button", parent, {}, {300, 120});
        image = go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        auto* caption = MakeRect("Text", go)->AddComponent<Text>();
        auto* custom = go->AddComponent<CustomButton>();
        custom->SetButton(button);
        custom->SetStateImage(image);
        custom->SetCaption(caption);
        custom->StatesColor().AddEntry(States::Active, Color::White());
        custom->StatesColor().AddEntry(States::DeActive, Color(0.5f, 0.5f, 0.5f, 1));
        return custom;
    }
    Image* image = nullptr;
    Button* button = nullptr;
};

// A subscription left behind by a disable would add an extra click per tap, so three rounds of
// switching plus a hide and show must still end in a single handler.
TEST_F(ButtonsTest, RepeatedEnableAndDisableLeavesExactlyOneClickHandler) {
    auto* custom = MakeCustomButton(MakeCanvas());
    int clicks = 0;
    custom->Own(custom->OnClick().Subscribe([&] { ++clicks; }));
    for (int i = 0; i < 3; ++i) {
        custom->SetEnabled(false);
        custom->SetEnabled(true);
    }
    custom->Hide();
    custom->Show();
    Tap(CenterOf(custom->gameObject()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->OnClick().Count(), 1u);
}

// DeActive is a look, not a lock: the tap still clicks. Hiding is what stops the clicks.
TEST_F(ButtonsTest, HiddenButtonNeverClicksAndDeActiveOnlyChangesTheColour) {
    auto* custom = MakeCustomButton(MakeCanvas());
    int clicks = 0;
    custom->Own(custom->OnClick().Subscribe([&] { ++clicks; }));
    EXPECT_EQ(custom->CurrentState(), States::Active);

    custom->SetState(States::DeActive);
    EXPECT_EQ(image->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(custom->CurrentState(), States::DeActive);
    Tap(CenterOf(custom->gameObject()));
    EXPECT_EQ(clicks, 1);

    custom->Hide();
    // Press goes to the inner Button without a touch, so the click is not lost merely because a
    // tap found nothing to hit.
    button->Press();
    EXPECT_EQ(clicks, 1);
    custom->SetText("PLAY");
    EXPECT_EQ(custom->gameObject()->FindChild("Text")->GetComponent<Text>()->text(), "PLAY");
}

// Two ways to show a selection over the same custom button: StateCategoryButton switches its state
// between Active and DeActive, CategoryButton shows or hides a separate panel.
TEST_F(ButtonsTest, CategoryButtonsShowTheirSelection) {
    auto* canvas = MakeCanvas();
    auto* custom = MakeCustomButton(canvas);
    auto* stateTab = canvas->AddComponent<StateCategoryButton>();
    stateTab->SetButton(custom);
    stateTab->SetSelectedState(false);
    EXPECT_EQ(custom->CurrentState(), States::DeActive);
    stateTab->SetSelectedState(true);
    EXPECT_EQ(custom->CurrentState(), States::Active);

    auto* selected = MakeRect("Selected", canvas)->AddComponent<Panel>();
    auto* tab = canvas->AddComponent<CategoryButton>();
    tab->SetButton(custom);
    tab->SetSelectedPanel(selected);
    tab->SetSelectedState(true);
    EXPECT_TRUE(selected->IsShowed());
    tab->SetSelectedState(false);
    EXPECT_FALSE(selected->IsShowed());
    EXPECT_EQ(tab->Button(), custom);
}

class ColorFadeTest : public UiKitFixture {
protected:
    // The picture starts opaque black, so while fading to a red of 1 the red channel reads as the
    // progress of the fade. The frame run here gives the first step, taken inside ChangeColorTo, a
    // frame time of 0.1 s to advance by.
    ColorFadeTest() {
        auto* go = MakeRect("Picture", MakeCanvas());
        image = go->AddComponent<Image>();
        image->SetColor({0, 0, 0, 1});
        colors = go->AddComponent<ImageColorManager>();
        colors->SetImage(image);
        world.RunFrame();
    }
    Image* image;
    ImageColorManager* colors;
};

// At 0.1 s a frame, 0.4 s is four steps of 0.25. The call makes the first, three frames make the
// rest, and the fourth frame finds the colour resting at 1.
TEST_F(ColorFadeTest, FadeStepsOnExactFramesAndEndsOnTheTarget) {
    colors->ChangeColorTo({1, 0.5f, 0, 0}, 0.4f);  // the first step runs inside the call
    std::vector<float> reds{image->color().r};
    for (int i = 0; i < 4; ++i) {
        world.RunFrame();
        reds.push_back(image->color().r);
    }
    ASSERT_EQ(reds.size(), 5u);
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.f, 1.f};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(reds[i], expected[i], 1e-5) << "frame " << i;
    EXPECT_EQ(image->color(), Color(1, 0.5f, 0, 0));
}

TEST_F(ColorFadeTest, SecondFadeStartsFromTheColourTheFirstReached) {
    colors->ChangeColorTo({1, 1, 1, 1}, 0.4f);  // r 0.25
    world.RunFrame();                           // r 0.5
    // 0.2 s is two steps, so the first takes red from 0.5 to 0.25. A first fade still running
    // would pull the colour back towards white.
    colors->ChangeColorTo({0, 0, 0, 1}, 0.2f);  // from 0.5 towards 0: half-way at once
    EXPECT_NEAR(image->color().r, 0.25f, 1e-5);
    world.RunFrames(3);
    EXPECT_EQ(image->color(), Color(0, 0, 0, 1));
}

TEST_F(ColorFadeTest, SetColorDuringAFadeIsOverwrittenAtTheNextStep) {
    colors->ChangeColorTo({1, 1, 1, 1}, 0.4f);
    colors->SetColor({0, 1, 0, 1});
    EXPECT_EQ(image->color(), Color(0, 1, 0, 1));
    world.RunFrame();
    // The fade works from its own start and elapsed time, not from the colour on the image: step
    // two of four from black is 0.5.
    EXPECT_NEAR(image->color().r, 0.5f, 1e-5);
}

TEST_F(ColorFadeTest, FadeOfNoTimeSetsTheTargetAtOnce) {
    // Zero and negative times end within the call, with no fade left running.
    for (float time : {0.f, -1.f}) {
        image->SetColor({0, 0, 0, 1});
        colors->ChangeColorTo({1, 1, 1, 1}, time);
        EXPECT_EQ(image->color(), Color(1, 1, 1, 1)) << time;
        EXPECT_FALSE(colors->IsFading());
    }
}

TEST_F(ColorFadeTest, FadeStopsWithItsObject) {
    // The faded picture lives on elsewhere, so that a step after the manager's end would show.
    auto* shown = MakeRect("Shown", MakeCanvas("Other"))->AddComponent<Image>();
    shown->SetColor({0, 0, 0, 1});
    colors->SetImage(shown);
    // A fade of 1 s has nine of its ten steps still to go, so the three frames below would visibly
    // change the picture if it kept running.
    colors->ChangeColorTo({1, 1, 1, 1}, 1.f);  // the first step runs inside the call
    const Color reached = shown->color();
    EXPECT_NE(reached, Color(0, 0, 0, 1));
    const Ref<ImageColorManager> manager(colors);
    Destroy(colors->gameObject());
    world.RunFrames(3);  // the sanitizers would catch a step that touched the manager after its end
    // A Ref reads as false once its object is destroyed, where the raw pointer would dangle.
    EXPECT_FALSE(manager);
    EXPECT_EQ(shown->color(), reached) << "no step after the manager is gone";
}

}  // namespace uikit
