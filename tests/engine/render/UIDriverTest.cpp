/*
 * Works a small screen through UIDriver by taps, drags, typing and waits, and checks what the
 * driver reports back. The fixture builds the screen anew for each test and runs a frame, so that
 * layout is in place before the driver first looks. Objects are named by their path from the
 * canvas; a tap that cannot land throws an AutomationError, while WhyNotVisible gives the reason
 * in words. The shade canvas and the panel start inactive and are turned on where a test needs
 * cover or something that appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "HeadlessFixture.h"
#include "engine/automation/UIDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace rendertest;

namespace {
// Keeps the name of each object dropped on it, in order, so a test can see that a drag ended here
// and what it carried.
struct DropTarget : Behaviour, IDropHandler {
    std::vector<std::string> drops;
    void OnDrop(PointerEventData& e) override { drops.push_back(e.pointerDrag->name()); }
};
// The handler does nothing, as the test reads the result of a drag from the drop target.
struct Draggable : Behaviour, IDragHandler {
    void OnDrag(PointerEventData&) override {}
};

// A small lobby-like screen: a play button with a caption, a hidden panel, a clipped list, a name field,
// and a shade canvas above that the tests turn on.
class Driving : public HeadlessFixture {
protected:
    Driving() {
        play = Make("Play", canvas, {0, 0}, {400, 150})->AddComponent<Button>();
        auto* caption = Make("Caption", play->gameObject(), {0, 0}, {400, 150}, false)->AddComponent<Text>();
        caption->SetText("<color=#ffcc00>Play</color> now");
        play->Own(play->OnClick() += [this] { ++clicks; });
        panel = Make("Panel", canvas, {0, 600}, {300, 100});
        panel->SetActive(false);
        auto* list = Make("List", canvas, {0, -500}, {300, 200});
        list->AddComponent<RectMask2D>();
        // The list covers y -100 to 100 about its centre: Row0 spans 0 to 100 and shows, Row5
        // spans -500 to -400 and is cut off whole.
        Make("Row0", list, {0, 50}, {300, 100});
        Make("Row5", list, {0, -450}, {300, 100});
        field = Make("Name", canvas, {0, -200}, {500, 100})->AddComponent<InputField>();
        field->SetCharacterLimit(12);
        Make("Offscreen", canvas, {2000, 0}, {100, 100});
        auto* faded = Make("Faded", canvas, {-400, 800}, {100, 100});
        faded->AddComponent<CanvasGroup>()->SetAlpha(0);
        shadeCanvas = MakeCanvas("ShadeCanvas", 10);
        // Larger than the 1080 by 1920 units of the screen, so once active it covers everything on
        // the lower canvas. The colour is set on the Image that Make adds by default.
        Make("Shade", shadeCanvas, {0, 0}, {5000, 5000})->GetComponent<Image>()->SetColor({0, 0, 0, 0.5f});
        shadeCanvas->SetActive(false);
        world.RunFrame();
    }
    // Hides the fixture's Make to give objects an Image unless told otherwise; the qualified call
    // below keeps it from calling itself.
    GameObject* Make(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                     bool image = true) {
        return HeadlessFixture::Make(name, parent, pos, size, image);
    }

    UIDriver driver{world, renderer.get()};
    GameObject *panel, *shadeCanvas;
    Button* play;
    InputField* field;
    int clicks = 0;
};
}  // namespace

TEST_F(Driving, TapsReachButtonsByPathAndCoveredOnesCannotBeTapped) {
    driver.Tap("Canvas/Play");
    EXPECT_EQ(clicks, 1);
    driver.Tap("Canvas/Play/Caption");  // the caption is on the button: the button takes the tap
    EXPECT_EQ(clicks, 2);
    shadeCanvas->SetActive(true);
    // Caught by hand because the message has to name the covering object.
    try {
        driver.Tap("Canvas/Play");
        FAIL() << "a covered button was tapped";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("covered by 'ShadeCanvas/Shade'"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(clicks, 2);
    EXPECT_THROW(driver.Find("Canvas/Nothing"), AutomationError);
}

TEST_F(Driving, VisibilityNamesWhyAnObjectCannotBeSeen) {
    shadeCanvas->SetActive(true);
    // Shrunk to y -250 to -150, the same band as the name field, and so clear of the button, which
    // ends at -75, and the list, which starts at -400.
    RT(shadeCanvas->FindChild("Shade"))->SetSizeDelta({100, 100});
    RT(shadeCanvas->FindChild("Shade"))->SetAnchoredPosition({0, -200});  // over the name field only
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas/Play", ""},
        {"Canvas/Play/Caption", ""},
        {"Canvas/Panel", "not found"},  // inactive objects are not found by path
        {"Canvas/List/Row0", ""},
        {"Canvas/List/Row5", "clipped by a mask"},
        {"Canvas/Offscreen", "off the screen"},
        {"Canvas/Faded", "transparent (its canvas group alpha is 0)"},
        {"Canvas/Name", "covered by 'ShadeCanvas/Shade'"},
    };
    for (auto& [path, reason] : cases) EXPECT_EQ(driver.WhyNotVisible(path), reason) << path;
    panel->SetActive(true);
    EXPECT_TRUE(driver.IsActiveAndVisible("Canvas/Panel"));
}

TEST_F(Driving, DragsTypesAndReadsLikeAPlayer) {
    auto* card = Make("Card", canvas, {-300, 400}, {150, 200});
    card->AddComponent<Draggable>();
    auto* slot = Make("Slot", canvas, {300, 400}, {150, 200})->AddComponent<DropTarget>();
    driver.Drag("Canvas/Card", "Canvas/Slot");
    EXPECT_EQ(slot->drops, std::vector<std::string>{"Card"});

    driver.Type("Canvas/Name", "Мандрівник-42 extra");
    // The limit of 12 counts characters, not bytes: ten Cyrillic letters, the hyphen and "4" fill
    // it, though they take 22 bytes in UTF-8.
    EXPECT_EQ(field->text(), "Мандрівник-4");
    driver.PressKey(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(driver.ReadText("Canvas/Play"), "Play now");
}

TEST_F(Driving, WaitsRunGameTimeOnTheManualClock) {
    world.InvokeDelayed(nullptr, 1.0f, [this] { panel->SetActive(true); });
    // Half a second ends before the panel appears at 1.0; the second wait may run on to 1.5 and so
    // meets it.
    EXPECT_FALSE(driver.WaitForVisible("Canvas/Panel", 0.5));
    EXPECT_TRUE(driver.WaitForVisible("Canvas/Panel", 1.0));
    EXPECT_GE(Time::time(), 1.0);
    const auto frame = Time::frameCount();
    driver.WaitFrames(3);
    EXPECT_EQ(Time::frameCount(), frame + 3);
}

TEST_F(Driving, AWaitForSomethingThatNeverComesEndsAlsoWhileTheGameIsPaused) {
    Time::SetTimeScale(0);  // a pause screen stops game time
    // Game time stands still here, so the wait has to end by something other than scaled time.
    EXPECT_FALSE(driver.WaitForVisible("Canvas/Panel", 0.5));
}

TEST_F(Driving, TheTreeDumpIsJsonOfTheActiveUi) {
    const auto tree = nlohmann::json::parse(driver.DumpTree());
    EXPECT_EQ(tree["screen"], nlohmann::json::array({540, 960}));
    const auto& root = tree["objects"][0];
    EXPECT_EQ(root["path"], "Canvas");
    const nlohmann::json* playNode = nullptr;
    for (auto& c : root["children"])
        if (c["name"] == "Play") playNode = &c;
    ASSERT_TRUE(playNode);
    EXPECT_EQ((*playNode)["interactable"], true);
    EXPECT_EQ((*playNode)["visible"], true);
    EXPECT_EQ((*playNode)["components"], nlohmann::json::array({"Image", "Button"}));
    EXPECT_EQ((*playNode)["children"][0]["text"], "Play now");
    const auto& r = (*playNode)["rect"];
    EXPECT_NEAR(r[2].get<double>(), 200, 0.01);  // 400 units at half scale
    for (auto& c : root["children"]) EXPECT_NE(c["name"], "Panel") << "inactive objects are left out";
}

TEST_F(Driving, ScreenshotsNeedARenderer) {
    const auto file = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "driver.png";
    // A file left from an earlier run would let the exists check pass without a new screenshot.
    std::filesystem::remove(file);
    EXPECT_TRUE(driver.Screenshot(file.string()));
    EXPECT_TRUE(std::filesystem::exists(file));
    LogCapture log;
    UIDriver blind(world);
    EXPECT_FALSE(blind.Screenshot(file.string()));
    EXPECT_TRUE(log.ContainsError("needs a renderer"));
}
