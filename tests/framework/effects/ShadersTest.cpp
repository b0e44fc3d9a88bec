// The card-art shader's controllers: property names and types written and read back, and the animated
// interpolation on the manual clock.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/materials/CardEffects.h"
#include "framework/effects/ShadersManager.h"

namespace {
using namespace framework;
using engine::Color;
using engine::Material;

// Members are built in declaration order: the world first, then the material, then the manager
// that takes it. Teardown runs the other way, so the world outlives the controllers that animate
// in it.
class ShadersTest : public ::testing::Test {
protected:
    // Each frame advances the clock by 0.25 s, a value binary floats hold exactly, which allows
    // the interpolation tests to compare whole lists of floats.
    ShadersTest() : world(std::make_unique<engine::ManualClock>(0.25)) {}
    engine::World world;
    std::shared_ptr<Material> material = engine::CardEffects::CreateMaterial();
    ShadersManager shaders{material};
};

TEST_F(ShadersTest, EveryPropertyIsWrittenUnderItsNameAndReadBack) {
    shaders.colorImage.Color.SetValue({1, 0, 0, 0.5f});
    shaders.addImage.Texture.SetValue("Sprites/Crown");
    shaders.addImage.Width.SetValue(0.4f);
    shaders.addImage.Height.SetValue(0.3f);
    shaders.addImage.Position.SetValue({0.1f, -0.2f});
    shaders.hologram.Tilling.SetValue(6);
    shaders.hologram.Speed.SetValue(2);
    shaders.hologram.Color.SetValue({0, 1, 1, 1});
    shaders.dissolve.Color.SetValue({1, 0.5f, 0, 1});
    shaders.dissolve.Width.SetValue(0.05f);
    shaders.dissolve.Scale.SetValue(12);
    // Writes the property directly, with no animation, so no frame has to run before it is read.
    shaders.dissolve.SetInterpolate(0.3f);
    shaders.glare.Color.SetValue({1, 1, 1, 0.8f});
    shaders.glare.Rotate.SetValue(30);
    shaders.glare.SetInterpolate(0.6f);
    shaders.select.Color.SetValue({1, 1, 0, 1});
    shaders.select.Speed.SetValue(3);
    shaders.select.SetInterpolate(1);
    shaders.mask.Mask.SetValue("Sprites/Mask");
    shaders.mask.Width.SetValue(0.8f);
    shaders.mask.Height.SetValue(0.5f);
    // The main texture carries no controller prefix: setting it through select writes _MainTex on
    // the shared material.
    shaders.select.SetMainTexture("Sprites/Hero");

    // Reading through the material by literal name, not through the controllers, catches a wrong
    // property name that a write and read by the same controller would hide.
    const Material& m = *material;
    EXPECT_EQ(m.GetColor("_ColorImage_Color"), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(m.GetTexture("_AddImage_Texture"), "Sprites/Crown");
    EXPECT_FLOAT_EQ(m.GetFloat("_AddImage_Width"), 0.4f);
    EXPECT_FLOAT_EQ(m.GetFloat("_AddImage_Height"), 0.3f);
    // A two-component position is stored as a Vector4 with z and w at 0, and Position.Value below
    // turns it back.
    EXPECT_EQ(m.GetVector("_AddImage_Position"), engine::Vector4(0.1f, -0.2f, 0, 0));
    EXPECT_FLOAT_EQ(m.GetFloat("_Hologram_Tilling"), 6);
    EXPECT_FLOAT_EQ(m.GetFloat("_Hologram_Speed"), 2);
    EXPECT_EQ(m.GetColor("_Hologram_Color"), Color(0, 1, 1, 1));
    EXPECT_EQ(m.GetColor("_Dissolve_Color"), Color(1, 0.5f, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Dissolve_Width"), 0.05f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Dissolve_Scale"), 12);
    EXPECT_FLOAT_EQ(m.GetFloat("_Dissolve_Interpolate"), 0.3f);
    EXPECT_EQ(m.GetColor("_Glare_Color"), Color(1, 1, 1, 0.8f));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glare_Rotate"), 30);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glare_Interpolate"), 0.6f);
    EXPECT_EQ(m.GetColor("_Select_Color"), Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Select_Speed"), 3);
    EXPECT_FLOAT_EQ(m.GetFloat("_Select_Interpolate"), 1);
    EXPECT_EQ(m.GetTexture("_Mask_Mask"), "Sprites/Mask");
    EXPECT_FLOAT_EQ(m.GetFloat("_Mask_Width"), 0.8f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Mask_Height"), 0.5f);
    EXPECT_EQ(m.GetTexture("_MainTex"), "Sprites/Hero");
    // What the renderer reads is what the controllers wrote.
    auto v = engine::CardEffects::Read(m);
    EXPECT_FLOAT_EQ(v.dissolve.interpolate, 0.3f);
    EXPECT_EQ(v.addImage.position, engine::Vector2(0.1f, -0.2f));
    EXPECT_EQ(shaders.addImage.Position.Value(), engine::Vector2(0.1f, -0.2f));
    EXPECT_EQ(shaders.hologram.Color.Value(), Color(0, 1, 1, 1));
}

TEST_F(ShadersTest, EnabledIsTrueOnlyForExactlyOneAndDisableAllClearsTheSeven) {
    // The order must match the manager's list, since names[i] is compared with _shaders[i] by
    // index.
    const char* names[] = {"_ColorImage_Enabled", "_AddImage_Enabled", "_Hologram_Enabled",
                           "_Dissolve_Enabled",   "_Glare_Enabled",    "_Select_Enabled",
                           "_Mask_Enabled"};
    ASSERT_EQ(shaders._shaders.size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& enabled = shaders._shaders[i]->Enabled();
        EXPECT_EQ(enabled.PropertyID(), Material::PropertyToID(names[i]));
        // The flag is an integer in the material, and just 1 counts as true; 2 and -1 do not,
        // unlike a usual C++ conversion to bool. The first pair spells out its type so that the
        // other braces can take it.
        for (auto [stored, expected] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
            material->SetInt(names[i], stored);
            EXPECT_EQ(enabled.Value(), expected) << names[i] << " = " << stored;
        }
        // Leaves each flag at 1 when the loop ends, which gives DisableAll something to clear in
        // all seven.
        enabled.SetValue(true);
        EXPECT_EQ(material->GetInt(names[i]), 1);
    }
    shaders.DisableAll();
    for (auto* n : names) EXPECT_EQ(material->GetInt(n), 0) << n;
    EXPECT_FALSE(engine::CardEffects::AnyEnabled(*material));
}

TEST_F(ShadersTest, FindReturnsTheListedControllerOfAKind) {
    EXPECT_EQ(shaders.Find<GlareShaderController>(), &shaders.glare);
    // Asking for a base type returns the first match in list order: dissolve stands ahead of the
    // other interpolated controllers, and colorImage heads the whole list.
    EXPECT_EQ(shaders.Find<AbstractInterpolatedShaderController>(), &shaders.dissolve);
    EXPECT_EQ(shaders.Find<AbstractShaderController>(), &shaders.colorImage);
}

TEST_F(ShadersTest, PropertyOfAnUnknownTypeFails) {
    // Creating a property of an unsupported type succeeds; the error comes with the first read or
    // write.
    ShaderProperty<double> odd(material, "_Odd");
    try {
        odd.Value();
        FAIL();
    } catch (const std::invalid_argument& e) {
        // rfind with position 0 tests for a prefix, so the rest of the message may vary.
        EXPECT_EQ(std::string(e.what()).rfind("Type undefined ", 0), 0u) << e.what();
    }
    EXPECT_THROW(odd.SetValue(1.0), std::invalid_argument);
    // A property can also be made from a numeric id. It reaches the same slot as the named one, so
    // glare sees the 45.
    ShaderProperty<float> byId(material, Material::PropertyToID("_Glare_Rotate"));
    byId.SetValue(45);
    EXPECT_FLOAT_EQ(shaders.glare.Rotate.Value(), 45);
}

// Frames are 0.25 s long.
TEST_F(ShadersTest, InterpolationAppliesFromAtOnceThenEachFrameAndEndsExactlyOnTo) {
    std::vector<float> seen;
    InterpolateControllerAsync anim([&](float v) { seen.push_back(v); });
    world.RunFrame();
    anim.Interpolate(0, 1, 0.5f);
    // The start value is applied inside the call, before any frame runs.
    EXPECT_EQ(seen, std::vector<float>{0});
    world.RunFrames(3);
    // After 0.25 s of 0.5 s the value is 0.5, and after the second frame it is 1. The third frame
    // adds nothing, so the animation has ended.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.5f, 1}));
}

TEST_F(ShadersTest, KilledCardDissolvesToFullyGone) {
    world.RunFrame();
    shaders.dissolve.Enabled().SetValue(true);
    // The time is not a multiple of the frame: 0.25 / 0.6 and 0.5 / 0.6 fall short, and the third
    // frame, at 0.75 s, overshoots. The value must be held at 1 instead of passing it.
    shaders.dissolve.InterpolateController.Interpolate(0, 1, 0.6f);
    world.RunFrames(5);
    EXPECT_FLOAT_EQ(material->GetFloat("_Dissolve_Interpolate"), 1);
}

TEST_F(ShadersTest, InterpolationOfNoTimeAppliesTheEndAtOnce) {
    // Zero and negative times skip the start value, apply the end value once inside the call and
    // leave nothing to run in later frames.
    for (float time : {0.f, -0.5f}) {
        std::vector<float> seen;
        InterpolateControllerAsync anim([&](float v) { seen.push_back(v); });
        anim.Interpolate(0.2f, 0.9f, time);
        EXPECT_EQ(seen, std::vector<float>{0.9f}) << time;
        world.RunFrames(2);
        EXPECT_EQ(seen.size(), 1u);
    }
}

TEST_F(ShadersTest, SecondInterpolationCancelsTheFirstAndStartsFromItsOwnFrom) {
    std::vector<float> seen;
    InterpolateControllerAsync anim([&](float v) { seen.push_back(v); });
    world.RunFrame();
    anim.Interpolate(0, 1, 1);  // 0
    world.RunFrame();           // 0.25
    anim.Interpolate(1, 0, 0.5f);
    world.RunFrames(4);
    // The first run gives 0 and 0.25, the second 1, 0.5 and 0. Had the first gone on, its 0.5,
    // 0.75 and 1 would be mixed into the list.
    EXPECT_EQ(seen, (std::vector<float>{0, 0.25f, 1, 0.5f, 0}));
}

TEST_F(ShadersTest, ControllerGoneMidAnimationAppliesNothingMore) {
    // Declared outside the inner scope because the callback holds a reference to it and it is read
    // after the controller is destroyed.
    std::vector<float> seen;
    {
        InterpolateControllerAsync anim([&](float v) { seen.push_back(v); });
        world.RunFrame();
        anim.Interpolate(0, 1, 1);
    }
    // Five frames cover more than the full second of the animation, so a callback that was still
    // alive would show up.
    world.RunFrames(5);
    EXPECT_EQ(seen, std::vector<float>{0});
}

}  // namespace
