#pragma once
// A player profile as the game shows it: level, name, avatar icon, experience and rating, and the level
// rules of the player data set (levels 1 to MaxLevel, the experience the next level needs).
#include <string>

namespace progress {

class BasePlayerData {
public:
    virtual ~BasePlayerData() = default;

    virtual int IcoId() const { return _icoId; }
    virtual void SetIcoId(int value) { _icoId = value; }
    virtual int Level() const { return _level; }
    virtual void SetLevel(int value) { _level = value; }
    virtual std::string Login() const { return _login; }
    virtual void SetLogin(std::string value) { _login = std::move(value); }
    virtual int Experience() const { return _experience; }
    virtual void SetExperience(int value) { _experience = value; }
    virtual int MMR() const { return _mmr; }
    virtual void SetMMR(int value) { _mmr = value; }
    virtual int CardsCollected() const { return 0; }

    // The number of levels of the player data set.
    static int MaxLevel();
    bool IsMaxLevel() const { return Level() == MaxLevel(); }
    // The experience from this level to the next; 0 at the maximum level.
    int NeedExperienceToNextLevel() const;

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
