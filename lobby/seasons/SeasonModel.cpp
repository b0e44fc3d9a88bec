/*
 * Answers what a season's stages hold and offer by joining two sources under the season's id: the
 * configured needs and the saved progress. PointsOf is the base of it: completion, the takeable
 * rewards and the active stage all follow from the points it assigns to a stage. Stage and Place
 * carry only ids and indices, so a copy of them reads and writes the same saved record as the
 * original.
 */
#include "lobby/seasons/SeasonModel.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Enum.h"
#include "progress/Progress.h"

namespace lobby {

namespace {
// A missing season becomes an exception with its id, so callers can use the reference without a
// null check. SavedOf does the same for the progress.
const data::SeasonsConfig::SeasonData& ConfigOf(int seasonId) {
    const auto* season = data::SeasonsConfig::Instance().GetSeasonDataById(seasonId);
    if (!season)
        throw std::invalid_argument("Undefined season in the seasons data by Id " + std::to_string(seasonId));
    return *season;
}
progress::Season& SavedOf(int seasonId) {
    auto* season = progress::Progress::Instance()->GetById(seasonId);
    if (!season)
        throw std::invalid_argument("Undefined season in progress by Id " + std::to_string(seasonId));
    return *season;
}
// Walks from stage 0, taking each need off the total until it reaches the asked stage. With needs
// 10, 20, 30 and 25 points, stage 0 holds 10, stage 1 holds 15 and stage 2 holds 0. A stage index
// past the end throws from at().
int PointsOf(int seasonId, int stageIndex) {
    const auto& stages = ConfigOf(seasonId).Stages();
    int left = SavedOf(seasonId).points;
    for (int i = 0; i <= stageIndex; ++i) {
        // A negative need is refused because std::clamp requires its lower bound not to exceed the
        // upper one. A need of 0 is allowed, and such a stage counts as completed with 0 points.
        const int need = stages.at(static_cast<std::size_t>(i)).NeedPointsToUnlock();
        if (need < 0)
            throw std::invalid_argument("Season " + std::to_string(seasonId) + " stage " + std::to_string(i) +
                                        " needs " + std::to_string(need) + " points, below 0");
        if (i == stageIndex) return std::clamp(left, 0, need);
        // This may go below 0 once the points run out (25 - 10 - 20 = -5); the clamp turns that
        // into 0 for the later stages.
        left -= need;
    }
    return 0;
}
}  // namespace

SeasonModel::Stage::Place::Place(int seasonId, int stageIndex, data::SeasonStagePlaces placeType)
    : _seasonId(seasonId), _stageIndex(stageIndex), _placeType(placeType) {}

// Returns a reference into the progress itself, which is how TakeReward's mark lands in the saved
// record.
progress::Season::Place& SeasonModel::Stage::Place::Saved() const {
    auto& stage = SavedOf(_seasonId).stages.At(static_cast<std::size_t>(_stageIndex));
    return _placeType == data::SeasonStagePlaces::VIP ? stage.vipPlace : stage.basePlace;
}

bool SeasonModel::Stage::Place::IsTakedReward() const { return Saved().isTakedReward; }

// Only sets the mark; whether the reward may be taken is a separate question, answered by the
// stage's IsCanTake methods.
void SeasonModel::Stage::Place::TakeReward() const { Saved().isTakedReward = true; }

SeasonModel::Stage::Stage(int seasonId, int index_)
    : index(index_),
      basePlace(seasonId, index_, data::SeasonStagePlaces::Base),
      vipPlace(seasonId, index_, data::SeasonStagePlaces::VIP),
      _seasonId(seasonId) {}

const data::SeasonsConfig::SeasonData::Stage& SeasonModel::Stage::Config() const {
    return ConfigOf(_seasonId).Stages().at(static_cast<std::size_t>(index));
}

progress::Season::Stage& SeasonModel::Stage::Saved() const {
    return SavedOf(_seasonId).stages.At(static_cast<std::size_t>(index));
}

int SeasonModel::Stage::CurrentPoints() const { return PointsOf(_seasonId, index); }

bool SeasonModel::Stage::IsCanTakeVipReward() const {
    return IsCompleted() && !vipPlace.IsTakedReward() && progress::Progress::Instance()->game.isActiveVip;
}

const SeasonModel::Stage::Place& SeasonModel::Stage::GetPlace(data::SeasonStagePlaces placeType) const {
    switch (placeType) {
        case data::SeasonStagePlaces::Base:
            return basePlace;
        case data::SeasonStagePlaces::VIP:
            return vipPlace;
    }
    throw std::logic_error(engine::Enum<data::SeasonStagePlaces>::Name(placeType));
}

// Stages are paired with saved ones by index, so a saved record that is too short is refused here
// rather than at a later read. Extra saved stages are accepted and get no Stage.
SeasonModel::SeasonModel(int id) : _id(id) {
    const std::size_t count = ConfigOf(id).Stages().size();
    if (SavedOf(id).stages.size() < count)
        throw std::invalid_argument("Season " + std::to_string(id) + " has " + std::to_string(count) +
                                    " stages but its saved record " +
                                    std::to_string(SavedOf(id).stages.size()));
    for (std::size_t i = 0; i < count; ++i) _stages.emplace_back(id, static_cast<int>(i));
}

const data::SeasonsConfig::SeasonData& SeasonModel::Config() const { return ConfigOf(_id); }

progress::Season& SeasonModel::Saved() const { return SavedOf(_id); }

bool SeasonModel::IsExistRewardsToCanTakes() const {
    return std::any_of(_stages.begin(), _stages.end(),
                       [](const Stage& s) { return s.IsCanTakeBaseReward() || s.IsCanTakeVipReward(); });
}

// With needs 10, 20, 30, a total of 10 completes stage 0 and gives index 1, while 60 completes all
// three and gives -1.
bool SeasonModel::TryGetActiveStageIndex(int& index) const {
    for (const auto& stage : _stages)
        if (!stage.IsCompleted()) {
            index = stage.index;
            return true;
        }
    index = -1;
    return false;
}

int SeasonModel::CalcPoints(int stageIndex) const { return PointsOf(_id, stageIndex); }

}  // namespace lobby
