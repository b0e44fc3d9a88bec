#pragma once
// The lobby's Seasons tab, a stand-in of the season ladder: its caption tells the season, the stage being
// filled and whether a reward waits. A take press of a stage place goes to the lobby with that place's
// model; the lobby grants the reward, marks the place and redraws this screen.
#include <optional>

#include "data/enums/SeasonStagePlaces.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"
#include "lobby/seasons/SeasonModel.h"
#include "lobby/seasons/SeasonStagePlace.h"

namespace lobby {

class SeasonsUI : public framework::Panel {
public:
    static constexpr int SEASON_ID = 0;  // the one season the lobby shows

    // A take button of a stage place was pressed.
    engine::EventView<const SeasonStagePlace::Model&> OnClickTake() {
        return engine::EventView<const SeasonStagePlace::Model&>(onClickTake);
    }

    // Builds the model of the lobby's season and draws.
    void Init();
    void UpdateVisual();
    // The player's press on the take button of a stage's place: the button is there only while the stage is
    // completed and the place not taken (the VIP one also without VIP), otherwise nothing happens.
    void ClickTake(int stageIndex, data::SeasonStagePlaces placeType);

    // Designer wiring.
    void SetCaption(engine::Text* caption) { _caption = caption; }

private:
    // What a place of the stage stands for: the place, the stage's reward for it, and the stage.
    static SeasonStagePlace::Model PlaceModel(const SeasonModel::Stage& stage,
                                              data::SeasonStagePlaces placeType);

    engine::Event<const SeasonStagePlace::Model&> onClickTake;
    engine::Ref<engine::Text> _caption;
    std::optional<SeasonModel> _model;
};

}  // namespace lobby
