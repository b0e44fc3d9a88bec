/*
 * Joins the two reward places of a stage into one view: SetModel hands each place its model and
 * relays both take presses through one event, and UpdateVisual redraws from the stored model. Both
 * places must be wired before SetModel; the bar is optional.
 */
#include "lobby/seasons/SeasonStage.h"

namespace lobby {

void SeasonStage::Configure(const Parts& parts) {
    _progressBar = parts.progressBar;
    _basePlace = parts.basePlace;
    _vipPlace = parts.vipPlace;
}

void SeasonStage::SetModel(const Model& model) {
    _model = model;
    auto relay = [this](const SeasonStagePlace::Model& place) { onClickTake.Invoke(place); };
    _basePlace->SetModel(model.basePlaceModel);
    _vipPlace->SetModel(model.vipPlaceModel);
    _baseTake = _basePlace->OnClickTake().Subscribe(relay);
    _vipTake = _vipPlace->OnClickTake().Subscribe(relay);
}

void SeasonStage::UpdateVisual() {
    if (!_model) return;
    if (auto* bar = _progressBar.TryGet()) bar->SetFillAmount(_model->progressNormalize);
    _basePlace->UpdateVisual();
    _vipPlace->UpdateVisual();
}

SeasonStagePlace* SeasonStage::GetPlace(data::SeasonStagePlaces placeType) const {
    // Any value other than VIP gives the Base place, unlike SeasonModel's GetPlace, which throws.
    return placeType == data::SeasonStagePlaces::VIP ? _vipPlace.TryGet() : _basePlace.TryGet();
}

}  // namespace lobby
