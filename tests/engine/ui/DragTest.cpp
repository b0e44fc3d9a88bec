/*
 * Checks which pointer events a drag delivers, in what order and with which positions, including
 * drags that end without a normal release. Recorder handles the pointer events and appends one
 * line for each to a list owned by the test. Objects that share a list give a single transcript,
 * so the order of events between them can be compared too. Touches come from the fixture's helpers
 * or, for a cancelled or vanished finger, straight from Input followed by a frame.
 */
#include "UiFixture.h"

using namespace uitest;

namespace {
// The %g format prints whole coordinates without decimals, so the expected texts can say
// (340,960). Text beyond 63 characters would be cut off.
std::string At(const char* what, Vector2 p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s(%g,%g)", what, p.x, p.y);
    return buf;
}

// Writes every pointer event it gets, with positions, into a transcript.
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler,
                  IDropHandler {
    // Add uses this pointer unchecked, so a test has to set it before the first pointer event
    // reaches the object.
    std::vector<std::string>* log = nullptr;
    void Add(std::string s) { log->push_back(gameObject()->name() + "." + s); }
    void OnPointerDown(PointerEventData& e) override { Add(At("down", e.position)); }
    void OnPointerUp(PointerEventData& e) override {
        // The finger is still listed, at the release point, while pointer-up is handled.
        const Touch t = Input::GetTouch(0);
        // Appends the position of touch 0 after the event's own. If that touch is not in its Ended
        // phase the line gets a question mark, which makes the transcript comparison fail.
        Add(At("up", e.position) + (t.phase == TouchPhase::Ended ? " touch" : " ?") + At("", t.position));
    }
    void OnPointerClick(PointerEventData& e) override { Add(At("click", e.position)); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnBeginDrag(PointerEventData& e) override {
        Add(At("begin", e.position) + At(" from", e.pressPosition));
    }
    void OnDrag(PointerEventData& e) override { Add(At("drag", e.position) + At(" delta", e.delta)); }
    void OnEndDrag(PointerEventData& e) override { Add(At("end", e.position)); }
    void OnDrop(PointerEventData& e) override {
        // Names the object being dragged, while the prefix from Add names the one that receives
        // the drop.
        Add(At("drop", e.position) + " of " + e.pointerDrag->name());
    }
};
}  // namespace

using Dragging = UiFixture;

TEST_F(Dragging, ADragSequenceDeliversEventsInOrderWithPositions) {
    auto* canvas = MakeCanvas("Canvas");
    auto* card = MakeImage("Card", canvas, {-200, 0}, {200, 200})->gameObject();
    auto* target = MakeImage("Target", canvas, {200, 0}, {200, 200})->gameObject();
    std::vector<std::string> log;
    card->AddComponent<Recorder>()->log = &log;
    target->AddComponent<Recorder>()->log = &log;

    Press({340, 960});
    MoveTo({345, 960});  // below the drag threshold
    // At 20 units from the press the drag begins. Its first delta is 15, not 20, because it counts
    // from the previous position, 345, and not from the press.
    MoveTo({360, 960});
    MoveTo({740, 980});
    Release({740, 980});

    // The up event goes to the card that was pressed although the finger is over the target, the
    // drop comes before the end of the drag, and no click line follows.
    const std::vector<std::string> expected{
        "Card.enter",
        "Card.down(340,960)",
        "Card.begin(360,960) from(340,960)",
        "Card.drag(360,960) delta(15,0)",
        "Card.exit",
        "Target.enter",
        "Card.drag(740,980) delta(380,20)",
        "Card.up(740,980) touch(740,980)",
        "Target.drop(740,980) of Card",
        "Card.end(740,980)",
    };
    EXPECT_EQ(log, expected);
}

TEST_F(Dragging, APressOnAButtonInsideADraggableLosesItsClickWhenTheDragBegins) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeImage("List", canvas, {0, 0}, {600, 600})->gameObject();
    std::vector<std::string> log;
    list->AddComponent<Recorder>()->log = &log;
    // The button covers the centre of the list, so the press lands on the button while the drag
    // handlers sit on its parent.
    auto* button = MakeButton("Item", list, {0, 0}, {200, 100});
    int clicks = 0;
    button->Own(button->OnClick() += [&] { ++clicks; });

    Press({540, 960});
    // y 1000 is still inside the button, which reaches up to 1010. The click is therefore lost to
    // the drag and not because the finger left the button.
    MoveTo({540, 1000});
    Release({540, 1000});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "List.end(540,1000)") != log.end());
}

TEST_F(Dragging, ACancelledTouchEndsTheDragWithoutADrop) {
    auto* canvas = MakeCanvas("Canvas");
    auto* card = MakeImage("Card", canvas, {0, 0}, {200, 200})->gameObject();
    std::vector<std::string> log;
    card->AddComponent<Recorder>()->log = &log;
    Press({540, 960});
    MoveTo({540, 1000});
    Input::QueueTouch(0, TouchPhase::Canceled, {540, 1000});
    world.RunFrame();
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "Card.end(540,1000)");
    // The finger is still over the card, which spans 860 to 1060 in y, yet no click may appear.
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](auto& s) { return s.find("click") != std::string::npos; }),
        0);
}

TEST_F(Dragging, AFingerThatVanishesMidDragEndsTheDragEvenAfterThePressWasHandedOver) {
    auto* canvas = MakeCanvas("Canvas");
    auto* list = MakeImage("List", canvas, {0, 0}, {600, 600})->gameObject();
    std::vector<std::string> log;
    list->AddComponent<Recorder>()->log = &log;
    MakeButton("Item", list, {0, 0}, {200, 100});

    Press({540, 960});
    MoveTo({540, 1000});  // the drag begins: the button's press goes to the list's drag
    Input::Reset();       // the finger is gone without a release
    world.RunFrame();
    ASSERT_FALSE(log.empty());
    // No release supplied a position, so the drag ends at the last one known from the move.
    EXPECT_EQ(log.back(), "List.end(540,1000)");
}
