#pragma once
// Two teams' turn switches wired as the level wires them, on the battle test world. Each record is built in
// the level's order (switch, spell-use record, elixir), then the level hears the turn controller, then the
// controller hears the switches, then the turn timer (when a test makes one) and last the computer player of
// Team_2. Stand-ins for the spell-use record, the level and the computer player write to one transcript.
// The server clock is a manual one that moves only when a test moves it.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "battle/team/IReadOnlyLevelTeamData.h"
#include "battle/team/LevelElixirManager.h"
#include "battle/turns/ITurnsLevelController.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "battle/turns/PlayersTurnsController.h"
#include "battle/turns/TimerAutoEndTurn.h"
#include "engine/core/Enum.h"
#include "engine/ui/RectTransform.h"
#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"

namespace battletest {

// A team's record with only what the turns use: its switch and its elixir.
class TestTeamRecord : public battle::IReadOnlyLevelTeamData {
public:
    explicit TestTeamRecord(Teams team_) : team(team_) {}
    Teams Team() const override { return team; }
    battle::PlayerTurnHandler& TurnHandler() const override { return *turnHandler; }
    battle::PlayerTurnCardsHandler& TurnCardsHandler() const override { throw std::logic_error("no record"); }
    battle::TeamPlacedCardsInHand& PlacedCardsInHand() const override { throw std::logic_error("no hand"); }
    battle::LevelElixirManager& ElixirManager() const override { return *elixirManager; }

    const Teams team;
    engine::Ref<battle::PlayerTurnHandler> turnHandler;
    std::unique_ptr<battle::LevelElixirManager> elixirManager;

protected:
    std::vector<battle::AbstractCard*> BattleAreaCards() const override { return {}; }
};

// The level as the turn timer sees it.
class TestLevel : public engine::Behaviour, public battle::ITurnsLevelController {
public:
    battle::PlayersTurnsController& GetPlayersTurnsController() override { return turns; }
    const battle::IReadOnlyLevelTeamData& GetLevelTeamData(Teams team) const override {
        return *records.at(team);
    }

    battle::PlayersTurnsController turns;
    std::map<Teams, std::unique_ptr<TestTeamRecord>> records;
};

class TurnsFixture : public BattleFixture {
protected:
    TurnsFixture() {
        framework::ServerClock::Set(serverClock);
        level = engine::GameObject::Create("Level")->AddComponent<TestLevel>();
        for (Teams team : {Teams::Team_1, Teams::Team_2}) BuildRecord(team);
        Own(turns().OnStartTurn().Subscribe([this](Teams t) {
            Write("level start " + Name(t) + " (current " + Name(turns().CurrentTurn()) + ")");
        }));
        Own(turns().OnEndTurn().Subscribe([this](Teams t) { Write("level end " + Name(t)); }));
        Own(turns().OnStop().Subscribe([this] { Write("level stop"); }));
        battle::PlayersTurnsController::LevelTeamsData records;
        for (auto& [team, record] : level->records) records[team] = record.get();
        turns().Init(records);
    }
    ~TurnsFixture() override { framework::ServerClock::Reset(); }

    // The turn timer, made on the scene after the level's wiring, with a text for each team listed.
    battle::TimerAutoEndTurn& MakeTimer(std::vector<Teams> teamsWithText = {}) {
        auto* go = engine::GameObject::Create("TimerAutoEndTurn");
        go->SetActive(false);
        auto* timer = go->AddComponent<battle::TimerAutoEndTurn>();
        timer->SetLevelController(engine::Ref<battle::ITurnsLevelController>(level));
        for (Teams team : teamsWithText) {
            auto* text = engine::GameObject::CreateWith<engine::RectTransform>("Time " + Name(team), go)
                             ->AddComponent<engine::Text>();
            texts[team] = text;
            timer->EditTeamsData().AddEntry(team, battle::TimerAutoEndTurn::Data{text});
        }
        go->SetActive(true);
        return *timer;
    }

    // The computer player of Team_2 hears its switch after everything the level set up.
    void MakeComputerPlayer() {
        Own(Switch(Teams::Team_2).OnStartTurn().Subscribe([this] { Write("computer start"); }));
        Own(Switch(Teams::Team_2).OnEndTurn().Subscribe([this] { Write("computer end"); }));
    }

    battle::PlayersTurnsController& turns() { return level->turns; }
    battle::PlayerTurnHandler& Switch(Teams team) { return *level->records.at(team)->turnHandler; }
    framework::ValueComponent& Elixir(Teams team) { return level->records.at(team)->elixirManager->elixir(); }
    static std::string Name(Teams team) { return engine::Enum<Teams>::Name(team); }
    void Write(std::string line) { calls.push_back(std::move(line)); }
    // The transcript so far, emptied.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    // The text of the exception that `action` throws; empty when it throws none.
    template <class F>
    static std::string ThrownText(F action) {
        try {
            action();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // Keeps a subscription for the test's length.
    void Own(engine::EventToken token) { _subscriptions.emplace_back(std::move(token)); }

    std::shared_ptr<framework::ManualServerClock> serverClock =
        std::make_shared<framework::ManualServerClock>();
    TestLevel* level = nullptr;
    std::map<Teams, engine::Text*> texts;
    std::vector<std::string> calls;

private:
    void BuildRecord(Teams team) {
        auto record = std::make_unique<TestTeamRecord>(team);
        auto* turnHandler =
            engine::GameObject::Create("Switch " + Name(team))->AddComponent<battle::PlayerTurnHandler>();
        record->turnHandler = turnHandler;
        Own(turnHandler->OnStartTurn().Subscribe([this, team] { Write(Name(team) + " spell uses reset"); }));
        Own(turnHandler->OnEndTurn().Subscribe(
            [this, team] { Write(Name(team) + " spell shading removed"); }));
        record->elixirManager = std::make_unique<battle::LevelElixirManager>(*turnHandler);
        Own(record->elixirManager->elixir().OnIncrease().Subscribe([this, team](float) {
            Write(Name(team) + " elixir " + engine::NumberText(Elixir(team).Current()));
        }));
        turnHandler->Init(team, [] { return std::vector<battle::AbstractCard*>{}; });
        level->records[team] = std::move(record);
    }

    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battletest
