/*
 * Writes the quantity and picks the icon for the reward views derived from this class.
 */
#include "lobby/rewards/AbstractRewardVisualizer.h"

#include "engine/ui/Sprite.h"
#include "progress/models/ProxyData.h"

namespace lobby {

void AbstractRewardVisualizer::SetQuantity(int quantity) {
    _txtQuantity->SetText("x" + std::to_string(quantity));
}

void AbstractRewardVisualizer::ShowIco(engine::Image* image) const {
    if (!image) return;
    const auto sprite = progress::ProxyData::GetSprite(_model.rewardType);
    // A reward without an icon clears the image, so the previous reward's picture does not stay.
    image->SetSprite(sprite ? engine::Sprite::Load(*sprite) : nullptr);
}

}  // namespace lobby
