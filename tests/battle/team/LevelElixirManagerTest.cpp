/*
 * Checks the elixir of a team: its bounds, its growth when turns start and the cutting of values
 * that leave the range. The first test builds a manager on a bare turn handler, while the others
 * use the fixture's turn controller and switches, so growth there comes from turns that really
 * start. They read or set the elixir between turn changes, which makes the order of those calls
 * part of what is tested.
 */
#include "../turns/TurnsFixture.h"

namespace battletest {

class TeamElixir : public TurnsFixture {};

TEST_F(TeamElixir, IsEmptyWhenMadeAndHoldsZeroToFive) {
    auto* turnHandler = engine::GameObject::Create("Switch")->AddComponent<battle::PlayerTurnHandler>();
    battle::LevelElixirManager manager(*turnHandler);
    EXPECT_FLOAT_EQ(manager.elixir().Current(), 0);
    EXPECT_FLOAT_EQ(manager.elixir().Min(), 0);
    EXPECT_FLOAT_EQ(manager.elixir().Max(), battle::LevelElixirManager::MAX_ELIXIR);
    EXPECT_FLOAT_EQ(battle::LevelElixirManager::MAX_ELIXIR, 5);
}

TEST_F(TeamElixir, GrowsByOneAtEveryStartOfItsOwnTurnOnlyAndIsKeptAtTheEnd) {
    struct Step {
        const char* what;
        float team1, team2;
    };
    std::vector<Step> seen;
    auto look = [&](const char* what) {
        seen.push_back({what, Elixir(Teams::Team_1).Current(), Elixir(Teams::Team_2).Current()});
    };
    turns().SetTurnTeam(Teams::Team_1);
    look("Team_1's first turn");
    // Ending Team_1's turn also starts Team_2's before the call returns, so the next look already
    // includes Team_2's growth.
    Switch(Teams::Team_1).EndTurn();
    look("Team_2's first turn");
    Switch(Teams::Team_2).EndTurn();
    look("Team_1's second turn");
    // Pairs of Team_1 and Team_2: a start adds 1 to its own side, and the third pair shows that
    // Team_1 kept its first point through Team_2's turn.
    const std::vector<std::pair<float, float>> expected{{1, 0}, {1, 1}, {2, 1}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(seen[i].what);
        EXPECT_FLOAT_EQ(seen[i].team1, expected[i].first);
        EXPECT_FLOAT_EQ(seen[i].team2, expected[i].second);
    }
}

TEST_F(TeamElixir, StaysWithinZeroAndFive) {
    struct Case {
        const char* what;
        float before;
        std::function<void(framework::ValueComponent&)> change;  // none: the team's turn starts
        float after;
    };
    const Case cases[] = {
        {"a turn start at 4 reaches 5", 4, {}, 5},
        {"a turn start at 5 stays 5", 5, {}, 5},
        {"a turn start at 4.5 is cut to 5", 4.5f, {}, 5},
        {"paying more than there is leaves 0", 2, [](framework::ValueComponent& e) { e.Decrease(3); }, 0},
        {"paying exactly what there is leaves 0", 3, [](framework::ValueComponent& e) { e.Decrease(3); }, 0},
        {"a value below 0 is cut to 0", 2, [](framework::ValueComponent& e) { e.SetCurrent(-1); }, 0},
        {"a value above 5 is cut to 5", 2, [](framework::ValueComponent& e) { e.SetCurrent(7); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so Team_1's turn may still run from an earlier case. Ending
        // it passes the turn to Team_2, and SetTurnTeam below then gives Team_1 a fresh start.
        if (Switch(Teams::Team_1).IsActiveTurn()) Switch(Teams::Team_1).EndTurn();
        // Set after the old turn has ended and before the change, so that one step acts on it: 4.5
        // plus 1 would be 5.5 and is cut to 5.
        Elixir(Teams::Team_1).SetCurrent(c.before);
        if (c.change)
            c.change(Elixir(Teams::Team_1));
        else
            turns().SetTurnTeam(Teams::Team_1);
        EXPECT_FLOAT_EQ(Elixir(Teams::Team_1).Current(), c.after);
    }
}

}  // namespace battletest
