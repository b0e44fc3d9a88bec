#pragma once
// The tutorial battle's level: Team_1 always moves first, and a lost connection is ignored (the lesson goes
// on; the watcher keeps running).
#include "battle/level/LevelController.h"

namespace battle {

class TutorialLevelController : public LevelController {
protected:
    void OnNoInternetConection() override {}
    Teams GetTeamToFirstTurn() override { return Teams::Team_1; }
};

}  // namespace battle
