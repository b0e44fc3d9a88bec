/*
 * Checks which object a press reaches when canvases overlap, and in which order graphics are
 * drawn. The fixture stacks a card, a badge on it and a shade over the whole screen, so all three
 * lie under the screen centre. A test changes sorting, components or active state, presses the
 * centre and reads from the shared log who took the press. Hit tests use a UI graph that is
 * rebuilt with the frames, which the last test relies on.
 */
#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

using namespace uitest;

namespace {
// Records which object took each press.
struct PressLog : Behaviour, IPointerDownHandler {
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(PointerEventData&) override { log->push_back(gameObject()->name()); }
};
}  // namespace

class Raycasting : public UiFixture {
protected:
    // Two overlapping screen-wide canvases: "Back" (order 0) holds a card with a lifted badge canvas;
    // "Front" (order 1) holds a shade over the whole screen.
    void SetUp() override {
        back = MakeCanvas("Back", 0);
        front = MakeCanvas("Front", 1);
        card = MakeImage("Card", back, {0, 0}, {400, 400})->gameObject();
        badgeHolder = GameObject::CreateWith<RectTransform>("Lift", card);
        // Fills the card, so the badge centred in the holder also lies on the screen centre.
        RT(badgeHolder)->Stretch();
        badge = MakeImage("Badge", badgeHolder, {0, 0}, {100, 100})->gameObject();
        shade = MakeImage("Shade", front, {0, 0}, {1080, 1920})->gameObject();
        for (auto* g : {card, badge, shade}) g->AddComponent<PressLog>()->log = &log;
    }
    std::string PressedAtCentre() {
        // Cleared on each call, so a test can press several times and read just the latest result.
        // An empty string means that none of the logged objects took the press.
        log.clear();
        Press({540, 960});
        Release({540, 960});
        return log.empty() ? "" : log.front();
    }
    // Adds no raycaster. Tests that want the lifted badge to be hit add one themselves, and others
    // count on its absence.
    Canvas* Lift(int order) {
        auto* c = badgeHolder->AddComponent<Canvas>();
        c->SetOverrideSorting(true);
        c->SetSortingOrder(order);
        return c;
    }

    GameObject *back, *front, *card, *badgeHolder, *badge, *shade;
    std::vector<std::string> log;
};

TEST_F(Raycasting, TheHigherCanvasWinsOverHierarchyOrder) {
    EXPECT_EQ(PressedAtCentre(), "Shade");
    // The front canvas drops below the back one at order 0. There the badge wins over the card
    // because it is deeper in the hierarchy and drawn later.
    front->GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(PressedAtCentre(), "Badge");
}

TEST_F(Raycasting, AnOverridingCanvasWithARaycasterLiftsItsObjectAboveTheShade) {
    Lift(999);
    badgeHolder->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(PressedAtCentre(), "Badge");
    // Outside the badge the shade still covers the card.
    log.clear();
    // x 690 is beyond the badge, which ends at 590, but still on the card, which ends at 740.
    Press({540 + 150, 960});
    Release({540 + 150, 960});
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "Shade");
}

TEST_F(Raycasting, LoweringALiftDestroysItsCanvasAndHitTesterAndTheShadeCoversAgain) {
    auto* lift = Lift(999);
    auto* tester = badgeHolder->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(PressedAtCentre(), "Badge");
    world.Destroy(tester);
    world.Destroy(lift);
    // The destroyed components go away at the end of a frame, so one has to pass before the badge
    // counts as lowered.
    world.RunFrame();
    EXPECT_EQ(PressedAtCentre(), "Shade");
}

TEST_F(Raycasting, LiftingNeedsBothTheOverrideAndAHitTester) {
    auto* lift = Lift(999);
    EXPECT_EQ(PressedAtCentre(), "Shade") << "a lifted canvas without its own raycaster is not hit";
    badgeHolder->AddComponent<GraphicRaycaster>();
    // The reverse of the first half: now the raycaster is there and the override is missing, and
    // again the shade takes the press.
    lift->SetOverrideSorting(false);
    EXPECT_EQ(PressedAtCentre(), "Shade") << "without override sorting it stays in the back canvas";
}

TEST_F(Raycasting, HigherLiftsCoverLowerOnes) {
    Lift(999);
    badgeHolder->AddComponent<GraphicRaycaster>();
    auto* other = GameObject::CreateWith<RectTransform>("OtherLift", card);
    RT(other)->Stretch();
    auto* c = other->AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(1001);
    other->AddComponent<GraphicRaycaster>();
    MakeImage("Button", other, {0, 0}, {50, 50})->gameObject()->AddComponent<PressLog>()->log = &log;
    EXPECT_EQ(PressedAtCentre(), "Button");
    // The other lift comes later in the hierarchy, yet at 998 it loses to the badge at 999, so the
    // sorting order decides first.
    c->SetSortingOrder(998);
    EXPECT_EQ(PressedAtCentre(), "Badge");
}

TEST_F(Raycasting, AGroupThatDoesNotBlockLetsThePointerThrough) {
    front->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_EQ(PressedAtCentre(), "Badge");
    badge->GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_EQ(PressedAtCentre(), "Card");
}

TEST_F(Raycasting, InactiveAndDisabledGraphicsAreNotHit) {
    shade->SetActive(false);
    EXPECT_EQ(PressedAtCentre(), "Badge");
    badge->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(PressedAtCentre(), "Card");
    front->GetComponent<Canvas>()->SetEnabled(false);
    // The shade is active again but sits in a canvas that was disabled just before, so the press
    // still goes to the card.
    shade->SetActive(true);
    EXPECT_EQ(PressedAtCentre(), "Card") << "a disabled canvas hides its subtree";
}

TEST_F(Raycasting, DrawOrderFollowsCanvasOrderThenHierarchy) {
    Lift(999);
    world.RunFrame();
    const auto& g = UIGraph::Shared();
    std::vector<std::string> order;
    // The draw order holds indices into the element list. The holder has no graphic and does not
    // appear in the result, and the lifted badge is drawn last even without a raycaster.
    for (int i : g.drawOrder())
        order.push_back(g.elements()[static_cast<std::size_t>(i)].rect->gameObject()->name());
    EXPECT_EQ(order, (std::vector<std::string>{"Card", "Shade", "Badge"}));
}

namespace {
// Destroys an object from its Update, after the frame's pointer pass has recorded it in the UI graph.
struct DestroyOnUpdate : Behaviour {
    Ref<GameObject> target;
    void Update() override {
        // Skips the call when the reference no longer leads to an object. In the test below the
        // target is the very object that carries this component.
        if (auto* t = target.TryGet()) Destroy(t);
    }
};
}  // namespace

TEST_F(Raycasting, AnObjectFreedAtTheEndOfTheFrameIsNoLongerHitBeforeTheNextBuild) {
    shade->AddComponent<DestroyOnUpdate>()->target = shade;
    world.RunFrame();  // recorded by the pointer pass, destroyed in Update, freed at the end of the frame
    EXPECT_EQ(events->RaycastObject({540, 960}), nullptr) << "the graph still holds the freed shade";
    // The card is still alive but cannot be found either: after the shade is freed, the lookup
    // gives nothing for it until the graph is built again.
    EXPECT_EQ(UIGraph::Shared().Find(card), nullptr);
    EXPECT_EQ(PressedAtCentre(), "Badge") << "the next build sees the scene without it";
}
