/*
 * Answers the derived parts of a profile from the config data sets, going through the virtual
 * getters so that a subclass's overrides count.
 */
#include "progress/sections/BasePlayerData.h"

#include "data/configs/PlayerConfig.h"
#include "data/configs/RanksConfig.h"
#include "data/configs/UsersIconsConfig.h"

namespace progress {

data::Ranks BasePlayerData::Rank() const { return data::RanksConfig::Instance().GetRankByMMR(MMR()); }

std::string BasePlayerData::Ico() const { return data::UsersIconsConfig::Instance().GetById(IcoId()).ico; }

int BasePlayerData::MaxLevel() { return data::PlayerConfig::Instance().data.GetMaxLevel(); }

int BasePlayerData::NeedExperienceToNextLevel() const {
    const int level = Level();
    // Experience is stored with the level it leads to: with 10 levels, level 9 reads the entry of
    // level 10, while level 10 or above gives 0.
    if (level >= MaxLevel()) return 0;
    return data::PlayerConfig::Instance().data.GetLevelData(level + 1).needExperience;
}

}  // namespace progress
