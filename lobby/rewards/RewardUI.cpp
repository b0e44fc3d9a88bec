/*
 * Picks the view whose enum type matches the reward, hands it the model and draws it alone.
 * SetModel only chooses and stores; the screen changes at UpdateVisual, so call them in that
 * order.
 */
#include "lobby/rewards/RewardUI.h"

namespace lobby {

void RewardUI::SetRewardVisualizers(const std::vector<AbstractRewardVisualizer*>& views) {
    _rewardVisualizers.assign(views.begin(), views.end());
}

void RewardUI::SetModel(const AbstractRewardVisualizer::Model& model) {
    // With no matching view this becomes empty, and the next UpdateVisual leaves all views hidden.
    _currentRewardVisualizer = Get(model.rewardType);
    if (auto* view = _currentRewardVisualizer.TryGet()) view->SetModel(model);
}

void RewardUI::UpdateVisual() {
    HideAll();
    if (auto* view = _currentRewardVisualizer.TryGet()) {
        view->Show();
        view->UpdateVisual();
    }
}

AbstractRewardVisualizer* RewardUI::Get(const framework::EnumValue& value) const {
    // Types are compared by address; with two views of one type the earlier wins.
    for (const auto& ref : _rewardVisualizers)
        if (auto* view = ref.TryGet(); view && view->EnumType() == value.type) return view;
    return nullptr;
}

void RewardUI::HideAll() {
    for (const auto& ref : _rewardVisualizers)
        if (auto* view = ref.TryGet()) view->Hide();
}

}  // namespace lobby
