#pragma once
// The set-up of the tutorial battle. When its object is created it builds the two sides (the player's own
// profile with Sihetius at tier 14; an opponent "TutEnemy AI" of the player's level with Dionl at tier 1),
// initialises the level (a tutorial level: Team_1 moves first) and makes the tutorial's computer player of
// Team_2. It listens to nothing afterwards: no statistics or analytics are written for the tutorial.
#include <memory>

#include "battle/level/AbstractLevelController.h"
#include "battle/level/IComputerPlayer.h"
#include "data/enums/Cards.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace battle {

class TutorialAIBattleLevel : public engine::Behaviour {
public:
    static constexpr data::Cards CARD_ENEMY_TYPE = data::Cards::Dionl;
    static constexpr int CARD_ENEMY_TIER = 1;
    static constexpr float DELAY_TO_START = 3.0f;
    static constexpr const char* ENEMY_LOGIN = "TutEnemy AI";

    // The two sides.
    AbstractLevelController::Data BuildLevelData() const;

    // The computer player of Team_2.
    const IComputerPlayer* AISystem() const { return _aiSystem.get(); }

    // Designer wiring.
    void SetLevelController(AbstractLevelController* levelController) { _levelController = levelController; }

protected:
    void Awake() override;

private:
    engine::Ref<AbstractLevelController> _levelController;
    std::unique_ptr<IComputerPlayer> _aiSystem;
};

}  // namespace battle
