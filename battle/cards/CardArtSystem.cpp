/*
 * Recolours a card's pictures as one set, passing over parts or images that are gone;
 * MultiplyColor works on the current colour, so repeated calls compound until RestoreToDefault.
 */
#include "battle/cards/CardArtSystem.h"

namespace battle {

void CardArtSystem::SetColor(engine::Color color) {
    for (auto& p : _parts)
        if (p && p->Img()) p->Img()->SetColor(color);
}

void CardArtSystem::MultiplyColor(float m) {
    for (auto& p : _parts) {
        if (!p || !p->Img()) continue;
        const engine::Color c = p->Img()->color();
        p->Img()->SetColor({c.r * m, c.g * m, c.b * m, c.a * m});
    }
}

void CardArtSystem::RestoreToDefault() {
    for (auto& p : _parts)
        if (p && p->Img()) p->Img()->SetColor(p->DefaultColor());
}

}  // namespace battle
