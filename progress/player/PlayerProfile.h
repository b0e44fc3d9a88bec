#pragma once
// What a profile shows beyond its stored values, worked out from the data sets on every read: the rank that
// the rating gives and the picture of the avatar icon.
#include <string>

#include "data/enums/Ranks.h"
#include "progress/sections/BasePlayerData.h"

namespace progress {

class PlayerProfile {
public:
    PlayerProfile() = delete;

    // The rank of the profile's rating in the ranks data set.
    static data::Ranks Rank(const BasePlayerData& player);
    // The sprite path of the profile's avatar in the user-icons data set; an id it lacks fails there.
    static std::string Ico(const BasePlayerData& player);
};

}  // namespace progress
