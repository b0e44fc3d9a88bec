/*
 * Checks that a material stores typed properties under names and ids, that clones keep their own
 * values, and that the card effects are read from those properties. Names are turned into ids
 * through a table shared by all materials, while the values belong to one material. A
 * parameterized test takes each listed property through a write by name and a read by id, choosing
 * the accessor pair from the type the value holds. The last test follows written properties into
 * the struct that CardEffects::Read returns.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "engine/materials/CardEffects.h"
#include "engine/materials/Material.h"

using namespace engine;

namespace {

TEST(MaterialTest, CopiesChangeIndependentlyOfTheSharedOriginal) {
    auto shared = CardEffects::CreateMaterial();
    // Both clones are taken before anything is written, so a change seen in the other clone or in
    // the original would mean that they share storage.
    auto cardA = shared->Clone();
    auto cardB = shared->Clone();
    cardA->SetInt(CardEffects::Dissolve_Enabled, 1);
    cardA->SetFloat(CardEffects::Dissolve_Interpolate, 0.5f);
    cardB->SetColor(CardEffects::ColorImage_Color, Color(1, 0, 0, 1));

    EXPECT_EQ(cardA->GetInt(CardEffects::Dissolve_Enabled), 1);
    EXPECT_EQ(cardB->GetInt(CardEffects::Dissolve_Enabled), 0);
    EXPECT_EQ(shared->GetInt(CardEffects::Dissolve_Enabled), 0);
    EXPECT_FLOAT_EQ(shared->GetFloat(CardEffects::Dissolve_Interpolate), 0.f);
    EXPECT_EQ(cardB->GetColor(CardEffects::ColorImage_Color), Color(1, 0, 0, 1));
    EXPECT_NE(cardA->GetColor(CardEffects::ColorImage_Color), Color(1, 0, 0, 1));
    EXPECT_EQ(cardA->shader(), CardEffects::SHADER);

    // A copy of a copy starts from the copy's values and then goes its own way too.
    auto cardC = cardA->Clone();
    // The change comes after cardC was cloned, so cardC must still hold the 0.5 it started with.
    cardA->SetFloat(CardEffects::Dissolve_Interpolate, 0.9f);
    EXPECT_FLOAT_EQ(cardC->GetFloat(CardEffects::Dissolve_Interpolate), 0.5f);
}

TEST(MaterialTest, IdsComeFromNamesOnceAndNameTheirProperty) {
    const int id = Material::PropertyToID("_Glare_Rotate");
    // The name is put together at run time, so the match has to come from its characters and not
    // from the address of a literal.
    EXPECT_EQ(Material::PropertyToID(std::string("_Glare_") + "Rotate"), id);
    EXPECT_NE(Material::PropertyToID("_Glare_Color"), id);
    EXPECT_EQ(Material::PropertyName(id), "_Glare_Rotate");
    EXPECT_THROW(Material::PropertyName(-5), std::out_of_range);

    // Made without a shader, which shows that setting and reading properties does not depend on
    // one.
    Material m;
    m.SetFloat(id, 30);
    EXPECT_FLOAT_EQ(m.GetFloat("_Glare_Rotate"), 30.f);
    EXPECT_TRUE(m.HasProperty("_Glare_Rotate"));
    EXPECT_FALSE(m.HasProperty("_Glare_Color"));
    EXPECT_EQ(m.GetColor("_Glare_Color"), Color(0, 0, 0, 0)) << "unset colours read black-transparent";
}

// Every effect property with a value of its kind: written by name, read back by id.
struct PropertyCase {
    const char* name;
    // The type held here decides which setter and getter the test uses.
    Material::Value value;
};
// GoogleTest finds this by argument lookup and prints the property name when a case fails, where
// it would otherwise dump raw bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest runs the test body once for each property listed in the instantiation below.
class EffectProperties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(EffectProperties, WrittenByNameAndReadBackById) {
    const auto& p = GetParam();
    Material m(CardEffects::SHADER);
    const int id = Material::PropertyToID(p.name);
    // The lambda is compiled once for each type the value can hold, and if constexpr keeps only
    // the matching branch. The final else takes what is left, the texture names. A new type in
    // Material::Value would land there as well and needs its own branch.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int>) {
                m.SetInt(p.name, v);
                EXPECT_EQ(m.GetInt(id), v);
            } else if constexpr (std::is_same_v<T, float>) {
                m.SetFloat(p.name, v);
                EXPECT_FLOAT_EQ(m.GetFloat(id), v);
            } else if constexpr (std::is_same_v<T, Color>) {
                m.SetColor(p.name, v);
                EXPECT_EQ(m.GetColor(id), v);
            } else if constexpr (std::is_same_v<T, Vector4>) {
                m.SetVector(p.name, v);
                EXPECT_EQ(m.GetVector(id), v);
            } else {
                m.SetTexture(p.name, v);
                EXPECT_EQ(m.GetTexture(id), v);
            }
        },
        p.value);
    EXPECT_EQ(Material::PropertyName(id), p.name);
}

// The literal picks the stored type: 1 is an int and goes through SetInt, while 1.f is a float and
// goes through SetFloat, so the suffix matters. Texture names are wrapped in std::string to make
// that type explicit. The last argument builds the case names and skips the leading underscore, so
// "_MainTex" runs as "MainTex"; names must stay unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    CardArt, EffectProperties,
    ::testing::Values(
        PropertyCase{"_MainTex", std::string("Sprites/Cards/Knight")}, PropertyCase{"_ColorImage_Enabled", 1},
        PropertyCase{"_ColorImage_Color", Color(1, 0, 0, 0.5f)}, PropertyCase{"_AddImage_Enabled", 1},
        PropertyCase{"_AddImage_Texture", std::string("Frost")}, PropertyCase{"_AddImage_Width", 0.5f},
        PropertyCase{"_AddImage_Height", 0.25f},
        PropertyCase{"_AddImage_Position", Vector4(0.1f, -0.2f, 0, 0)}, PropertyCase{"_Hologram_Enabled", 1},
        PropertyCase{"_Hologram_Tilling", 20.f}, PropertyCase{"_Hologram_Speed", 2.f},
        PropertyCase{"_Hologram_Color", Color(0, 1, 1, 0.3f)}, PropertyCase{"_Dissolve_Enabled", 1},
        PropertyCase{"_Dissolve_Color", Color(1, 0.5f, 0, 1)}, PropertyCase{"_Dissolve_Width", 0.1f},
        PropertyCase{"_Dissolve_Scale", 8.f}, PropertyCase{"_Dissolve_Interpolate", 0.5f},
        PropertyCase{"_Glare_Enabled", 1}, PropertyCase{"_Glare_Color", Color(1, 1, 1, 0.7f)},
        PropertyCase{"_Glare_Interpolate", 0.3f}, PropertyCase{"_Glare_Rotate", 45.f},
        PropertyCase{"_Select_Enabled", 1}, PropertyCase{"_Select_Color", Color(1, 0.9f, 0.1f, 1)},
        PropertyCase{"_Select_Interpolate", 1.f}, PropertyCase{"_Select_Speed", 3.f},
        PropertyCase{"_Mask_Enabled", 1}, PropertyCase{"_Mask_Mask", std::string("RoundRect")},
        PropertyCase{"_Mask_Width", 0.8f}, PropertyCase{"_Mask_Height", 0.6f}),
    [](const auto& info) { return std::string(info.param.name + 1); });

TEST(CardEffectsTest, ReadsWhatScriptsWroteAndAnEffectIsOnOnlyAtExactlyOne) {
    auto m = CardEffects::CreateMaterial();
    // A new material has default settings but no effect switched on.
    EXPECT_FALSE(CardEffects::AnyEnabled(*m));
    m->SetInt(CardEffects::Dissolve_Enabled, 2);
    EXPECT_FALSE(CardEffects::Read(*m).dissolve.enabled) << "only 1 switches an effect on";
    m->SetInt(CardEffects::Dissolve_Enabled, 1);
    m->SetFloat(CardEffects::Dissolve_Interpolate, 0.5f);
    m->SetInt(CardEffects::Select_Enabled, 1);
    // The position has two components, so the 9s in z and w must not show up in what is read.
    m->SetVector(CardEffects::AddImage_Position, Vector4(0.25f, 0.5f, 9, 9));
    m->SetTexture(CardEffects::MainTex, "Sprites/Cards/Archer");

    // Read hands back plain values; it is called after the last write so that it holds them all.
    const auto v = CardEffects::Read(*m);
    EXPECT_TRUE(CardEffects::AnyEnabled(*m));
    EXPECT_TRUE(v.dissolve.enabled);
    EXPECT_FLOAT_EQ(v.dissolve.interpolate, 0.5f);
    EXPECT_TRUE(v.select.enabled);
    EXPECT_FALSE(v.glare.enabled);
    EXPECT_EQ(v.addImage.position, Vector2(0.25f, 0.5f));
    EXPECT_EQ(v.mainTex, "Sprites/Cards/Archer");
    EXPECT_GT(v.dissolve.scale, 0.f) << "the usual settings come with a new card-art material";
}

}  // namespace
