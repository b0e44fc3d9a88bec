// Many whole battles between two random sides on the battle runner (see tests/battle/level/RandomPlay.h):
// each side is a strategy of random moves checking the battle's invariants after every action and at every
// turn start; no error is logged, every battle ends with a winner or at the turn cap, and every one of the
// 19 spells gets cast among them.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ai/models/AbstractAIModel.h"
#include "ai/runner/BattleRunner.h"
#include "tests/battle/level/RandomPlay.h"

namespace aitest {
namespace {

using ai::BattleRunner;
using battletest::RandomPlay;
using data::Teams;

// One side of a random battle; both sides share the battle's play (its random draws and what it saw).
class RandomModel : public ai::AbstractAIModel {
public:
    RandomModel(Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area,
                battle::FuncGetElixir elixir, std::shared_ptr<RandomPlay> play)
        : AbstractAIModel(team, std::move(get), area, std::move(elixir)), _play(std::move(play)) {
        _table.area = &area;
        _table.team = FuncGetLevelTeamData();
        _table.place = [this](battle::AbstractCard* card) { return TryPlaceCardToBattle(card); };
        _table.mayCast = [this](battle::AbstractCard* card) { return IsCanUse(card, FuncGetLevelTeamData()(Team())); };
        _table.isOver = [this] { return !BattleArea() || Over(); };
    }
    ai::AIs AIEnumType() const override { return ai::AIs::Easy; }
    engine::Coroutine DoCor() override {
        _play->Check(_table, "the turn start");
        _play->PlayTurn(_table, Team());
        ++_play->turn;
        co_return;
    }

private:
    // The battle is decided: a side has no living hero left, in the hand or on the area.
    bool Over() const {
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto& record = _table.team(team);
            std::vector<battle::AbstractCard*> cards = record.PlacedCardsInHand().GetCards();
            for (battle::AbstractCard* card : record.GetCardsInBattleArea<battle::AbstractCard>(team))
                cards.push_back(card);
            const bool heroLeft = std::any_of(cards.begin(), cards.end(), [](battle::AbstractCard* card) {
                return dynamic_cast<battle::HeroCard*>(card) &&
                       card->Status() == battle::CardAliveStates::Alive;
            });
            if (!heroLeft) return true;
        }
        return false;
    }

    std::shared_ptr<RandomPlay> _play;
    RandomPlay::Table _table;
};

TEST(RandomBattles, BattlesOfRandomSidesHoldTogetherAndEndAndCastEverySpell) {
    constexpr unsigned SEEDS = 30;
    std::set<int> cast;
    unsigned draws = 0;
    for (unsigned seed = 1; seed <= SEEDS && !::testing::Test::HasFailure(); ++seed) {
        std::shared_ptr<RandomPlay> play;
        const auto outcome = BattleRunner::Run(seed, [&] {
            play = std::make_shared<RandomPlay>(seed);
            const auto side = [&](int i) {
                return BattleRunner::Side{
                    play->DrawDeck(i),
                    [play](Teams team, battle::FuncGetLevelTeamData get, battle::BattleCardsManager& area,
                           battle::FuncGetElixir elixir) {
                        return std::static_pointer_cast<ai::AbstractAIModel>(std::make_shared<RandomModel>(
                            team, std::move(get), area, std::move(elixir), play));
                    }};
            };
            return BattleRunner::Sides{side(0), side(1)};
        });
        std::string errors;
        for (const auto& e : outcome.errors) errors += "\n  " + e;
        EXPECT_TRUE(outcome.errors.empty()) << play->Where() << "the battle" << errors;
        ASSERT_NE(outcome.end, BattleRunner::End::Error) << play->Where() << "the battle" << errors;
        draws += outcome.end == BattleRunner::End::Draw;
        cast.insert(play->castSpells.begin(), play->castSpells.end());
    }
    const std::set<int> all = RandomPlay::AllSpells();
    EXPECT_EQ(all.size(), 19u);
    std::vector<int> never;
    std::set_difference(all.begin(), all.end(), cast.begin(), cast.end(), std::back_inserter(never));
    EXPECT_TRUE(never.empty()) << "spells never cast: " << ::testing::PrintToString(never);
    EXPECT_LT(draws, SEEDS);
}

}  // namespace
}  // namespace aitest
