// Whole battles between two random sides in a battle scene on the manual clock (see RandomPlay.h): the
// invariants hold after every action and through the frames between (buffs tick, kills fade), no error is
// logged, and every battle ends with a winner or at the turn cap. A few seeds here; the battle runner plays
// many more of the same battles, and every spell gets cast among them (tests/ai/runner).
#include <iostream>
#include <string>

#include "LevelFixture.h"
#include "RandomPlay.h"

namespace battletest {
namespace {

constexpr int TURN_CAP = 120;

class OneRandomBattle : public LevelFixture {
public:
    explicit OneRandomBattle(unsigned seed) : _play(seed) {
        P().seasons.emplace_back();
        engine::Random::InitState(seed);
        _table.place = [this](AbstractCard* card) { return Place(card); };
        _table.mayCast = [this](AbstractCard* card) {
            return card->Status() == CardAliveStates::Alive && level->IsCanUseCardSpell(card) &&
                   !card->IsSilenced();
        };
        _table.isOver = [this] { return level->IsEndGame(); };
    }
    void TestBody() override {}

    // Plays the battle to its end or to the turn cap; false when it reached the cap.
    bool Play() {
        SetUpBattle(_play.DrawDeck(0), _play.DrawDeck(1));
        _table.area = area;
        _table.team = [this](Teams team) -> battle::IReadOnlyLevelTeamData& {
            return level->GetLevelTeamData(team);
        };
        bool started = false;
        auto token = level->OnStarted().Subscribe([&] { started = true; });
        for (int i = 0; i < 1000 && !started; ++i) world.RunFrame();
        token.Remove();
        EXPECT_TRUE(started) << _play.Where();
        for (_play.turn = 0; _play.turn < TURN_CAP && !level->IsEndGame(); ++_play.turn) {
            const Teams team = level->PlayersTurnsController().CurrentTurn();
            _play.PlayTurn(_table, team);
            if (level->IsEndGame() || ::testing::Test::HasFatalFailure()) break;
            if (Switch(team).IsActiveTurn()) Switch(team).EndTurn();
            _play.Check(_table, "turn end");
            RunSecondsChecked(1.0);
        }
        RunSecondsChecked(2.0);  // the last kills run out
        EXPECT_EQ(log.CountErrors(), 0) << _play.Where() << Errors();
        return level->IsEndGame();
    }

private:
    // Frames run (buffs tick, kills end), checked every tenth of a second.
    void RunSecondsChecked(double seconds) {
        for (double t = 0; t < seconds && !::testing::Test::HasFailure(); t += 5 * FRAME) {
            for (int i = 0; i < 5; ++i) world.RunFrame();
            _play.Check(_table, "frames");
        }
    }
    std::string Errors() const {
        std::string out;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Error) out += "\n  " + line.text;
        return out;
    }

    RandomPlay _play;
    RandomPlay::Table _table;
};

TEST(RandomBattles, BattlesOfRandomSidesInASceneHoldTogetherAndEnd) {
    constexpr unsigned SEEDS = 3;
    unsigned capped = 0;
    for (unsigned seed = 1; seed <= SEEDS && !::testing::Test::HasFailure(); ++seed) {
        OneRandomBattle battle(seed);
        if (!battle.Play()) {
            ++capped;
            std::cout << "seed " << seed << " reached the turn cap of " << TURN_CAP << "\n";
        }
    }
    EXPECT_LT(capped, SEEDS);
}

}  // namespace
}  // namespace battletest
