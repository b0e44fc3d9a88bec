// The player's turn switch behind the end-turn button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/turns/PlayerTurnHandlerUI.h"
#include "battle/ui/TurnButton.h"
#include "battle/ui/TurnsUI.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace battletest {

using battle::TurnsUI;

// Builds a canvas with one button view for the player's turn and one for the enemy's, and binds
// the turn display to a handler on a separate object. Tests press the buttons directly and watch
// the handler's events and the current view.
class PlayerTurnHandlerUITest : public ::testing::Test {
protected:
    PlayerTurnHandlerUITest() {
        // The world is a member, so it exists before this body runs, and the scope lasts until the
        // constructor ends, covering the objects made below.
        engine::World::BuildScope scope;
        auto* canvas = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        turnsUI = canvas->AddComponent<TurnsUI>();
        for (TurnsUI::Turns view : {TurnsUI::Turns::EndTurn, TurnsUI::Turns::EnemyTurn}) {
            auto* go = engine::GameObject::CreateWith<engine::RectTransform>(engine::Enum<TurnsUI::Turns>::Name(view), canvas);
            auto* button = go->AddComponent<battle::TurnButton>();
            // Filled in loop order, so index 0 is the EndTurn button that the test presses and
            // index 1 is the EnemyTurn one.
            buttons.push_back(go->AddComponent<engine::Button>());
            button->SetButton(buttons.back());
            turnsUI->TurnsButtons().AddView(view, button);
        }
        auto* go = engine::GameObject::Create("PlayerTurn");
        handler = go->AddComponent<battle::PlayerTurnHandlerUI>();
        turnsUI->Bind(handler);
    }

    engine::World world;
    TurnsUI* turnsUI = nullptr;
    battle::PlayerTurnHandlerUI* handler = nullptr;
    std::vector<engine::Button*> buttons;
};

TEST_F(PlayerTurnHandlerUITest, TheEndTurnButtonEndsOnlyThePlayersRunningTurnAndTheViewsFollowTheTurn) {
    world.RunFrame();
    // The card source returns an empty list, so the turn can run without any cards being made.
    handler->Init(data::Teams::Team_1, [] { return std::vector<battle::AbstractCard*>{}; });
    std::vector<std::string> events;
    auto start = handler->OnStartTurn().Subscribe([&] { events.push_back("start"); });
    auto end = handler->OnEndTurn().Subscribe([&] { events.push_back("end"); });

    buttons[0]->Press();  // not the player's turn: nothing
    EXPECT_TRUE(events.empty());
    handler->StartTurn();
    EXPECT_EQ(turnsUI->TurnsButtons().CurrentViewType(), TurnsUI::Turns::EndTurn);
    buttons[0]->Press();
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
    EXPECT_FALSE(handler->IsActiveTurn());
    // Ending the turn also switches the view, with no frame run between the press and this check.
    EXPECT_EQ(turnsUI->TurnsButtons().CurrentViewType(), TurnsUI::Turns::EnemyTurn);

    handler->StartTurn();
    // Stopping during a running turn raises no end event, so the last expected list grows by
    // "start" alone.
    handler->Stop();
    buttons[0]->Press();  // stopped for good: nothing, and no throw
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end", "start"}));
}

}  // namespace battletest
