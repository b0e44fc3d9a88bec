#pragma once
// A small reward widget of a list item or an offer: one reward as a picture with "x" and the quantity,
// drawn by whichever of its views shows that kind of reward. Its owner gives it a view for every kind of
// reward it may be given; for any other kind it has no current view and draws nothing.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/containers/EnumValue.h"
#include "lobby/rewards/AbstractRewardVisualizer.h"

namespace lobby {

class RewardUI : public engine::Behaviour {
public:
    // Designer wiring: the views, one per kind.
    void SetRewardVisualizers(const std::vector<AbstractRewardVisualizer*>& views);

    // The view of the reward's kind becomes the current one and takes the model.
    void SetModel(const AbstractRewardVisualizer::Model& model);
    // Hides every view, then shows and draws the current one.
    void UpdateVisual();
    // The first view of the enum value's type, or none.
    AbstractRewardVisualizer* Get(const framework::EnumValue& value) const;
    void HideAll();
    AbstractRewardVisualizer* CurrentRewardVisualizer() const { return _currentRewardVisualizer.TryGet(); }

private:
    std::vector<engine::Ref<AbstractRewardVisualizer>> _rewardVisualizers;
    engine::Ref<AbstractRewardVisualizer> _currentRewardVisualizer;
};

}  // namespace lobby
