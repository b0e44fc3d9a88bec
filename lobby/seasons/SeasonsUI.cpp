#include "lobby/seasons/SeasonsUI.h"

#include <string>

#include "engine/core/GameObject.h"

namespace lobby {

void SeasonsUI::Init() {
    _model.emplace(SEASON_ID);
    UpdateVisual();
}

void SeasonsUI::UpdateVisual() {
    auto* caption = _caption.TryGet();
    if (!caption || !_model) return;
    const auto count = std::to_string(_model->Stages().size());
    int active = -1;
    std::string text = _model->Config().Caption() + ": ";
    text += _model->TryGetActiveStageIndex(active) ? "stage " + std::to_string(active + 1) + " of " + count
                                                   : "all " + count + " stages completed";
    text += ", " + std::to_string(_model->Saved().points) + " points";
    if (_model->IsExistRewardsToCanTakes()) text += ", a reward to take";
    caption->SetText(text);
}

void SeasonsUI::ClickTake(int stageIndex, data::SeasonStagePlaces placeType) {
    if (!_model || !gameObject()->activeInHierarchy()) return;
    const auto model = PlaceModel(_model->Stages().at(static_cast<std::size_t>(stageIndex)), placeType);
    if (model.IsTakeShown()) onClickTake.Invoke(model);
}

SeasonStagePlace::Model SeasonsUI::PlaceModel(const SeasonModel::Stage& stage,
                                              data::SeasonStagePlaces placeType) {
    const auto& reward = stage.Config().GetReward(placeType);
    return SeasonStagePlace::Model(placeType, stage.GetPlace(placeType),
                                   AbstractRewardVisualizer::Model(reward.Current(), reward.value.quantity),
                                   stage);
}

}  // namespace lobby
