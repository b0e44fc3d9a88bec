/*
 * Derives the rank and avatar picture from a profile's current values; nothing is cached, so a
 * changed rating or icon shows on the next read.
 */
#include "progress/player/PlayerProfile.h"

#include "data/configs/RanksConfig.h"
#include "data/configs/UsersIconsConfig.h"

namespace progress {

data::Ranks PlayerProfile::Rank(const BasePlayerData& player) {
    return data::RanksConfig::Instance().GetRankByMMR(player.MMR());
}

std::string PlayerProfile::Ico(const BasePlayerData& player) {
    return data::UsersIconsConfig::Instance().GetById(player.IcoId()).ico;
}

}  // namespace progress
