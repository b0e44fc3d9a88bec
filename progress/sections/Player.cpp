/*
 * Applies name changes and experience gains to the saved profile and raises the events about them.
 */
#include "progress/sections/Player.h"

#include <algorithm>

namespace progress {

void Player::SetLogin(std::string value) {
    value.erase(std::remove(value.begin(), value.end(), '\0'), value.end());
    login = std::move(value);
}

void Player::AddExperience(int value) {
    experience += value;
    // With 250 experience and needs of 100 and then 120, two levels are gained and 30 is left.
    while (Level() < MaxLevel()) {
        const int need = NeedExperienceToNextLevel();
        if (experience < need) break;
        experience -= need;
        isNeedShowLevelUp = true;
        ++level;
        onLevelUp.Raise(level);
    }
    onChangeExperience.Raise(experience);
}

void Player::LevelUp() {
    ++level;
    isNeedShowLevelUp = true;
    onLevelUp.Raise(level);
}

}  // namespace progress
