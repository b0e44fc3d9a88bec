#pragma once
// The turn alternation of one battle: listens to every team's turn switch, keeps the team whose turn started
// last, relays every start and end as an event tagged with the team, and hands the turn to the opponent as
// soon as a team ends its turn (inside that team's EndTurn call, after the relayed end). A turn that ends
// while it is still starting is handed on once that start has unwound, so sides that end their turns at once
// take turns in a loop, not ever deeper in the stack. Owned by the level; stopped once, for good, at the end
// of the battle.
#include <map>
#include <vector>

#include "data/enums/Teams.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace battle {

class IReadOnlyLevelTeamData;

class PlayersTurnsController {
public:
    // The team records in key order (Team_1, then Team_2); the level owns them for the whole battle.
    using LevelTeamsData = std::map<data::Teams, const IReadOnlyLevelTeamData*>;

    PlayersTurnsController() = default;
    PlayersTurnsController(const PlayersTurnsController&) = delete;
    PlayersTurnsController& operator=(const PlayersTurnsController&) = delete;

    // Raised after CurrentTurn is set to the team.
    engine::EventView<data::Teams> OnStartTurn() { return engine::EventView<data::Teams>(onStartTurn); }
    // Raised before the opponent's turn starts.
    engine::EventView<data::Teams> OnEndTurn() { return engine::EventView<data::Teams>(onEndTurn); }
    engine::EventView<> OnStop() { return engine::EventView<>(onStop); }

    // Keeps the records and listens to each team's switch, in key order: its start sets CurrentTurn and is
    // relayed; its end is relayed and hands the turn to the opponent.
    void Init(const LevelTeamsData& levelTeamsData);
    // Ends whatever turn runs and starts the team's turn. After Stop it only writes to the log.
    void SetTurnTeam(data::Teams team);
    // Stops every team's switch (no end event) and raises onStop; no turn starts again.
    void Stop();

    // The team whose turn started last; Undefined until the first turn; kept by Stop.
    data::Teams CurrentTurn() const { return _currentTurn; }
    bool IsStop() const { return _isStop; }

private:
    void OnStartTurnTeam(data::Teams team);
    void OnEndTurnTeam(data::Teams team);

    engine::Event<data::Teams> onStartTurn;
    engine::Event<data::Teams> onEndTurn;
    engine::Event<> onStop;
    LevelTeamsData _levelTeamsData;
    std::vector<engine::ScopedSubscription> _subscriptions;
    data::Teams _currentTurn = data::Teams::Undefined;
    bool _isStop = false;
    // SetTurnTeam is ending the running turns itself: their end is relayed, but the turn is not handed on.
    bool _isEndingTurns = false;
    // A turn start is running: a turn handed on meanwhile waits in _nextTurn for the loop of SetTurnTeam.
    bool _isStartingTurn = false;
    data::Teams _nextTurn = data::Teams::Undefined;
};

}  // namespace battle
