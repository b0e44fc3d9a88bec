/*
 * Drives one team's turn from two events: the turn's start launches LogicCor, which awaits the
 * strategy and then reaches FinishTurn, and the turn's end stops the strategy and the sequence.
 * _logicCor holds the running sequence, so a new start stops the old one first. The turn switch is
 * looked up again when the turn is to be finished, since it may have gone meanwhile.
 */
#include "ai/systems/AISystem.h"

#include "battle/table/BattleCardsManager.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"

namespace ai {

AISystem::AISystem(std::shared_ptr<AbstractAIModel> aiModel)
    : _aiModel(std::move(aiModel)) {
    battle::PlayerTurnHandler& turnHandler = _aiModel->FuncGetLevelTeamData()(_aiModel->Team()).TurnHandler();
    _turnHandler = &turnHandler;
    _subscriptions.emplace_back(turnHandler.OnStartTurn().Subscribe([this] { OnStartTurn(); }));
    _subscriptions.emplace_back(turnHandler.OnEndTurn().Subscribe([this] { OnEndTurn(); }));
}

AISystem::~AISystem() {
    // Dropped first, so that no turn event starts a new sequence while the driver is being torn
    // down.
    _subscriptions.clear();
    _aiModel->Stop();
    StopLogic();
}

void AISystem::StopLogic() {
    if (!_logicCor.IsEmpty() && framework::GameFuncs::HasInstance())
        framework::GameFuncs::Instance()->TryStopCorutine(_logicCor);
}

void AISystem::OnStartTurn() {
    StopLogic();
    // Cleared before the early return, so the handle never names the stopped sequence.
    _logicCor = {};
    battle::BattleCardsManager* area = _aiModel->BattleArea();
    if (!area) return;  // the battle scene is gone
    _logicCor = framework::GameFuncs::Instance()->StartCoroutine(LogicCor(), area);
}

engine::Coroutine AISystem::LogicCor() {
    co_await _aiModel->Do();
    co_await engine::NextFrame();
    FinishTurn();
}

void AISystem::OnEndTurn() {
    _aiModel->Stop();
    StopLogic();
}

void AISystem::FinishTurn() {
    battle::PlayerTurnHandler* turnHandler = _turnHandler.TryGet();
    if (!turnHandler) return;  // the battle is gone
    if (turnHandler->IsStop()) {
        framework::CustomDebug::Log("Turn Is stopped");
        return;
    }
    if (turnHandler->IsActiveTurn()) turnHandler->EndTurn();
}

}  // namespace ai
