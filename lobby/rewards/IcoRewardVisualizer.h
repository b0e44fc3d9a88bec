#pragma once
// The small view of a reward shown by its icon: the icon with "x" and the quantity, for the rewards of one
// enum (chests, resources).
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "lobby/rewards/AbstractRewardVisualizer.h"

namespace lobby {

template <class TEnum>
class IcoRewardVisualizer : public AbstractRewardVisualizer {
public:
    const engine::EnumType* EnumType() const override { return &engine::EnumInfo<TEnum>(); }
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
