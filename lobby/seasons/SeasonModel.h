#pragma once
// One season as the lobby reads it: its stages from the seasons data set, paired in order with the saved
// stages, and the saved point total split over them. Stage 0 fills first, and a stage starts filling only
// once every stage before it is full; a full stage is completed and offers its Base reward to everybody and
// its VIP reward while VIP is active. The model keeps the season's id and the stage indices, never saved
// records: every read finds the season in the progress anew, so it stays right after a load or a reset.
#include <vector>

#include "data/configs/SeasonsConfig.h"
#include "data/enums/SeasonStagePlaces.h"
#include "progress/sections/Season.h"

namespace lobby {

class SeasonModel {
public:
    class Stage {
    public:
        // One of the stage's two reward places.
        class Place {
        public:
            Place(int seasonId, int stageIndex, data::SeasonStagePlaces placeType);
            bool IsTakedReward() const;
            // Marks the reward taken; it reaches storage with the next save of the progress.
            void TakeReward() const;
            progress::Season::Place& Saved() const;

        private:
            int _seasonId;
            int _stageIndex;
            data::SeasonStagePlaces _placeType;
        };

        Stage(int seasonId, int index);

        int index;
        Place basePlace;
        Place vipPlace;

        const data::SeasonsConfig::SeasonData::Stage& Config() const;
        progress::Season::Stage& Saved() const;
        int CurrentPoints() const;
        int MaxPoints() const { return Config().NeedPointsToUnlock(); }
        bool IsCompleted() const { return CurrentPoints() >= MaxPoints(); }
        bool IsCanTakeBaseReward() const { return IsCompleted() && !basePlace.IsTakedReward(); }
        bool IsCanTakeVipReward() const;
        // The Base or the VIP place; another value is a not-implemented error with its name.
        const Place& GetPlace(data::SeasonStagePlaces placeType) const;

    private:
        int _seasonId;
    };

    // The season of that id in the data set and in the progress; either missing is an error, and so is a
    // saved season with fewer stages than the data set's.
    explicit SeasonModel(int id);

    int Id() const { return _id; }
    const data::SeasonsConfig::SeasonData& Config() const;
    progress::Season& Saved() const;
    const std::vector<Stage>& Stages() const { return _stages; }

    // Some stage can give its Base or its VIP reward now.
    bool IsExistRewardsToCanTakes() const;
    // The first stage that is not completed; false (and -1) when every stage is.
    bool TryGetActiveStageIndex(int& index) const;
    // The points that stage holds: the total less the needs of the stages before it, kept within 0 and its
    // own need. A negative need of a stage up to it is an argument error.
    int CalcPoints(int stageIndex) const;

private:
    int _id;
    std::vector<Stage> _stages;
};

}  // namespace lobby
