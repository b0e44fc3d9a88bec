/*
 * Shows one reward place and reports its take press. SetModel draws the reward once, while
 * UpdateVisual asks the model for completion and the taken mark each time, so calling it after a
 * take swaps the button for the mark without a new model.
 */
#include "lobby/seasons/SeasonStagePlace.h"

#include <string>

#include "engine/ui/Sprite.h"
#include "lobby/rewards/RewardVisualizer.h"

namespace lobby {

void SeasonStagePlace::Configure(const Parts& parts) {
    _reward = parts.reward;
    _btnTake = parts.btnTake;
    _btnTakeScaleAnimator = parts.btnTakeScaleAnimator;
    _pnlTakedReward = parts.pnlTakedReward;
}

void SeasonStagePlace::Awake() {
    if (auto* animator = _btnTakeScaleAnimator.TryGet()) animator->SetBool("isON", true);
    if (auto* button = _btnTake.TryGet())
        _take = button->OnClick().Subscribe([this] {
            // A press before the first SetModel has nothing to hand on and is dropped.
            if (_model) onClickTake.Invoke(*_model);
        });
}

void SeasonStagePlace::SetModel(const Model& model) {
    _model = model;
    if (auto* reward = _reward.TryGet()) {
        // The reward's own picture, as the reward reveal shows it.
        const RewardVisualizer::Model look(model.reward.rewardType, model.reward.quantity);
        reward->SetIco(engine::Sprite::Load(look.ico));
        reward->SetText("x" + std::to_string(model.reward.quantity));
    }
}

void SeasonStagePlace::UpdateVisual() {
    if (!_model) return;
    const bool completed = _model->IsCompletedStage();
    const bool taken = _model->placeModel.IsTakedReward();
    if (auto* button = _btnTake.TryGet()) button->SwitchTo(completed && !taken);
    // The mark also needs completion, so a place marked taken on an uncompleted stage shows
    // neither button nor mark.
    if (auto* mark = _pnlTakedReward.TryGet()) mark->SwitchTo(completed && taken);
}

}  // namespace lobby
