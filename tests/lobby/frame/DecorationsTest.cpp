// The lobby's decorations: the made-up online count drawn from its range at creation and every `_frames`
// fixed steps after, and the background drawn from the backgrounds data set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/configs/ImagesConfig.h"
#include "engine/core/Random.h"
#include "lobby/frame/AutoSetterRandomBackground.h"
#include "lobby/frame/OnlineUsersCounterVisualizer.h"
#include "tests/framework/ScriptedRandom.h"
#include "tests/lobby/frame/FrameFixture.h"

namespace lobbytest {
namespace {

// Answers every integer draw alternately with the lowest and the highest value it may, and keeps the
// ranges asked.
class RangeRecorder final : public engine::IRandomSource {
public:
    float Value() override { return 0; }
    float Range(float minInclusive, float) override { return minInclusive; }
    int Range(int minInclusive, int maxExclusive) override {
        asked.emplace_back(minInclusive, maxExclusive);
        return asked.size() % 2 == 1 ? minInclusive : maxExclusive - 1;
    }
    std::vector<std::pair<int, int>> asked;
};

class Decorations : public FrameFixture {
protected:
    void TearDown() override {
        engine::Random::ResetSource();
        FrameFixture::TearDown();
    }
};

TEST_F(Decorations, TheOnlineCountIsDrawnAtCreationAndEveryFramesFixedSteps) {
    auto recorder = std::make_shared<RangeRecorder>();
    engine::Random::SetSource(recorder);
    engine::Text* text = nullptr;
    {
        engine::World::BuildScope scope;
        auto* counter = Ui<lobby::OnlineUsersCounterVisualizer>("Online");
        text = Ui<engine::Text>("Text", counter->gameObject());
        counter->SetText(text);
        counter->SetUsersCountRange({100, 200});
        counter->SetFrames(5);
    }
    EXPECT_EQ(text->text(), "Online: 100") << "a number at once";

    // One fixed step per frame; a behaviour's fixed steps begin on the frame after its creation.
    std::vector<std::string> changes;
    std::string last = text->text();
    for (int frame = 1; frame <= 16; ++frame) {
        world.RunFrame();
        if (text->text() != last) changes.push_back("frame " + std::to_string(frame) + ": " + text->text());
        last = text->text();
    }
    EXPECT_EQ(changes, (std::vector<std::string>{"frame 6: Online: 199", "frame 11: Online: 100",
                                                 "frame 16: Online: 199"}));
    for (const auto& [min, maxExcluded] : recorder->asked) {
        EXPECT_EQ(min, 100);
        EXPECT_EQ(maxExcluded, 200) << "199 at most";
    }
}

TEST_F(Decorations, TheBackgroundIsAUniformPickOfTheDataSet) {
    const auto& backgrounds = data::ImagesConfig::Instance().Backgrounds();
    ASSERT_GE(backgrounds.size(), 2u);
    fwtest::ScriptedRandom script;
    script.Ints({1});
    auto* go = Ui("Background");
    engine::Image* image = nullptr;
    {
        engine::World::BuildScope scope;
        image = go->AddComponent<engine::Image>();
        go->AddComponent<lobby::AutoSetterRandomBackground>()->SetImage(image);
    }
    ASSERT_TRUE(image->sprite());
    EXPECT_EQ(image->sprite()->name(), backgrounds[1].Image());
    EXPECT_EQ(script.source->PendingInts(), 0u);
}

}  // namespace
}  // namespace lobbytest
