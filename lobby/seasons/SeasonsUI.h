#pragma once
// The lobby's Seasons tab: the season ladder, one stage item per stage of the shown season, the last stage at
// the top and stage 0 at the bottom, in a vertical scroll view that brings the stage being filled into view
// each time the tab is shown. A take press of a stage place goes to the lobby with that place's model; the
// lobby grants the reward, marks the place and redraws this screen.
#include <optional>
#include <string>

#include "data/enums/SeasonStagePlaces.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ScrollSystem.h"
#include "lobby/seasons/SeasonModel.h"
#include "lobby/seasons/SeasonStage.h"
#include "lobby/seasons/SeasonStagePlace.h"

namespace lobby {

class SeasonsUI : public framework::Panel {
public:
    static constexpr int SEASON_ID = 0;  // the one season the lobby shows
    // Where the stage being filled comes to rest: its top edge this far below the view's top.
    static constexpr float SCROLL_OFFSET = -500;

    // A take button of a stage place was pressed.
    engine::EventView<const SeasonStagePlace::Model&> OnClickTake() {
        return engine::EventView<const SeasonStagePlace::Model&>(onClickTake);
    }

    // Designer wiring: the ladder's scroll view, the caption, the list the stage items go under and the
    // stage item's template.
    struct Parts {
        engine::ScrollRect* scroll = nullptr;
        engine::Text* txtCaption = nullptr;
        engine::Transform* stagesPlaceHolder = nullptr;
        std::string stageTemplate;
    };
    void Configure(const Parts& parts);

    // Builds the model of the lobby's season and its stage items, and draws.
    void Init();
    // The caption, then every stage item in list order.
    void UpdateVisual();
    // Shows the tab; one frame later, once the layout is built, scrolls to the stage being filled (to the
    // top when every stage is completed).
    void Show() override;
    void SetModel(const SeasonModel& model);
    const std::optional<SeasonModel>& Model() const { return _model; }
    // The stage items, the last stage first.
    std::vector<SeasonStage*> Stages() const { return _stages.Items(); }
    // The stage item of that index, or none.
    SeasonStage* FindStage(int index) const;
    // The player's press on the take button of a stage's place: the button is there only while the stage is
    // completed and the place not taken (the VIP one also without VIP), otherwise nothing happens.
    void ClickTake(int stageIndex, data::SeasonStagePlaces placeType);

private:
    void CreateStages();
    void ScrollToActiveStage();
    // What a place of the stage stands for: the place, the stage's reward for it, and the stage.
    static SeasonStagePlace::Model PlaceModel(const SeasonModel::Stage& stage,
                                              data::SeasonStagePlaces placeType);

    engine::Event<const SeasonStagePlace::Model&> onClickTake;
    framework::ScrollSystem _scrollSystem;
    engine::Ref<engine::Text> _txtCaption;
    framework::IerarchyItems<SeasonStage> _stages;
    std::optional<SeasonModel> _model;
    std::vector<engine::ScopedSubscription> _stageTakes;
};

}  // namespace lobby
