// The stand-in computer side and the developer aids of the battle scene (the Keypad1 kill and the victory
// and defeat buttons).
#include <memory>
#include <vector>

#include "LevelFixture.h"
#include "battle/level/LevelDebug.h"
#include "battle/level/ScriptedSide.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/ui/CustomButton.h"

namespace battletest {

// Drives Team_1 by hand through Place and the turn switches, while Team_2 is moved by the scripted
// side or left alone. A test deals with SetUpBattle, makes the side before the battle opens so
// that it is there for Team_2's first turn, then calls Open and lets frames run. The debug button
// tests build on the same base and listen for the battle's winner instead of playing turns.
class DevAids : public LevelFixture {
protected:
    data::HeroesCardsConfig::Dionl& Dionl(float hp = 50, float damage = 10) {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{hp, 5, damage}});
        hero._elixirCost = 1;
        return hero;
    }
    // Opens the battle with Team_1 moving first (the lowest draw picks it).
    void Open() {
        // The cap of 500 frames turns a battle that never gives Team_1 the turn into a failed
        // assertion instead of an endless loop. A fatal failure here leaves Open, but not the test
        // that called it.
        for (int i = 0; i < 500 && level->PlayersTurnsController().CurrentTurn() != Teams::Team_1; ++i) world.RunFrame();
        ASSERT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Team_1);
    }
    // The side gets functions rather than records, so team data and elixir are looked up in the
    // level at the time of each call. The caller owns the side, and a test ends it early by
    // resetting the pointer.
    std::unique_ptr<IComputerPlayer> MakeSide() {
        return BattleServices::MakeScriptedSide(
            Teams::Team_2, [this](Teams team) -> IReadOnlyLevelTeamData& { return level->GetLevelTeamData(team); },
            *area, [this](Teams team) { return &level->GetElixir(team); });
    }
    // Built after the base has made the scene but before a test calls SetUpBattle, so the
    // opening's draw already comes from it.
    UseEdgeRandom random{false};
};

TEST_F(DevAids, TheScriptedSidePlacesWhatItCanPayForHitsTheEnemyAndEndsItsTurnHalfASecondLater) {
    auto& dionl = Dionl(50, 10);
    // Four cards against three elixir at cost 1 each: one card has to stay in the hand, which
    // shows that the side stops at its limit.
    SetUpBattle({Hero(dionl)}, {Hero(dionl), Hero(dionl), Hero(dionl), Hero(dionl)}, 0.1f);
    auto side = MakeSide();
    Open();
    ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    HeroCard* mine = AreaHero(Teams::Team_1, 0);
    Switch(Teams::Team_1).EndTurn();
    ASSERT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Team_2);
    ASSERT_EQ(Elixir(Teams::Team_2), 3);

    // The two runs, 0.4 s and then 0.2 s, stand on either side of the half second: nothing is
    // placed at 0.4 s, everything is done by 0.6 s.
    RunSeconds(0.4);
    EXPECT_TRUE(level->GetLevelTeamData(Teams::Team_2).GetCardsInBattleArea<HeroCard>(Teams::Team_2).empty());
    RunSeconds(0.2);
    // Three placed (the area's limit and the elixir both allow three), each hitting the only enemy once.
    EXPECT_EQ(level->GetLevelTeamData(Teams::Team_2).GetCardsInBattleArea<HeroCard>(Teams::Team_2).size(), 3u);
    EXPECT_EQ(hand2->GetCards().size(), 1u);
    EXPECT_EQ(Elixir(Teams::Team_2), 0);
    // Three hits of 10 on 50 health: 50 - 3 * 10 = 20.
    EXPECT_EQ(mine->HP().Current(), 20);
    EXPECT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Team_1);
}

TEST_F(DevAids, TheScriptedSideDoesNothingOnceItIsGone) {
    auto& dionl = Dionl();
    SetUpBattle({Hero(dionl)}, {Hero(dionl)}, 0.1f);
    auto side = MakeSide();
    Open();
    Switch(Teams::Team_1).EndTurn();
    RunSeconds(0.2);
    // Gone 0.2 s into the half second, with its move still pending. The next second is long enough
    // for that move, yet far too short for the 20-second turn timer to end the turn.
    side.reset();
    RunSeconds(1);
    EXPECT_EQ(hand2->GetCards().size(), 1u);
    EXPECT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Team_2);
}

