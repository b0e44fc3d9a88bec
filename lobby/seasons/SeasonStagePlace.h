#pragma once
// A reward place of a season stage on the season ladder (Base or VIP). Its Model is what the ladder's take
// button hands to the lobby: which place, its saved mark, its reward and its stage.
#include "data/enums/SeasonStagePlaces.h"
#include "engine/core/Behaviour.h"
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
};

}  // namespace lobby
