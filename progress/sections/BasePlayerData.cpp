#include "progress/sections/BasePlayerData.h"

#include "data/configs/PlayerConfig.h"

namespace progress {

int BasePlayerData::MaxLevel() { return data::PlayerConfig::Instance().data.GetMaxLevel(); }

int BasePlayerData::NeedExperienceToNextLevel() const {
    const int level = Level();
    if (level >= MaxLevel()) return 0;
    return data::PlayerConfig::Instance().data.GetLevelData(level + 1).needExperience;
}

}  // namespace progress
