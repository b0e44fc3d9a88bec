#pragma once
// A battle of exactly two teams, Team_1 (the player) and Team_2 (the opponent), with the opening sequence:
// onStarting, the first team chosen and given one more elixir, the opening presentation, the first turn,
// onStarted.
#include "battle/level/AbstractLevelController.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "engine/core/Coroutine.h"

namespace battle {

class AbstractTwoPlayersLevelController : public AbstractLevelController {
public:
    engine::EventView<> OnStarting() { return engine::EventView<>(onStarting); }
    engine::EventView<> OnStarted() { return engine::EventView<>(onStarted); }
    bool NeedShowStarting() const { return _needShowStarting; }
    void SetNeedShowStarting(bool value) { _needShowStarting = value; }

    // Designer wiring: the hands and the turn switches of Team_1 and Team_2.
    void SetHands(TeamPlacedCardsInHand* player, TeamPlacedCardsInHand* enemy) {
        _playerPlacedCardsInHand = player;
        _enemyPlacedCardsInHand = enemy;
    }
    void SetTurnHandlers(PlayerTurnHandler* player, PlayerTurnHandler* enemy) {
        _playerTurnHandler = player;
        _enemyTurnHandler = enemy;
    }

protected:
    // The opening sequence starts when the scene's objects begin.
    void Start() override;
    virtual engine::Coroutine Opening();
    // The opening presentation; the base only waits one frame.
    virtual engine::Coroutine Starting();
    virtual void InitPlayer(IReadOnlyLevelTeamData& levelTeamData, const ILevelPlayer& levelPlayer);
    void InitPlayers() override;

    engine::Event<> onStarting;
    engine::Event<> onStarted;
    engine::Ref<TeamPlacedCardsInHand> _playerPlacedCardsInHand;
    engine::Ref<TeamPlacedCardsInHand> _enemyPlacedCardsInHand;
    engine::Ref<PlayerTurnHandler> _playerTurnHandler;
    engine::Ref<PlayerTurnHandler> _enemyTurnHandler;

private:
    bool _needShowStarting = true;
};

}  // namespace battle
