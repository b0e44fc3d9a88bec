// The image that shows every chest kind in turn: which kind it shows on which frame of the manual clock
// (a change every 50 fixed steps of 0.02 s, 0.2 s out and 0.2 s in), how its colour fades around a change,
// and that a changer or image destroyed in the middle of a fade leaves the other as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "lobby/chests/AutoChestIcoChanger.h"
#include "tests/lobby/chests/LobbyWidgetsFixture.h"

namespace lobbytest {
namespace {

constexpr engine::Color TINT{1, 0.5f, 0.25f, 1};

class AutoChestIcoChangerTest : public LobbyWidgetsFixture {
protected:
    void SetUp() override {
        LobbyWidgetsFixture::SetUp();
        Build();
    }
    // A tinted image and its changer, each on an object of its own; the frame count starts again.
    void Build() {
        engine::World::BuildScope scope;
        img = Make<engine::Image>("ChestIco");
        img->SetColor(TINT);
        changer = Make<lobby::AutoChestIcoChanger>("Changer");
        changer->Configure({img});
        frames = 0;
    }
    // "Golden 0.5": the kind shown and the image's opacity, to a tenth.
    static std::string Shown(const engine::Image* image) {
        char alpha[8];
        std::snprintf(alpha, sizeof alpha, "%.1f", static_cast<double>(image->color().a));
        return SpriteName(image) + " " + alpha;
    }
    // Runs the clock on to the end of the given frame, counted from the first.
    void RunToFrame(int frame) {
        RunFrames(frame - frames);
        frames = frame;
    }

    engine::Image* img = nullptr;
    lobby::AutoChestIcoChanger* changer = nullptr;
    int frames = 0;
};

TEST_F(AutoChestIcoChangerTest, EveryKindInEnumOrderThenTheFirstAgainEachFadedOutAndIn) {
    const struct {
        int frame;
        const char* shown;
    } cases[] = {
        {0, "none 1.0"},     // nothing before its first frame
        {1, "Silver 1.0"},   // the first kind at once
        {50, "Silver 1.0"},  // the 50th fixed step starts the change
        {55, "Silver 0.5"},  // half-way out
        {66, "Golden 0.5"},  // the next kind, half-way in
        {75, "Golden 1.0"},   {100, "Golden 1.0"},   {105, "Golden 0.5"}, {125, "Ruby 1.0"},
        {175, "Emerald 1.0"}, {225, "Sapphire 1.0"}, {275, "Silver 1.0"},  // after the last kind, the first
                                                                           // again
        {325, "Golden 1.0"},
    };
    for (const auto& c : cases) {
        RunToFrame(c.frame);
        EXPECT_EQ(Shown(img), c.shown) << "frame " << c.frame;
    }
}

TEST_F(AutoChestIcoChangerTest, FadesOutToTheImagesOwnColourAndBackInToOpaqueWhite) {
    RunToFrame(55);
    EXPECT_EQ(img->color(), (engine::Color{1, 0.5f, 0.25f, img->color().a}));
    RunToFrame(61);
    EXPECT_EQ(img->color(), (engine::Color{1, 0.5f, 0.25f, 0}));
    RunToFrame(75);
    EXPECT_EQ(img->color(), engine::Color::White());
}

TEST_F(AutoChestIcoChangerTest, DestroyedInTheMiddleOfAFadeNothingGoesOn) {
    const struct {
        const char* what;
        int frame;  // the frame in which it is destroyed
        bool destroyImage;
    } cases[] = {
        {"changer while fading out", 55, false},
        {"changer while fading in", 66, false},
        {"image while fading out", 55, true},
        {"image while fading in", 66, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        RunToFrame(c.frame - 1);
        engine::Destroy(c.destroyImage ? img->gameObject() : changer->gameObject());
        RunToFrame(c.frame);
        if (c.destroyImage) {
            engine::Ref<lobby::AutoChestIcoChanger> alive(changer);
            RunToFrame(c.frame + 300);  // the fade ends and later changes come, with no image to touch
            ASSERT_TRUE(alive);
            EXPECT_EQ(changer->CurrentChestIndex(), 1);
            engine::Destroy(changer->gameObject());
        } else {
            const engine::Color shownColor = img->color();
            const std::string shown = Shown(img);
            RunToFrame(c.frame + 300);
            EXPECT_EQ(img->color(), shownColor);
            EXPECT_EQ(Shown(img), shown);
            engine::Destroy(img->gameObject());
        }
        RunFrames(1);
        EXPECT_EQ(log.CountErrors(), 0) << (log.Lines().empty() ? "" : log.Lines().front().text);
        Build();
    }
}

}  // namespace
}  // namespace lobbytest
