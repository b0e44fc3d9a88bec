/*
 * Builds card-art materials and reads them back as plain values for drawing. CreateMaterial writes
 * the switches and tuning values as named properties, Read gathers the same names into a Values
 * copy, and AnyEnabled looks only at the switches. No state is kept here: everything lives in the
 * material, so a changed property shows at the next Read.
 */
#include "engine/materials/CardEffects.h"

namespace engine {
namespace {
bool On(const Material& m, const char* name) { return m.GetInt(name) == 1; }
// CreateMaterial and AnyEnabled both walk this list, so a new effect's switch has to be added here
// to start off and to be noticed.
constexpr const char* kEnabled[] = {CardEffects::ColorImage_Enabled, CardEffects::AddImage_Enabled,
                                    CardEffects::Hologram_Enabled,   CardEffects::Dissolve_Enabled,
                                    CardEffects::Glare_Enabled,      CardEffects::Select_Enabled,
                                    CardEffects::Mask_Enabled};
Vector2 Xy(const Material& m, const char* name) {
    const Vector4 v = m.GetVector(name);
    return {v.x, v.y};
}
}  // namespace

std::shared_ptr<Material> CardEffects::CreateMaterial(std::string name) {
    auto m = std::make_shared<Material>(SHADER, std::move(name));
    for (const char* enabled : kEnabled) m->SetInt(enabled, 0);
    m->SetColor(ColorImage_Color, Color(1, 1, 1, 0.5f));
    m->SetFloat(AddImage_Width, 1);
    m->SetFloat(AddImage_Height, 1);
    m->SetVector(AddImage_Position, Vector4(0, 0));
    m->SetFloat(Hologram_Tilling, 12);
    m->SetFloat(Hologram_Speed, 0.5f);
    m->SetColor(Hologram_Color, Color(0.4f, 0.9f, 1, 0.2f));
    m->SetColor(Dissolve_Color, Color(1, 0.55f, 0.1f, 1));
    m->SetFloat(Dissolve_Width, 0.08f);
    m->SetFloat(Dissolve_Scale, 10);
    // 0 means still whole, so the effect can be switched on first and then animated towards 1.
    m->SetFloat(Dissolve_Interpolate, 0);
    m->SetColor(Glare_Color, Color(1, 1, 1, 0.6f));
    m->SetFloat(Glare_Interpolate, 0);
    m->SetFloat(Glare_Rotate, 25);
    m->SetColor(Select_Color, Color(1, 0.85f, 0.2f, 1));
    m->SetFloat(Select_Interpolate, 0);
    m->SetFloat(Select_Speed, 1);
    m->SetFloat(Mask_Width, 1);
    m->SetFloat(Mask_Height, 1);
    return m;
}

// The structs are filled by position, so each braced list must follow the field order in the
// header; two swapped floats would still compile.
CardEffects::Values CardEffects::Read(const Material& m) {
    Values v;
    v.mainTex = m.GetTexture(MainTex);
    v.colorImage = {On(m, ColorImage_Enabled), m.GetColor(ColorImage_Color)};
    v.addImage = {On(m, AddImage_Enabled), m.GetTexture(AddImage_Texture), m.GetFloat(AddImage_Width),
                  m.GetFloat(AddImage_Height), Xy(m, AddImage_Position)};
    v.hologram = {On(m, Hologram_Enabled), m.GetFloat(Hologram_Tilling), m.GetFloat(Hologram_Speed),
                  m.GetColor(Hologram_Color)};
    v.dissolve = {On(m, Dissolve_Enabled), m.GetColor(Dissolve_Color), m.GetFloat(Dissolve_Width),
                  m.GetFloat(Dissolve_Scale), m.GetFloat(Dissolve_Interpolate)};
    v.glare = {On(m, Glare_Enabled), m.GetColor(Glare_Color), m.GetFloat(Glare_Interpolate),
               m.GetFloat(Glare_Rotate)};
    v.select = {On(m, Select_Enabled), m.GetColor(Select_Color), m.GetFloat(Select_Interpolate),
                m.GetFloat(Select_Speed)};
    v.mask = {On(m, Mask_Enabled), m.GetTexture(Mask_Mask), m.GetFloat(Mask_Width), m.GetFloat(Mask_Height)};
    return v;
}

// Tests the switches alone: a glare that is on with interpolation 0 still counts.
bool CardEffects::AnyEnabled(const Material& m) {
    for (const char* enabled : kEnabled)
        if (On(m, enabled)) return true;
    return false;
}

}  // namespace engine
