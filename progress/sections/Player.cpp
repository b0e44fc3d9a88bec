#include "progress/sections/Player.h"

namespace progress {

void Player::AddExperience(int value) {
    experience += value;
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
