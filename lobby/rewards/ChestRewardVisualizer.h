#pragma once
// The small view of a chest reward: the chest's icon with "x" and the number of chests.
#include "data/enums/Chests.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "lobby/rewards/AbstractRewardVisualizer.h"

namespace lobby {

class ChestRewardVisualizer : public AbstractRewardVisualizer {
public:
    const engine::EnumType* EnumType() const override { return &engine::EnumInfo<data::Chests>(); }
    // The quantity, then the reward's icon.
    void UpdateVisual() override {
        AbstractRewardVisualizer::UpdateVisual();
        ShowIco(_img.TryGet());
    }

    // Designer wiring.
    void SetImage(engine::Image* image) { _img = image; }

private:
    engine::Ref<engine::Image> _img;
};

}  // namespace lobby
