#pragma once
// The battle scene in code (two scripted sides) with the computer player's pieces: a strategy written by the
// test, whose turn writes what it does into a transcript, and a helper that runs the opening until the
// computer's turn has started.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ai/models/AbstractAIModel.h"
#include "tests/battle/level/BattleSceneFixture.h"

namespace aitest {

using namespace battletest;
using Steps = std::vector<std::string>;

// A strategy whose turn is given by the test.
class ScriptModel : public ai::AbstractAIModel {
public:
    using Turn = std::function<engine::Coroutine(ScriptModel&)>;
    ScriptModel(data::Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area,
                battle::FuncGetElixir elixir, Turn turn)
        : AbstractAIModel(team, std::move(get), area, std::move(elixir)), _turn(std::move(turn)) {}

    ai::AIs AIEnumType() const override { return ai::AIs::Easy; }
    engine::Coroutine DoCor() override { return _turn(*this); }

private:
    Turn _turn;
};

class AIFixture : public BattleSceneFixture {
protected:
    battle::FuncGetLevelTeamData TeamData() {
        return [this](Teams team) -> battle::IReadOnlyLevelTeamData& { return level->GetLevelTeamData(team); };
    }
    battle::FuncGetElixir LevelElixir() {
        return [this](Teams team) -> framework::ValueComponent* { return &level->GetElixir(team); };
    }
    std::shared_ptr<ScriptModel> Model(ScriptModel::Turn turn, Teams team = Teams::Team_2) {
        return std::make_shared<ScriptModel>(team, TeamData(), *area, LevelElixir(), std::move(turn));
    }
    // Runs the opening; the player's first turn, if it comes first, is ended at once.
    void BeginComputerTurn() {
        bool started = false;
        auto token = level->OnStarted().Subscribe([&] { started = true; });
        for (int i = 0; i < 1000 && !started; ++i) world.RunFrame();
        ASSERT_TRUE(started);
        token.Remove();
        if (level->PlayersTurnsController().CurrentTurn() == Teams::Team_1) turn1->EndTurn();
        ASSERT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Team_2);
    }
};

}  // namespace aitest
