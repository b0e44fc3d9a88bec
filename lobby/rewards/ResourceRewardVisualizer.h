#pragma once
// The small view of a resource reward: the resource's icon with "x" and the amount.
#include "data/enums/GameResources.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "lobby/rewards/AbstractRewardVisualizer.h"

namespace lobby {

class ResourceRewardVisualizer : public AbstractRewardVisualizer {
public:
    const engine::EnumType* EnumType() const override { return &engine::EnumInfo<data::GameResources>(); }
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
