#pragma once
// One team's turn switch: knows whether its team's turn runs and raises an event when it starts and when it
// ends. Stopped for good at the end of the battle; StartTurn and EndTurn on a stopped switch throw.
// It also has a timer of its own that ends the turn after 9.9 s; the battle uses TimerAutoEndTurn instead.
#include <functional>
#include <vector>

#include "data/enums/Teams.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/utils/DateTime.h"

namespace battle {

class AbstractCard;

class PlayerTurnHandler : public engine::Behaviour {
public:
    using FuncGetAllCardsAtBattle = std::function<std::vector<AbstractCard*>()>;

    static constexpr float TIME_TO_AUTO_END_TURN = 9.9f;

    engine::EventView<> OnStartTurn() { return engine::EventView<>(onStartTurn); }
    engine::EventView<> OnEndTurn() { return engine::EventView<>(onEndTurn); }

    virtual void Init(data::Teams team, FuncGetAllCardsAtBattle funcGetAllCardsAtBattle);
    // Throws on a stopped switch; sets IsActiveTurn, then onStartTurn.
    virtual void StartTurn();
    // Throws "Can not call EndTurn when IsStop == true" on a stopped switch; stops its own timer, clears
    // IsActiveTurn, then onEndTurn.
    virtual void EndTurn();
    // Stops its own timer, clears IsActiveTurn, sets IsStop; raises nothing.
    virtual void Stop();
    // Ends the turn and answers true while it is active; false otherwise.
    bool TryEndTurn();
    // The switch's own timer: EndTurn after 9.9 s if the turn is still active.
    void StartTimerToAutoEndTurn();

    bool IsActiveTurn() const { return _isActiveTurn; }
    bool IsStop() const { return _isStop; }
    bool IsStartedTimerToAutoEndTurn() const { return _isStartedTimerToAutoEndTurn; }
    framework::DateTime DateTimeStartTurn() const { return _dateTimeStartTurn; }
    framework::DateTime DateTimeAutoEndTurn() const { return _dateTimeAutoEndTurn; }
    data::Teams Team() const { return _team; }

protected:
    engine::Event<> onStartTurn;
    engine::Event<> onEndTurn;

private:
    engine::Coroutine AutoEndTurnAfterTime();
    void StopOwnTimer();

    bool _isActiveTurn = false;
    bool _isStop = false;
    bool _isStartedTimerToAutoEndTurn = false;
    framework::DateTime _dateTimeStartTurn;
    framework::DateTime _dateTimeAutoEndTurn;
    data::Teams _team = data::Teams::Undefined;
    FuncGetAllCardsAtBattle _funcGetAllCardsAtBattle;
    engine::CoroutineHandle _corotineToAutoEndTurn;
};

}  // namespace battle
