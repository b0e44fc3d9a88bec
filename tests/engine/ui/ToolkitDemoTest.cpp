// The toolkit scene that the drawing benchmark draws builds headless and draws a frame that is not blank.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "tests/engine/ui/ToolkitDemo.h"

TEST(ToolkitDemo, BuildsAndDrawsAFrameHeadless) {
    engine::World world(std::make_unique<engine::ManualClock>());
    world.AddSystem(std::make_shared<engine::EventSystem>());
    auto renderer = std::make_shared<engine::Renderer>(engine::RendererOptions{true, 540, 960, "ToolkitDemo"});
    world.AddSystem(renderer);
    engine::testing::ToolkitDemo::Register();
    world.LoadSceneNow(engine::testing::ToolkitDemo::SCENE);
    for (int i = 0; i < 3; ++i) world.RunFrame();
    EXPECT_EQ(world.activeScene().name, engine::testing::ToolkitDemo::SCENE);
    EXPECT_GT(renderer->graphicsDrawn(), 10);
}
