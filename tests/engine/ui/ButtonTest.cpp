/*
 * Checks when a press and release count as a click on a button, how the button's state tints its
 * image, and how an exception in a click handler is contained. The parameterised suite nests a
 * small button in a big one and lets each case alter the small button or its canvas before a
 * single tap at the centre. Two counters then show whether the small button took the tap,
 * swallowed it or let the big one have it. The other tests press, move and release step by step.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

using namespace uitest;

namespace {
struct ClickCase {
    const char* name;
    // Runs after both handlers are attached and before the tap, so a case can change the small
    // button alone or, through the canvas, everything below it.
    std::function<void(Button* button, GameObject* canvas)> arrange;
    int buttonClicks;
    int backClicks;  // clicks of the big button behind it
};
// GoogleTest picks this up by argument-dependent lookup, so a failure shows the case name and not
// a dump of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
}  // namespace

class ButtonClicks : public UiFixture, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ButtonClicks, OnlyAnInteractableActiveButtonClicks) {
    auto* canvas = MakeCanvas("Canvas");
    auto* back = MakeButton("Back", canvas, {0, 0}, {1000, 1000});
    auto* button = MakeButton("Button", back->gameObject(), {0, 0}, {200, 100});
    int clicks = 0, backClicks = 0;
    // The handlers capture local counters by reference, so no click may be raised once the test
    // body has returned.
    button->Own(button->OnClick() += [&] { ++clicks; });
    back->Own(back->OnClick() += [&] { ++backClicks; });
    GetParam().arrange(button, canvas);
    Tap({540, 960});
    world.RunFrame();
    EXPECT_EQ(clicks, GetParam().buttonClicks);
    EXPECT_EQ(backClicks, GetParam().backClicks);
}

// The two numbers closing each case are the clicks of the small and of the big button: 0, 0 means
// the tap was swallowed, 0, 1 that it got through. The last lambda turns the case name into the
// test name, which GoogleTest requires to be unique and limited to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonClicks,
    ::testing::Values(
        ClickCase{"Interactable", [](Button*, GameObject*) {}, 1, 0},
        ClickCase{"NotInteractableSwallowsTheClick",
                  [](Button* b, GameObject*) { b->SetInteractable(false); }, 0, 0},
        ClickCase{"InactiveLetsTheBackButtonClick",
                  [](Button* b, GameObject*) { b->gameObject()->SetActive(false); }, 0, 1},
        ClickCase{"DisabledBehaviourPassesToTheParent", [](Button* b, GameObject*) { b->SetEnabled(false); },
                  0, 1},
        ClickCase{"GroupNotInteractable",
                  [](Button*, GameObject* c) { c->AddComponent<CanvasGroup>()->SetInteractable(false); }, 0,
                  0},
        ClickCase{"NotARaycastTargetLetsTheBackButtonClick",
                  [](Button* b, GameObject*) { b->GetComponent<Image>()->SetRaycastTarget(false); }, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

using ButtonPointer = UiFixture;

TEST_F(ButtonPointer, PressAndReleaseMustBothLandOnTheButton) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Button", canvas, {0, 0}, {200, 100});
    int clicks = 0;
    button->Own(button->OnClick() += [&] { ++clicks; });
    // The button spans 440 to 640 by 910 to 1010, so (900, 200) is well outside. The first pair
    // leaves the button before the release, the second arrives after the press.
    Press({540, 960});
    Release({900, 200});
    Press({900, 200});
    Release({540, 960});
    EXPECT_EQ(clicks, 0);
    // A small wobble below the drag threshold still clicks.
    Press({540, 960});
    MoveTo({545, 962});
    Release({545, 962});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonPointer, StateColoursTintTheTargetGraphic) {
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Button", canvas, {0, 0}, {200, 100});
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.disabledColor = {0.2f, 0.2f, 0.2f, 0.5f};
    button->SetColors(colors);
    auto* image = button->GetComponent<Image>();
    Press({540, 960});
    EXPECT_EQ(image->tint(), colors.pressedColor);
    Release({540, 960});
    // Done after the release, so the disabled colour replaces the released state and not the
    // pressed one.
    button->SetInteractable(false);
    EXPECT_EQ(image->tint(), colors.disabledColor);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
}

TEST_F(ButtonPointer, AHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    auto* canvas = MakeCanvas("Canvas");
    auto* button = MakeButton("Button", canvas, {0, 0}, {200, 100});
    // If the exception escaped from the event, it would leave Tap and fail the test before the log
    // is looked at.
    button->Own(button->OnClick() += [] { throw std::runtime_error("broken handler"); });
    Tap({540, 960});
    EXPECT_TRUE(capture.ContainsError("broken handler"));
}
