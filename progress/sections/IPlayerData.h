#pragma once
// The read-only view of a player profile that the profile and battle screens show: the player's own
// (the saved player section) or a made-up opponent's.
#include <string>

#include "data/enums/Ranks.h"

namespace progress {

class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    virtual int Level() const = 0;
    virtual std::string Login() const = 0;
    // The sprite path of the avatar icon.
    virtual std::string Ico() const = 0;
    virtual int IcoId() const = 0;
    virtual int Experience() const = 0;
    virtual int MMR() const = 0;
    virtual data::Ranks Rank() const = 0;
    virtual int CardsCollected() const = 0;
    virtual int NeedExperienceToNextLevel() const = 0;
};

}  // namespace progress
