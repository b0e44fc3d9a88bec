#pragma once
// A reward place of a season stage on the season ladder (Base or VIP): the reward, the take button while
// the stage is completed and the place not taken (the VIP one also without VIP: a press then sells VIP),
// and the "taken" mark once it is taken. Its Model is what the take button hands to the lobby: which
// place, its saved mark, its reward and its stage.
#include <optional>

#include "data/enums/SeasonStagePlaces.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "lobby/rewards/AbstractRewardVisualizer.h"
#include "lobby/seasons/SeasonModel.h"

namespace lobby {

class SeasonStagePlace : public engine::Behaviour {
public:
    struct Model {
        Model(data::SeasonStagePlaces placeType_, SeasonModel::Stage::Place placeModel_,
              AbstractRewardVisualizer::Model reward_, SeasonModel::Stage stageModel)
            : placeType(placeType_), placeModel(placeModel_), reward(reward_), _stageModel(stageModel) {}

        data::SeasonStagePlaces placeType;
        SeasonModel::Stage::Place placeModel;
        AbstractRewardVisualizer::Model reward;

        bool IsCompletedStage() const { return _stageModel.IsCompleted(); }
        // The take button shows exactly while the stage is completed and the place not taken, VIP or not.
        bool IsTakeShown() const { return IsCompletedStage() && !placeModel.IsTakedReward(); }

    private:
        SeasonModel::Stage _stageModel;
    };

    // The take button was pressed, with this place's model.
    engine::EventView<const Model&> OnClickTake() { return engine::EventView<const Model&>(onClickTake); }

    // Designer wiring: the reward's picture and quantity, the take button and its pulse, the "taken" mark.
    struct Parts {
        framework::ItemIcoValueUI* reward = nullptr;
        framework::CustomButton* btnTake = nullptr;
        engine::Animator* btnTakeScaleAnimator = nullptr;
        framework::AbstractPanel* pnlTakedReward = nullptr;
    };
    void Configure(const Parts& parts);

    // Stores the model and shows its reward.
    void SetModel(const Model& model);
    const std::optional<Model>& GetModel() const { return _model; }
    // The reward, the take button while the stage is completed and the place not taken, the "taken" mark
    // while it is completed and taken.
    void UpdateVisual();
    framework::CustomButton* BtnTake() const { return _btnTake.TryGet(); }

protected:
    // Starts the take button's pulse and binds it to raise onClickTake with the model.
    void Awake() override;

private:
    engine::Event<const Model&> onClickTake;
    engine::Ref<framework::ItemIcoValueUI> _reward;
    engine::Ref<framework::CustomButton> _btnTake;
    engine::Ref<engine::Animator> _btnTakeScaleAnimator;
    engine::Ref<framework::AbstractPanel> _pnlTakedReward;
    std::optional<Model> _model;
    engine::ScopedSubscription _take;
};

}  // namespace lobby
