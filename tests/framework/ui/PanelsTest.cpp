// Panels, modals and markers: the flag-visual-event order of every show and hide, and the dialogs' closing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "framework/objects/AnimatorsConstants.h"
#include "framework/ui/AnimPanel.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/ImagePanel.h"
#include "framework/ui/Panel.h"
#include "framework/ui/PanelButton.h"
#include "framework/ui/PanelMarker.h"
#include "tests/framework/ui/UiKitFixture.h"

namespace uikit {
using namespace framework;

namespace {

// Writes what the panel's flag and visual are when each of its events is heard.
template <class P, class Visual>
void Observe(P* panel, std::vector<std::string>& out, Visual visual) {
    // The panel and the visual are captured by value but the list by reference, so the list has to
    // outlive the subscription that Own gives the panel. Flag and visual are read when the event
    // fires, which is what exposes the order in which a show or hide does its work.
    panel->Own(panel->OnShowed().Subscribe([=, &out] {
        out.push_back(std::string("showed flag=") + (panel->IsShowed() ? "1" : "0") + " visual=" + visual());
    }));
    panel->Own(panel->OnHided().Subscribe([=, &out] {
        out.push_back(std::string("hided flag=") + (panel->IsShowed() ? "1" : "0") + " visual=" + visual());
    }));
}

}  // namespace

class PanelsTest : public UiKitFixture {};

// A new panel counts as hidden even while its object is active. Calls are not filtered against the
// present state either: the second Show in a row raises its event again, so four calls make four
// lines.
TEST_F(PanelsTest, PanelStartsHiddenWhateverItsActivityAndFollowsTheLastCall) {
    auto* go = MakeRect("Panel", MakeCanvas());
    auto* panel = go->AddComponent<Panel>();
    EXPECT_TRUE(go->activeSelf());
    EXPECT_FALSE(panel->IsShowed());

    Observe(panel, transcript,
            [go] { return go->activeSelf() ? std::string("active") : std::string("inactive"); });
    panel->Show();
    panel->Show();
    panel->SwitchTo(false);
    panel->SwitchTo(true);
    EXPECT_EQ(transcript,
              (std::vector<std::string>{"showed flag=1 visual=active", "showed flag=1 visual=active",
                                        "hided flag=0 visual=inactive", "showed flag=1 visual=active"}));
}

TEST_F(PanelsTest, AnimPanelSetsIsOnBeforeRaisingAndStaysActive) {
    auto controller = std::make_shared<AnimatorController>();
    // Must carry the name that AnimatorsConstants::IsON() stands for, since the flag is read back
    // through that constant.
    controller->AddBool("isON");
    controller->AddState("Idle", 1);
    auto* go = MakeRect("AnimPanel", MakeCanvas());
    auto* animator = go->AddComponent<Animator>();
    animator->SetController(controller);
    auto* panel = go->AddComponent<AnimPanel>();
    panel->SetAnimator(animator);
    Observe(panel, transcript,
            [animator] { return std::string(animator->GetBool(AnimatorsConstants::IsON()) ? "on" : "off"); });

    panel->Show();
    panel->Hide();
    EXPECT_EQ(transcript, (std::vector<std::string>{"showed flag=1 visual=on", "hided flag=0 visual=off"}));
    // Hiding clears the animator's flag but, unlike Panel, leaves the object active.
    EXPECT_TRUE(go->activeSelf());
}

// 0.3 s at 0.1 s a frame is three steps of a third, the first of them made inside Show or Hide. So
// a listener already sees 0.33 when shown and 0.66 when hidden.
TEST_F(PanelsTest, ImagePanelRaisesBeforeTheFadeAndFadesOnExactFrames) {
    auto* go = MakeRect("ImagePanel", MakeCanvas());
    auto* img = go->AddComponent<Image>();
    img->SetColor({1, 1, 1, 0});
    auto* colors = go->AddComponent<ImageColorManager>();
    colors->SetImage(img);
    auto* panel = go->AddComponent<ImagePanel>();
    panel->SetColorManager(colors);
    panel->SetShowing({1, 1, 1, 1}, 0.3f);
    panel->SetHiding({1, 1, 1, 0}, 0.3f);
    // Keeps four characters and so cuts rather than rounds: 0.666667 becomes 0.66.
    Observe(panel, transcript, [img] { return std::to_string(img->color().a).substr(0, 4); });

    world.RunFrame();  // inside a frame of 0.1 s: the fade's first step takes one frame's time
    panel->Show();
    EXPECT_EQ(transcript.back(), "showed flag=1 visual=0.33");
    world.RunFrame();
    EXPECT_NEAR(img->color().a, 2.f / 3.f, 1e-5);
    world.RunFrame();
    EXPECT_FLOAT_EQ(img->color().a, 1.f);

    panel->Hide();
    EXPECT_FALSE(panel->IsShowed());
    EXPECT_EQ(transcript.back(), "hided flag=0 visual=0.66");
    // Two frames finish the fade; the third shows that it stays at 0.
    world.RunFrames(3);
    EXPECT_FLOAT_EQ(img->color().a, 0.f);
    EXPECT_TRUE(go->activeSelf());
}

// A dialog whose closing does more than hiding.
struct ConfirmModal : BaseModal {
    int closes = 0;
    // Counts and then passes on to the base, which does the hiding. Both the shade and the back
    // button have to come through here for the counts to match.
    void OnClickBack() override {
        ++closes;
        BaseModal::OnClickBack();
    }
};

TEST_F(PanelsTest, ShadeClosesTheDialogExactlyLikeTheBackButton) {
    auto* canvas = MakeCanvas();
    ConfirmModal* modal = nullptr;
    Button* shade = nullptr;
    CustomButton* back = nullptr;
    {
        // The modal gets its buttons before its creation calls run at the end of the scope.
        World::BuildScope scope;
        auto* go = MakeRect("Modal", canvas, {}, {1080, 1920});
        shade = MakeRect("Shade", go, {}, {1080, 1920})
                    ->AddComponent<Image>()
                    ->gameObject()
                    ->AddComponent<Button>();
        auto* backGo = MakeRect("Back", go, {0, 500}, {200, 100});
        backGo->AddComponent<Image>();
        auto* backBtn = backGo->AddComponent<Button>();
        back = backGo->AddComponent<CustomButton>();
        back->SetButton(backBtn);
        modal = go->AddComponent<ConfirmModal>();
        modal->SetShadeButton(shade);
        modal->SetBackButton(back);
    }
    modal->Show();
    Tap({540, 300});  // on the shade, below the back button
    EXPECT_EQ(modal->closes, 1);
    EXPECT_FALSE(modal->IsShowed());
    EXPECT_FALSE(modal->gameObject()->activeSelf());

    modal->Show();
    Tap(CenterOf(back->gameObject()));
    // One more close, not two: the tap on the back button did not also count for the shade.
    EXPECT_EQ(modal->closes, 2);
    EXPECT_FALSE(modal->IsShowed());
    EXPECT_EQ(modal->ButtonBack(), back);
}

// A tap yields down, up and click in that order. Press while disabled adds nothing, and switching
// off and on again leaves one listener, so the last Press adds one click and the transcript ends
// at four lines.
TEST_F(PanelsTest, PanelButtonClicksOnlyWhileEnabledAndReportsPressAndRelease) {
    auto* canvas = MakeCanvas();
    GameObject* go = nullptr;
    Button* btn = nullptr;
    PanelButton* panelButton = nullptr;
    {
        World::BuildScope scope;  // wired before its creation calls, as a scene builder does
        go = MakeRect("PanelButton", canvas, {}, {300, 300});
        go->AddComponent<Image>();
        btn = go->AddComponent<Button>();
        panelButton = go->AddComponent<PanelButton>();
        panelButton->SetButton(btn);
    }
    panelButton->Own(panelButton->OnClick().Subscribe([this] { transcript.push_back("click"); }));
    panelButton->Own(panelButton->OnPointerDownEvent().Subscribe([this] { transcript.push_back("down"); }));
    panelButton->Own(panelButton->OnPointerUpEvent().Subscribe([this] { transcript.push_back("up"); }));
    Tap(CenterOf(go));
    panelButton->SetEnabled(false);
    btn->Press();
    panelButton->SetEnabled(true);
    panelButton->SetEnabled(false);
    panelButton->SetEnabled(true);
    btn->Press();
    EXPECT_EQ(transcript, (std::vector<std::string>{"down", "up", "click", "click"}));
    panelButton->Hide();  // a hidden panel button is disabled with its object
    btn->Press();
    EXPECT_EQ(transcript.size(), 4u);
}

// The marker sits on an object of its own, beside the panel's, so the activity checked here is the
// panel's and not the marker's. Its IsShowed follows the panel as well.
TEST_F(PanelsTest, PanelMarkerForwardsToItsPanel) {
    auto* go = MakeRect("Badge", MakeCanvas());
    auto* panel = go->AddComponent<Panel>();
    auto* marker = MakeRect("Marker", go->parent())->AddComponent<PanelMarker>();
    marker->SetPanel(panel);
    // Goes through the interface, as code that knows nothing of the panel would.
    IMarker* asMarker = marker;
    asMarker->SwitchTo(true);
    EXPECT_TRUE(marker->IsShowed());
    EXPECT_TRUE(go->activeSelf());
    asMarker->Hide();
    EXPECT_FALSE(panel->IsShowed());
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace uikit
