/*
 * Checks the drawing plan that is made from a card material's effect settings, without drawing
 * anything. Each test writes properties into the material, and the fixture reads them back as
 * values and turns them into a list of steps with kind, rectangle, colour and clipping. The
 * assertions then look at the number and geometry of those steps, so the expected figures follow
 * from the card rectangle and the values set.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/materials/CardEffects.h"
#include "engine/materials/CardEffectsPlan.h"

using namespace engine;
using Kind = CardEffectsPlan::Step::Kind;

namespace {

// Spans x from 100 to 300 and y from 50 to 350 with its centre at (200, 200); the expected
// rectangles below are worked out from these numbers.
const Rect kCard{100, 50, 200, 300};

class CardEffectsPlanTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so effects switched on in one test do not
    // reach the next.
    std::shared_ptr<Material> material = CardEffects::CreateMaterial();
    // Reads the material anew on each call, so a test can change a property and call Plan again to
    // see the effect.
    CardEffectsPlan Plan(Color color = Color::White(), float time = 0) const {
        return CardEffectsPlan::Make(CardEffects::Read(*material), kCard, color, time);
    }
    static int Count(const CardEffectsPlan& p, Kind kind) {
        return static_cast<int>(
            std::count_if(p.steps.begin(), p.steps.end(), [&](auto& s) { return s.kind == kind; }));
    }
};

TEST_F(CardEffectsPlanTest, WithoutEffectsThePictureIsDrawnOnceInItsColour) {
    const auto plan = Plan(Color(1, 1, 1, 0.5f));
    ASSERT_EQ(plan.steps.size(), 1u);
    EXPECT_EQ(plan.steps[0].kind, Kind::Picture);
    EXPECT_EQ(plan.steps[0].rect, kCard);
    EXPECT_EQ(plan.steps[0].color, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(plan.clip, kCard);
    EXPECT_FALSE(plan.masked);
}

TEST_F(CardEffectsPlanTest, TintMultipliesThePictureByTheColourMixedInByItsAlpha) {
    material->SetInt(CardEffects::ColorImage_Enabled, 1);
    material->SetColor(CardEffects::ColorImage_Color, Color(1, 0, 0, 0.5f));
    const auto plan = Plan(Color(1, 1, 1, 0.8f));
    // The tint is mixed from white by its alpha: green and blue become 1 * (1 - 0.5) + 0 * 0.5 =
    // 0.5. Its alpha is used up in the mix, so the picture keeps its own 0.8.
    EXPECT_EQ(plan.steps[0].color, Color(1, 0.5f, 0.5f, 0.8f));
}

TEST_F(CardEffectsPlanTest, DissolveBurnsAwayAShareOfTheCellsThatGrowsWithTheInterpolation) {
    material->SetInt(CardEffects::Dissolve_Enabled, 1);
    // Larger than any real cell count, so the first comparison in the loop passes.
    int last = 1 << 30;
    for (float t : {0.1f, 0.5f, 0.9f}) {
        material->SetFloat(CardEffects::Dissolve_Interpolate, t);
        const auto plan = Plan();
        const int cells = Count(plan, Kind::Picture);
        EXPECT_LT(cells, last) << t;
        last = cells;
        for (auto& s : plan.steps) {
            EXPECT_GE(s.rect.x, kCard.x - 1e-3f);
            EXPECT_LE(s.rect.xMax(), kCard.xMax() + 1e-3f);
        }
        if (t == 0.5f) {
            // Ten cells across 200 units are 20 units wide, and 300 / 20 gives 15 rows, so 150 in
            // all. Halfway through, between 45 and 105 must be left; the margin is wide because
            // which cells burn need not be an exact half.
            const int all = 10 * 15;  // scale 10 across a card half as wide as high
            EXPECT_GT(cells, all * 3 / 10);
            EXPECT_LT(cells, all * 7 / 10);
            EXPECT_GT(Count(plan, Kind::Fill), 0) << "cells at the edge glow";
        }
    }
    material->SetFloat(CardEffects::Dissolve_Interpolate, 1);
    EXPECT_EQ(Count(Plan(), Kind::Picture), 0);
}

TEST_F(CardEffectsPlanTest, SelectOutlineLiesAroundTheCardOutsideTheMaskAndGrowsWithTheInterpolation) {
    material->SetInt(CardEffects::Select_Enabled, 1);
    material->SetInt(CardEffects::Mask_Enabled, 1);
    material->SetFloat(CardEffects::Mask_Width, 0.5f);
    EXPECT_EQ(Count(Plan(), Kind::Fill), 0) << "interpolation 0 shows no outline";
    material->SetFloat(CardEffects::Select_Interpolate, 1);
    const auto plan = Plan();
    EXPECT_TRUE(plan.masked);
    // Half of the width 200 is 100, centred on x = 200, so the clip starts at 150. The height
    // keeps its full 300.
    EXPECT_EQ(plan.clip, Rect(150, 50, 100, 300));
    int outside = 0;
    for (auto& s : plan.steps) {
        if (s.kind != Kind::Fill) continue;
        // The outline lies outside the card, so a step that obeyed the clip would not be seen.
        EXPECT_FALSE(s.clipped);
        EXPECT_FALSE(kCard.Contains(s.rect.center()));
        EXPECT_GT(s.color.a, 0.f);
        ++outside;
    }
    EXPECT_EQ(outside, 8);
}

TEST_F(CardEffectsPlanTest, GlareSweepsFromLeftOfTheCardToRightOfIt) {
    material->SetInt(CardEffects::Glare_Enabled, 1);
    // Returns the leftmost and rightmost x of the glare band at interpolation t, relying on the
    // band being the last step of the plan.
    auto bandAt = [&](float t) {
        material->SetFloat(CardEffects::Glare_Interpolate, t);
        const auto plan = Plan();
        EXPECT_EQ(plan.steps.back().kind, Kind::Band);
        float lo = 1e9f, hi = -1e9f;
        for (auto& c : plan.steps.back().corners) {
            lo = std::min(lo, c.x);
            hi = std::max(hi, c.x);
        }
        return std::pair{lo, hi};
    };
    // At 0 even the right end of the band has not reached the card, and at 1 even its left end has
    // passed it, so the glare is out of sight at both ends of the sweep.
    EXPECT_LE(bandAt(0).second, kCard.x + 1e-3f);
    EXPECT_GE(bandAt(1).first, kCard.xMax() - 1e-3f);
    const auto mid = bandAt(0.5f);
    EXPECT_LT(mid.first, kCard.center().x);
    EXPECT_GT(mid.second, kCard.center().x);
}

TEST_F(CardEffectsPlanTest, AddedPictureAndHologramBandsLieOnTheCard) {
    material->SetInt(CardEffects::AddImage_Enabled, 1);
    material->SetTexture(CardEffects::AddImage_Texture, "Sprites/Frost");
    material->SetFloat(CardEffects::AddImage_Width, 0.5f);
    material->SetFloat(CardEffects::AddImage_Height, 0.5f);
    material->SetVector(CardEffects::AddImage_Position, Vector4(0.25f, 0.25f));
    material->SetInt(CardEffects::Hologram_Enabled, 1);
    material->SetFloat(CardEffects::Hologram_Tilling, 6);
    const auto plan = Plan(Color::White(), 0.3f);
    ASSERT_EQ(Count(plan, Kind::AddedPicture), 1);
    const auto added = *std::find_if(plan.steps.begin(), plan.steps.end(),
                                     [](auto& s) { return s.kind == Kind::AddedPicture; });
    EXPECT_EQ(added.texture, "Sprites/Frost");
    // The size is half of the card, 100 x 150. The centre moves by 0.25 * 200 = 50 to x = 250 and
    // by 0.25 * 300 = 75 to y = 125; a positive y offset lowers y because y grows downwards here.
    EXPECT_EQ(added.rect, Rect(200, 50, 100, 150)) << "up and to the right, a quarter of the card off centre";
    const int bands = Count(plan, Kind::Fill);
    EXPECT_GE(bands, 6);
    // One band more than the tiling of 6 is allowed, as the pattern need not start at the card's
    // edge.
    EXPECT_LE(bands, 7);
    for (auto& s : plan.steps)
        if (s.kind == Kind::Fill) {
            EXPECT_TRUE(kCard.Contains(s.rect.center()));
        }
}

}  // namespace
