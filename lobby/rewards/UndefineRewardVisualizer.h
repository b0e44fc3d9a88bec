#pragma once
// The small view of a hidden reward: only "x" and the quantity.
#include "data/enums/UndefinedRewards.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "lobby/rewards/AbstractRewardVisualizer.h"

namespace lobby {

class UndefineRewardVisualizer : public AbstractRewardVisualizer {
public:
    const engine::EnumType* EnumType() const override { return &engine::EnumInfo<data::UndefinedRewards>(); }

    // Designer wiring.
    void SetImage(engine::Image* image) { _img = image; }

private:
    engine::Ref<engine::Image> _img;  // kept for the scene's layout; the quantity alone is shown
};

}  // namespace lobby
