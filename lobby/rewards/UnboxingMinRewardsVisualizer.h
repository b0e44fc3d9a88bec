#pragma once
// The summary strip of an opened chest: one small icon per reward, in the order they were revealed. Up to
// four icons fit at full size; past that the strip shrinks by a step per extra reward, never below a fifth.
#include <string>

#include "engine/core/Transform.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/ui/Panel.h"
#include "lobby/rewards/ItemMinRewardUnboxing.h"
#include "lobby/rewards/UnboxingVisualizer.h"

namespace lobby {

class UnboxingMinRewardsVisualizer : public framework::Panel {
public:
    static constexpr float _scaleStep = 0.117f;
    static constexpr int FULL_SIZE_REWARDS = 4;
    static constexpr float MIN_SCALE = 0.2f;

    // The scale of the strip's place-holder for that many rewards.
    static float ScaleFor(int rewards);

    // Designer wiring: the place-holder of the icons and the icon template.
    void Configure(engine::Transform* placeHolder, std::string itemTemplate) {
        _miniRewards.Configure(placeHolder, std::move(itemTemplate));
    }

    void SetModel(UnboxingVisualizer::Model model) { _model = std::move(model); }
    // Scales the place-holder and makes the icons anew.
    void UpdateVisual();
    std::vector<ItemMinRewardUnboxing*> Items() const { return _miniRewards.Items(); }

private:
    framework::IerarchyItems<ItemMinRewardUnboxing> _miniRewards;
    UnboxingVisualizer::Model _model;
};

}  // namespace lobby