TEST_F(DevAids, TheScriptedSideDoesNothingOnceTheSceneIsGone) {
    auto& dionl = Dionl();
    SetUpBattle({Hero(dionl)}, {Hero(dionl)}, 0.1f);
    auto side = MakeSide();
    Open();
    // The level goes with the scene, so it cannot be asked for the turn afterwards; this list
    // outlives it. A Team_2 entry would mean the side still ended its turn.
    std::vector<Teams> turns;
    engine::ScopedSubscription ends(level->PlayersTurnsController().OnEndTurn().Subscribe([&](Teams t) { turns.push_back(t); }));
    Switch(Teams::Team_1).EndTurn();
    RunSeconds(0.2);
    engine::Destroy(scene);
    RunSeconds(1);
    EXPECT_EQ(turns, (std::vector<Teams>{Teams::Team_1}));
}

TEST_F(DevAids, Keypad1KillsTeamOnesFirstCardOnTheArea) {
    auto& dionl = Dionl();
    SetUpBattle({Hero(dionl), Hero(dionl)}, {Hero(dionl)}, 0.1f);
    Open();
    ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    // Index 0 again, because Place took the first card out of the hand and the second moved up.
    ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    HeroCard* first = AreaHero(Teams::Team_1, 0);
    HeroCard* second = AreaHero(Teams::Team_1, 1);
    // The scene's event system reads the input at the start of each frame; this scene has none.
    engine::Input::QueueKey(engine::KeyCode::Keypad1, true);
    engine::Input::Update();
    world.RunFrame();
    EXPECT_EQ(first->Status(), CardAliveStates::Alive);  // on the release, not the press
    engine::Input::QueueKey(engine::KeyCode::Keypad1, false);
    engine::Input::Update();
    world.RunFrame();
    engine::Input::Reset();
    EXPECT_NE(first->Status(), CardAliveStates::Alive);
    EXPECT_EQ(second->Status(), CardAliveStates::Alive);
}

class DebugButtons : public DevAids {
protected:
    // The two buttons under one debug object, the aid wired to them, the scene begun.
    void MakeDebug() {
        auto* root = engine::GameObject::Create("Debug", scene);
        framework::CustomButton* buttons[2];
        for (int i = 0; i < 2; ++i) {
            auto* go = engine::GameObject::Create(i == 0 ? "Victory" : "Defeat", root);
            // Kept inactive until the custom button knows its engine button, so its creation calls
            // find the wiring in place.
            go->SetActive(false);
            raw[i] = go->AddComponent<engine::Button>();
            buttons[i] = go->AddComponent<framework::CustomButton>();
            buttons[i]->SetButton(raw[i]);
            go->SetActive(true);
        }
        auto* debug = root->AddComponent<LevelDebug>();
        debug->SetLevelController(level);
        debug->SetButtons(buttons[0], buttons[1]);
        world.RunFrame();
    }
    engine::Button* raw[2] = {};
    std::vector<Teams> winners;
    // The event is static, so no level is needed to subscribe. Declared after winners and so
    // destroyed before it: the listener never writes to a dead list.
    engine::ScopedSubscription finish{
        LevelController::OnFinishBattle().Subscribe([this](Teams t) { winners.push_back(t); })};
};

TEST_F(DebugButtons, VictoryWinsForTeamOneAndTheBattleEndsOnce) {
    SetUpBattle({Hero(Dionl())}, {Hero(Dionl())}, 0.1f);
    MakeDebug();
    raw[0]->Press();
    // The other button, pressed after the battle has ended, must not add Team_2 as a second
    // winner.
    raw[1]->Press();
    EXPECT_EQ(winners, (std::vector<Teams>{Teams::Team_1}));
}

TEST_F(DebugButtons, DefeatWinsForTeamTwo) {
    SetUpBattle({Hero(Dionl())}, {Hero(Dionl())}, 0.1f);
    MakeDebug();
    raw[1]->Press();
    EXPECT_EQ(winners, (std::vector<Teams>{Teams::Team_2}));
}

}  // namespace battletest
