#pragma once
// The turn driver of a computer-played team: when the team's turn starts it plays its strategy's turn as a
// timed sequence, then ends the turn; when the turn ends any other way it stops the strategy. It makes no
// decisions of its own.
//
// Whoever sets the battle up owns the driver; it keeps its subscriptions to the team's turn switch and drops
// them, and stops its sequences, when it goes. Its sequences run on the scene-surviving GameFuncs host but are
// bound to the battle area, so a battle torn down mid-turn never sees another step.
#include <memory>
#include <string>
#include <vector>

#include "ai/models/AbstractAIModel.h"
#include "battle/level/IComputerPlayer.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace battle {
class PlayerTurnHandler;
}

namespace ai {

class AISystem : public battle::IComputerPlayer {
public:
    explicit AISystem(std::shared_ptr<AbstractAIModel> aiModel);
    ~AISystem() override;
    AISystem(const AISystem&) = delete;
    AISystem& operator=(const AISystem&) = delete;

    AbstractAIModel& AIModel() const { return *_aiModel; }
    // The class name of the strategy.
    std::string TypeAI() const override { return _aiModel->TypeName(); }

    // Restarts the turn sequence (its first step, and the strategy's, run inside this call).
    virtual void OnStartTurn();
    // The turn: the strategy's sequence to its end, a frame, then the end of the turn.
    virtual engine::Coroutine LogicCor();
    // Stops the strategy, then the turn sequence.
    virtual void OnEndTurn();

protected:
    // Logs "Turn Is stopped" after a decided battle; otherwise ends a turn that is still on.
    void FinishTurn();

private:
    void StopLogic();

    std::shared_ptr<AbstractAIModel> _aiModel;
    engine::CoroutineHandle _logicCor;
    // The team's turn switch, held weakly: the driver keeps no pointer into the level's records.
    engine::Ref<battle::PlayerTurnHandler> _turnHandler;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace ai
