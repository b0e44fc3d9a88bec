#pragma once
// The player's own profile, saved: level, experience, rating, avatar icon, name and battle counters.
#include <string>

#include "engine/core/Record.h"
#include "progress/RecordEvent.h"
#include "progress/sections/BasePlayerData.h"
#include "progress/sections/PlayerStatistics.h"

namespace progress {

class Player : public BasePlayerData {
public:
    int level = 1;
    int experience = 0;
    int mmr = 100;
    int icoId = 0;
    std::string login = "Player";  // the shown name; SetLogin is the way to change it
    PlayerStatistics statistics;
    bool isNeedShowLevelUp = false;  // a level was gained and the lobby has not shown it yet

    int IcoId() const override { return icoId; }
    void SetIcoId(int value) override { icoId = value; }
    int Level() const override { return level; }
    void SetLevel(int value) override { level = value; }
    std::string Login() const override { return login; }
    // The name as typed, markup, control characters and all, except NUL characters, which are taken out: no
    // XML text can carry them, and the save would refuse the whole player section while the name held one.
    void SetLogin(std::string value) override;
    int Experience() const override { return experience; }
    void SetExperience(int value) override { experience = value; }
    int MMR() const override { return mmr; }
    void SetMMR(int value) override { mmr = value; }
    // The hero card records of the one progress.
    int CardsCollected() const override;

    // Adds experience and gains every level it pays for (one onLevelUp each, in order, up to the maximum
    // level), then raises onChangeExperience with the experience left.
    void AddExperience(int value);
    // One level up without experience.
    void LevelUp();

    engine::EventView<int> OnLevelUp() { return onLevelUp.View(); }
    engine::EventView<int> OnChangeExperience() { return onChangeExperience.View(); }

    // The saved fields, then the profile's read-write properties over the same values.
    template <class V>
    void VisitFields(V&& visitor) {
        VisitAll(*this, visitor);
    }
    template <class V>
    void VisitFields(V&& visitor) const {
        VisitAll(*this, visitor);
    }

private:
    template <class Self, class V>
    static void VisitAll(Self& self, V& visitor) {
        visitor("level", self.level);
        visitor("experience", self.experience);
        visitor("mmr", self.mmr);
        visitor("icoId", self.icoId);
        visitor("login", self.login);
        visitor("statistics", self.statistics);
        visitor("isNeedShowLevelUp", self.isNeedShowLevelUp);
        visitor("Level", self.level);
        visitor("Login", self.login);
        visitor("IcoId", self.icoId);
        visitor("Experience", self.experience);
        visitor("MMR", self.mmr);
    }

    RecordEvent<int> onLevelUp;
    RecordEvent<int> onChangeExperience;
};

}  // namespace progress
