/*
 * Builds the icon strip from the stored model: UpdateVisual scales the place-holder by the number
 * of rewards, then replaces the old icons, so SetModel has to come first.
 */
#include "lobby/rewards/UnboxingMinRewardsVisualizer.h"

#include <algorithm>

#include "engine/ui/Sprite.h"

namespace lobby {

float UnboxingMinRewardsVisualizer::ScaleFor(int rewards) {
    if (rewards <= FULL_SIZE_REWARDS) return 1;
    // Five rewards give 1 - 0.117 = 0.883 and ten give 0.298; eleven would give 0.181, so the
    // clamp holds the strip at 0.2.
    return std::clamp(1 - _scaleStep * static_cast<float>(rewards - FULL_SIZE_REWARDS), MIN_SCALE, 1.0f);
}

void UnboxingMinRewardsVisualizer::UpdateVisual() {
    const float scale = ScaleFor(static_cast<int>(_model.rewards.size()));
    if (auto* placeHolder = _miniRewards.PlaceHolder()) placeHolder->SetLocalScale({scale, scale, 1});
    _miniRewards.DestroyAll();
    for (const auto& reward : _model.rewards) {
        ItemMinRewardUnboxing* item = _miniRewards.CreateNewItem();
        item->SetIco(reward.ico.empty() ? nullptr : engine::Sprite::Load(reward.ico));
        item->SetText("+" + std::to_string(reward.quantity));
        if (reward.useCustomVisualData) item->SetBorderColor(reward.visualizeData.colorCardBorder);
    }
}

}  // namespace lobby
