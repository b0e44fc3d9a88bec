#pragma once
// The battle screen's turn timer: ends any turn that has lasted 20 seconds of game time, or whose end time
// on the server clock has passed (seen every 20 fixed steps, so a turn left running while the application
// was in the background ends soon after it resumes), and shows the time left of the running turn in that
// team's text. It works from the turn controller's events, which it starts to hear when its object is
// created, and stops hearing once the turns are stopped.
#include <memory>

#include "data/enums/Teams.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/containers/InspectorMap.h"
#include "framework/utils/DateTime.h"
#include "framework/utils/RepeatersFramesToAction.h"

namespace battle {

class ITurnsLevelController;
class PlayerTurnHandler;

class TimerAutoEndTurn : public engine::Behaviour {
public:
    static constexpr float TIME_TO_AUTO_END_TURN = 20.0f;
    static constexpr int FRAMES_TO_CHECK = 20;

    // Where one team's time left is shown; a team without a text shows nothing.
    struct Data {
        engine::Ref<engine::Text> text;
        bool operator==(const Data& o) const { return text == o.text; }
    };

    framework::DateTime DateTimeStartTurn() const { return _dateTimeStartTurn; }
    framework::DateTime DateTimeAutoEndTurn() const { return _dateTimeAutoEndTurn; }

    // Designer wiring, set before the object is created.
    void SetLevelController(engine::Ref<ITurnsLevelController> levelController) {
        _levelController = std::move(levelController);
    }
    framework::InspectorMap<data::Teams, Data>& EditTeamsData() { return _teamsData; }

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void OnStartTurn(data::Teams team);
    void OnEndTurn(data::Teams team);
    void OnStop();
    void Check();
    engine::Coroutine WaitToAutoEndTurn();
    // The switch of the team whose turn started last; none before the first turn or once the level is gone.
    PlayerTurnHandler* CurrentTurnHandler() const;

    engine::Ref<ITurnsLevelController> _levelController;
    framework::InspectorMap<data::Teams, Data> _teamsData;
    framework::DateTime _dateTimeStartTurn;
    framework::DateTime _dateTimeAutoEndTurn;
    engine::CoroutineHandle _corotineToAutoEndTurn;
    // The team of the record whose turn started last (its record is read through the level when needed).
    data::Teams _currentLevelTeamTurn = data::Teams::Undefined;
    bool _isStartTurn = false;
    std::unique_ptr<framework::RepeatersFramesToAction> _repeatersFramesToActionCheck;
    engine::ScopedSubscription _onStartTurn;
    engine::ScopedSubscription _onEndTurn;
    engine::ScopedSubscription _onStop;
};

}  // namespace battle
