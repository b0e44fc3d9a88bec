// The fortune wheel of the shop: a free spin or a paid one, the weighted draw, and the stop on the drawn
// sector after the whole spin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "economy/timed/FortuneWheelHandler.h"
#include "lobby/shop/FortuneWheel.h"
#include "tests/framework/ScriptedRandom.h"
#include "tests/lobby/shop/ScreensFixture.h"

namespace lobbytest {
namespace {

using data::GameResources;
using economy::FortuneWheelHandler;
using testing::ElementsAre;

// Spins the wheel on scripted random numbers and checks what it reports, what it costs and where
// it stops. SetUp builds the wheel with its caption and run button, subscribes listeners that
// write its events into the transcript, then runs a frame. A test sets the crystals, scripts the
// draw, starts the spin and runs frames until a drop is written, which it compares with the
// model's reward for the expected sector. The free spin's state belongs to FortuneWheelHandler and
// not to the fixture, so it is reset both before and after a test.
class Wheel : public ScreensFixture {
protected:
    static constexpr int MAX_SPIN_FRAMES = 3000;  // a whole spin at 50 frames a second takes about 800

    void SetUp() override {
        ScreensFixture::SetUp();
        FortuneWheelHandler::Reset();
        {
            // The scope closes after the wiring, so the wheel's creation calls find its caption
            // and button already set.
            engine::World::BuildScope scope;
            auto* go = Rect("Wheel", canvas);
            wheel = go->AddComponent<lobby::FortuneWheel>();
            wheel->SetWheel(Rect("Turning", go)->transform());
            wheel->SetCaption(MakeText("Caption", go));
            runButton = MakeButton("Run", go);
            wheel->SetButtonRun(runButton);
        }
        wheel->Own(wheel->OnRun().Subscribe([this] { Note("run"); }));
        wheel->Own(wheel->OnNoEnoughResources().Subscribe([this](GameResources resource, int missing) {
            Note("not enough " + engine::Enum<GameResources>::Name(resource) + ": " +
                 std::to_string(missing));
        }));
        wheel->Own(wheel->OnDrop().Subscribe([this](const lobby::FortuneWheel::Model::Reward& reward) {
            Note("drop " + reward.rewardModel.rewardType.ToString() + " x" +
                 std::to_string(reward.rewardModel.quantity));
        }));
        RunFrames(1);  // the sectors are built at the wheel's start
    }
    void TearDown() override {
        FortuneWheelHandler::Reset();
        ScreensFixture::TearDown();
    }

    // The progress takes a change and not an amount, so the difference is passed: going from 15 to
    // 30 adds 15, and lowering the amount passes a negative number.
    static void SetCrystals(int amount) {
        P().game.ChangeResource(GameResources::Crystals,
                                amount - P().game.GetResource(GameResources::Crystals));
    }
    static int Crystals() { return P().game.GetResource(GameResources::Crystals); }
    std::string Caption() const { return CaptionOf(wheel); }
    // Runs frames until the wheel drops its prize.
    void SpinToTheEnd() {
        // The empty check guards back(), which is undefined on an empty vector, and rfind with
        // position 0 tests for a line that starts with "drop". A drop already standing last would
        // end the wait at once, so a test that spins again has to clear the transcript first.
        ASSERT_TRUE(
            world.RunUntil([this] { return !transcript.empty() && transcript.back().rfind("drop", 0) == 0; },
                           MAX_SPIN_FRAMES));
    }
    // Has to build the same text as the OnDrop listener in SetUp, since tests compare the two. The
    // index is not checked and must be that of an existing sector.
    std::string Sector(int index) const {
        const auto& reward = wheel->GetModel().Rewards()[static_cast<std::size_t>(index)];
        return "drop " + reward.rewardModel.rewardType.ToString() + " x" +
               std::to_string(reward.rewardModel.quantity);
    }

    lobby::FortuneWheel* wheel = nullptr;
    framework::CustomButton* runButton = nullptr;
    fwtest::ScriptedRandom random;
};

TEST_F(Wheel, AFreeSpinIsUsedAndTheWheelStopsOnTheDrawnSector) {
    FortuneWheelHandler::Run();  // a fresh save has its free spin waiting
    ASSERT_TRUE(FortuneWheelHandler::IsExistFreeSpin());
    wheel->UpdateVisual();
    EXPECT_EQ(Caption(), "Fortune wheel: 8 sectors, free spin ready");
    // Without crystals a paid spin could not start, so the run below has to be the free one.
    SetCrystals(0);
    // Heaviest sectors own the top of the draw: 24 (sector 0), 14 (1), 14 (3), ... so 50 lands on sector 3.
    random.Floats({50});

    runButton->Button()->Press();
    // The press reports the run and uses up the free spin at once; the drop follows only after the
    // frames of the spin.
    EXPECT_THAT(transcript, ElementsAre("run"));
    EXPECT_FALSE(FortuneWheelHandler::IsExistFreeSpin());
    SpinToTheEnd();

    EXPECT_THAT(transcript, ElementsAre("run", Sector(3)));
    EXPECT_EQ(Crystals(), 0);
    // Eight sectors share 360 degrees, 45 each, so sector 3 stands at 135. The wheel may rest
    // slightly off that angle, by less than STOP_DEGREES.
    EXPECT_LT(std::fabs(wheel->Angle() - 3 * 45.0f), lobby::FortuneWheel::STOP_DEGREES);
    EXPECT_EQ(wheel->CurrentIndex(), 3);
    EXPECT_FLOAT_EQ(wheel->transform()->Find("Turning")->localRotation(), wheel->Angle());
    wheel->UpdateVisual();
    EXPECT_EQ(Caption(), "Fortune wheel: 8 sectors, spin for 20 Crystals");
}

TEST_F(Wheel, APaidSpinTakesThePriceAndOneThePlayerCannotAffordDoesNotStart) {
    // 5 short of the price of 20, which is the amount the event has to name.
    SetCrystals(15);
    wheel->ClickRun();
    EXPECT_THAT(transcript, ElementsAre("not enough Crystals: 5"));
    EXPECT_EQ(Crystals(), 15);
    EXPECT_EQ(random.source->PendingFloats(), 0u);

    transcript.clear();
    try {
        wheel->Run();
        FAIL() << "a spin that cannot be paid for must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Not enought resource in progress!");
    }
    // Run announces itself before the payment fails, so this line stands although no spin follows.
    // ClickRun above found the shortage first and reported only that.
    EXPECT_THAT(transcript, ElementsAre("run"));
    EXPECT_EQ(Crystals(), 15) << "nothing is taken";

    transcript.clear();
    SetCrystals(30);
    random.Floats({99});  // the heaviest sector, 0
    wheel->ClickRun();
    // The price of 20 is gone right after the click, before a single frame of the spin has run.
    EXPECT_EQ(Crystals(), 10);
    SpinToTheEnd();
    EXPECT_THAT(transcript, ElementsAre("run", Sector(0)));
    EXPECT_LT(wheel->Angle(), lobby::FortuneWheel::STOP_DEGREES) << "sector 0 stands at 0 degrees";
    EXPECT_EQ(wheel->CurrentIndex(), 0);
}

}  // namespace
}  // namespace lobbytest
