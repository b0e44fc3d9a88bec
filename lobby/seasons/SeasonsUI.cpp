/*
 * Turns the stored season model into a ladder of stage items and relays their take presses through
 * one event. Configure has to come before Init, as without a placeholder CreateStages clears the
 * old items and builds none. Init fills the model first, because CreateStages reads it unchecked,
 * and draws last. A press on an item and a call to ClickTake both end in onClickTake. SetModel
 * only swaps the stored model and leaves the existing items in place.
 */
#include "lobby/seasons/SeasonsUI.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/Localizer.h"
#include "framework/utils/GameFuncs.h"

namespace lobby {

void SeasonsUI::Configure(const Parts& parts) {
    _scrollSystem.SetScroll(parts.scroll);
    _txtCaption = parts.txtCaption;
    _stages.Configure(parts.stagesPlaceHolder, parts.stageTemplate);
}

void SeasonsUI::Init() {
    _model.emplace(SEASON_ID);
    CreateStages();
    UpdateVisual();
}

void SeasonsUI::SetModel(const SeasonModel& model) { _model = model; }

void SeasonsUI::CreateStages() {
    _stages.DestroyAll();
    // The subscriptions go together with the items they listened to, so after a rebuild there is
    // one per current item.
    _stageTakes.clear();
    if (!_stages.PlaceHolder()) return;
    const auto& stages = _model->Stages();
    // With 3 stages the items are created in the order 2, 1, 0. The cast comes before the
    // subtraction so that an empty season starts at -1 and skips the loop, where an unsigned size
    // would wrap round.
    for (int i = static_cast<int>(stages.size()) - 1; i >= 0; --i) {
        const SeasonModel::Stage& stage = stages[static_cast<std::size_t>(i)];
        SeasonStage* item = _stages.CreateNewItem();
        item->gameObject()->SetName("Stage_" + std::to_string(i));
        // The casts keep the fraction: 30 of 120 points gives 0.25, where whole-number division
        // would give 0.
        const float progress = static_cast<float>(stage.CurrentPoints()) / static_cast<float>(stage.MaxPoints());
        item->SetModel(SeasonStage::Model(i, progress, PlaceModel(stage, data::SeasonStagePlaces::Base),
                                          PlaceModel(stage, data::SeasonStagePlaces::VIP)));
        _stageTakes.emplace_back(
            item->OnClickTake().Subscribe([this](const SeasonStagePlace::Model& place) { onClickTake.Invoke(place); }));
    }
}

void SeasonsUI::UpdateVisual() {
    if (!_model) return;
    if (auto* caption = _txtCaption.TryGet()) caption->SetText(framework::Localizer::Localize(_model->Config().Caption()));
    for (SeasonStage* stage : _stages.Items())
        if (stage) stage->UpdateVisual();
}

void SeasonsUI::Show() {
    Panel::Show();
    framework::GameFuncs::Instance()->DoActionAfterFrame(this, 1, [this] { ScrollToActiveStage(); });
}

void SeasonsUI::ScrollToActiveStage() {
    int index = -1;
    if (_model && _model->TryGetActiveStageIndex(index)) {
        engine::Log::Message("Active stage index: " + std::to_string(index));
        SeasonStage* stage = FindStage(index);
        if (!stage) return;
        engine::Log::Message(stage->gameObject()->name());
        _scrollSystem.ScrollTo(stage->gameObject()->GetComponent<engine::RectTransform>(),
                               framework::ScrollSystem::Pivot::Top, framework::ScrollSystem::ScrollingType::Vertical,
                               SCROLL_OFFSET);
    } else {
        _scrollSystem.ScrollTo(1);
    }
}

// Compares each item's own index, since list positions run the other way: with 3 stages, stage 0
// is the third item.
SeasonStage* SeasonsUI::FindStage(int index) const {
    for (SeasonStage* stage : _stages.Items())
        if (stage && stage->Index() == index) return stage;
    return nullptr;
}

void SeasonsUI::ClickTake(int stageIndex, data::SeasonStagePlaces placeType) {
    if (!_model || !gameObject()->activeInHierarchy()) return;
    // An index outside the season throws std::out_of_range; a negative one becomes a huge unsigned
    // value and throws too.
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
