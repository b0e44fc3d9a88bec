#pragma once
// How the card-art effects look, worked out as a short list of simple drawing steps that any 2D renderer
// can carry out (parts of the picture, filled rectangles, a slanted band, a second picture), so the
// effects need no shader program. Coordinates are screen pixels with y growing downwards.
//  - colour image: the picture's colour is multiplied by the colour, mixed in by the colour's alpha;
//  - add image: the second picture at its width, height and position (fractions of the card);
//  - hologram: bands of colour, `tilling` across the height, drifting down at `speed` bands a second;
//  - dissolve: the picture is cut into cells (`scale` across); a cell whose noise is below the
//    interpolation is gone, one just above it glows in the edge colour (`width` wide in noise);
//  - glare: a band slanted by `rotate` degrees sweeps from the left (0) to the right (1), added light;
//  - select: an outline around the card, as strong as the interpolation, pulsing `speed` times a second;
//  - mask: only the centred rectangle of `width` x `height` of the card shows (a clip).
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/materials/CardEffects.h"

namespace engine {

class CardEffectsPlan {
public:
    enum class Blend { Alpha, Add };
    struct Step {
        enum class Kind {
            Picture,       // the part `source` (0..1 of the picture) into `rect`, coloured by `color`
            Fill,          // `rect` filled with `color`
            Band,          // the quad `corners` filled with `color`
            AddedPicture,  // the texture `texture` into `rect`, coloured by `color`
        };
        Kind kind = Kind::Picture;
        Rect rect;
        Rect source{0, 0, 1, 1};
        Vector2 corners[4];
        Color color;
        Blend blend = Blend::Alpha;
        bool clipped = true;  // inside the mask's clip (the select outline lies outside it)
        std::string texture;
    };

    // The steps for a picture drawn into `rect` with the graphic's colour, at `time` seconds.
    static CardEffectsPlan Make(const CardEffects::Values& effects, Rect rect, Color color, float time);

    Rect clip;  // where clipped steps may draw (the whole rect without a mask)
    bool masked = false;
    std::vector<Step> steps;  // in drawing order
};

}  // namespace engine
