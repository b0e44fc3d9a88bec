#pragma once
// A player profile as the game shows it: level, name, avatar icon, experience and rating, and the level
// rules of the player data set (levels 1 to MaxLevel, the experience the next level needs).
#include <string>

#include "data/enums/Ranks.h"
#include "progress/sections/IPlayerData.h"

namespace progress {

class BasePlayerData : public IPlayerData {
public:
    virtual ~BasePlayerData() = default;

    int IcoId() const override { return _icoId; }
    virtual void SetIcoId(int value) { _icoId = value; }
    int Level() const override { return _level; }
    virtual void SetLevel(int value) { _level = value; }
    std::string Login() const override { return _login; }
    virtual void SetLogin(std::string value) { _login = std::move(value); }
    int Experience() const override { return _experience; }
    virtual void SetExperience(int value) { _experience = value; }
    int MMR() const override { return _mmr; }
    virtual void SetMMR(int value) { _mmr = value; }
    int CardsCollected() const override { return 0; }

    // The number of levels of the player data set.
    static int MaxLevel();
    bool IsMaxLevel() const { return Level() == MaxLevel(); }
    // The experience from this level to the next; 0 at the maximum level.
    int NeedExperienceToNextLevel() const override;
    // The rank of the rating in the ranks data set.
    data::Ranks Rank() const override;
    // The sprite path of the avatar icon in the user-icons data set; an id it lacks fails there.
    std::string Ico() const override;

protected:
    BasePlayerData() = default;
    BasePlayerData(const BasePlayerData&) = default;
    BasePlayerData& operator=(const BasePlayerData&) = default;
    BasePlayerData(BasePlayerData&&) = default;
    BasePlayerData& operator=(BasePlayerData&&) = default;

private:
    int _icoId = 0;
    int _level = 0;
    std::string _login;
    int _experience = 0;
    int _mmr = 0;
};

}  // namespace progress
