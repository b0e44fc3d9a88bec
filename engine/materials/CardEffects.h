#pragma once
// The card-art material: one shader that stacks seven optional effects, each switched on and tuned by
// named material properties. The names below are the ones scripts set and the renderer reads; Read
// gathers them from a material into plain values for drawing.
//  - colour image: a colour laid over the picture;            - add image: a second picture drawn on top;
//  - hologram: moving bands of colour;                        - dissolve: the picture burns away as the
//  - glare: a bright band sweeping across;                      interpolation goes from 0 to 1;
//  - select: a pulsing outline;                               - mask: only a rectangle of the picture shows.
// An effect's "_Enabled" is an int property: 1 switches it on, anything else leaves it off.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/materials/Material.h"

namespace engine {

class CardEffects {
public:
    static constexpr const char* SHADER = "UI/CardEffects";

    static constexpr const char* MainTex = "_MainTex";
    static constexpr const char* ColorImage_Enabled = "_ColorImage_Enabled";
    static constexpr const char* ColorImage_Color = "_ColorImage_Color";
    static constexpr const char* AddImage_Enabled = "_AddImage_Enabled";
    static constexpr const char* AddImage_Texture = "_AddImage_Texture";
    static constexpr const char* AddImage_Width = "_AddImage_Width";
    static constexpr const char* AddImage_Height = "_AddImage_Height";
    static constexpr const char* AddImage_Position = "_AddImage_Position";
    static constexpr const char* Hologram_Enabled = "_Hologram_Enabled";
    static constexpr const char* Hologram_Tilling = "_Hologram_Tilling";
    static constexpr const char* Hologram_Speed = "_Hologram_Speed";
    static constexpr const char* Hologram_Color = "_Hologram_Color";
    static constexpr const char* Dissolve_Enabled = "_Dissolve_Enabled";
    static constexpr const char* Dissolve_Color = "_Dissolve_Color";
    static constexpr const char* Dissolve_Width = "_Dissolve_Width";
    static constexpr const char* Dissolve_Scale = "_Dissolve_Scale";
    static constexpr const char* Dissolve_Interpolate = "_Dissolve_Interpolate";
    static constexpr const char* Glare_Enabled = "_Glare_Enabled";
    static constexpr const char* Glare_Color = "_Glare_Color";
    static constexpr const char* Glare_Interpolate = "_Glare_Interpolate";
    static constexpr const char* Glare_Rotate = "_Glare_Rotate";
    static constexpr const char* Select_Enabled = "_Select_Enabled";
    static constexpr const char* Select_Color = "_Select_Color";
    static constexpr const char* Select_Interpolate = "_Select_Interpolate";
    static constexpr const char* Select_Speed = "_Select_Speed";
    static constexpr const char* Mask_Enabled = "_Mask_Enabled";
    static constexpr const char* Mask_Mask = "_Mask_Mask";
    static constexpr const char* Mask_Width = "_Mask_Width";
    static constexpr const char* Mask_Height = "_Mask_Height";

    struct ColorImage {
        bool enabled = false;
        Color color;
    };
    struct AddImage {
        bool enabled = false;
        std::string texture;
        float width = 1, height = 1;  // of the picture, as fractions of the card
        Vector2 position;             // its centre, from the card's centre, in fractions of the card
    };
    struct Hologram {
        bool enabled = false;
        float tilling = 0;  // bands across the card
        float speed = 0;    // bands per second
        Color color;
    };
    struct Dissolve {
        bool enabled = false;
        Color color;            // of the burning edge
        float width = 0;        // of the edge, in noise units
        float scale = 0;        // noise cells across the card
        float interpolate = 0;  // 0 whole, 1 gone
    };
    struct Glare {
        bool enabled = false;
        Color color;
        float interpolate = 0;  // 0 before the left edge, 1 past the right one
        float rotate = 0;       // the band's slant, degrees
    };
    struct Select {
        bool enabled = false;
        Color color;
        float interpolate = 0;  // the outline's strength
        float speed = 0;        // pulses per second
    };
    struct Mask {
        bool enabled = false;
        std::string mask;
        float width = 1, height = 1;  // of the visible rectangle, as fractions of the card, centred
    };
    struct Values {
        std::string mainTex;
        ColorImage colorImage;
        AddImage addImage;
        Hologram hologram;
        Dissolve dissolve;
        Glare glare;
        Select select;
        Mask mask;
    };

    // A card-art material with every effect off and the designer's usual settings for each.
    static std::shared_ptr<Material> CreateMaterial(std::string name = "CardArt");
    static Values Read(const Material& material);
    // Whether any effect is switched on (the renderer draws plainly otherwise).
    static bool AnyEnabled(const Material& material);
};

}  // namespace engine
