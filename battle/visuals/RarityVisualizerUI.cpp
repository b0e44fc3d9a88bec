/*
 * Applies a rarity's config entry to a caption and two images.
 */
#include "battle/visuals/RarityVisualizerUI.h"

#include "data/configs/RarityConfig.h"

namespace battle {

void RarityVisualizerUI::SwitchTo(data::Rarity rarity) {
    const auto entry = data::RarityConfig::Instance().Get(rarity);
    const engine::Color c = entry.color;
    _txtCaption->SetText(entry.caption);
    // The products are not capped here: a channel of 0.8 becomes 1.2.
    _txtCaption->SetColor({c.r * 1.5f, c.g * 1.5f, c.b * 1.5f, c.a * 1.5f});
    _imgFill->SetColor({c.r, c.g, c.b, 80.f / 255.f});
    _imgBody->SetColor(c);
}

}  // namespace battle
