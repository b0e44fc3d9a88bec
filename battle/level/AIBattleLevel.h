#pragma once
// The set-up of the battle against the computer. When its object is created it builds the two sides (the
// player from the saved progress; an opponent of the player's level, with a rating near the player's and a
// deck chosen against the player's deck), initialises the level, and makes the computer player of Team_2.
// It then listens to the end of the battle (the player's statistics, analytics, and after every 15th win
// the cross-promotion overlay) and to the return from the background (more than 8 s away leaves the battle
// for the lobby).
#include <memory>
#include <string>

#include "battle/level/AbstractLevelController.h"
#include "battle/level/IComputerPlayer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace battle {

class LevelController;

class AIBattleLevel : public engine::Behaviour {
public:
    static constexpr int MAX_SECONDS_INACTIVE = 8;
    static constexpr const char* COLOR_ENEMY = "#FF2ACE";
    static constexpr float DELAY_TO_START = 3.0f;
    // Every this many wins the cross-promotion overlay shows, this many seconds after the battle's end.
    static constexpr int WINS_TO_SHOW_MEDIATION = 15;
    static constexpr float DELAY_TO_SHOW_MEDIATION = 0.5f;
    // Every this many battles played an extra analytics event is sent.
    static constexpr int BATTLES_TO_LOG = 10;

    // The opponent's rating offset for an integer r drawn from -100 to 99: r / 5 rounded to the nearest
    // integer (halves to even), times 5.
    static int RatingOffset(int r);

    // The two sides: the player from the saved progress, and the opponent.
    AbstractLevelController::Data BuildLevelData() const;

    const IComputerPlayer* ComputerPlayer() const { return _computerPlayer.get(); }

    // Designer wiring.
    void SetLevelController(LevelController* levelController) { _levelController = levelController; }

protected:
    void Awake() override;

private:
    void LevelController_onFinishBattle(Teams winner);
    void OnUnPause(float secondsInBackground);
    void LogDecks(const ILevelPlayer& opponent) const;

    engine::Ref<LevelController> _levelController;
    std::unique_ptr<IComputerPlayer> _computerPlayer;
};

}  // namespace battle
