// The computer's turns as the five models play them in a real battle, through the turn driver: what each
// places and casts, and when, at speeds 1 and 0.5. Team_2 is the computer and Team_1's cards are its enemies.
// Heroes cost 2 unless said otherwise; every draw takes its lowest value unless a case queues answers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModelTurnFixture.h"
#include "ai/models/EasyAIModel.h"
#include "ai/models/HardAIModel.h"
#include "ai/models/NormalAIModel.h"
#include "ai/models/TutorialAIModel.h"
#include "ai/models/UseOnlyOneSpellAIModel.h"
#include "ai/systems/AISystem.h"
#include "ai/systems/AISystemFast.h"

namespace aitest {

namespace {

enum class Model { Easy, Normal, Hard, Tutorial, UseOnlyOneSpell };
void PrintTo(Model model, std::ostream* os) {
    static const char* const names[] = {"Easy", "Normal", "Hard", "Tutorial", "UseOnlyOneSpell"};
    *os << names[static_cast<int>(model)];
}
enum class Card { Hero, DryHero, HeroAtManaCost, CheapHero, FireBall };

struct TurnCase {
    std::string name;
    Model model;
    std::vector<Card> computerDeck;
    int enemies;           // Team_1 cards on the area
    int computerOnArea;    // Team_2 cards put on the area before its turn
    float elixir;          // Team_2's elixir at its turn start
    std::vector<std::pair<int, std::vector<int>>> draws;  // answers queued by draw width
    std::vector<Action> atSpeed1;                         // up to "done"; at speed 0.5 every time doubles
    bool alsoAtHalfSpeed = true;
};

struct TurnRun {
    TurnCase turn;
    float speed;
};

void PrintTo(const TurnRun& run, std::ostream* os) { *os << run.turn.name << " at speed " << run.speed; }

std::vector<TurnRun> Runs() {
    const std::vector<TurnCase> cases = {
        // 0.8 wait; placing at 0.8 and 0.8 + 1.6 = 2.4; at 4.0 the elixir (1) pays for nothing; pick, wait 1
        // to 5.0, no enemy: end wait 0.7 to 5.7.
        {"EasyWithoutEnemy", Model::Easy, {Card::Hero, Card::Hero, Card::Hero}, 0, 0, 5, {},
         {{0.8, "place B0"}, {2.4, "place B1"}, {5.7, "done"}}},
        // As above to 4.0; pick B0, cast at 5.0; the stop roll (4) goes on: pick B1, cast at 6.0; the roll 0
        // stops: end wait to 6.7.
        {"EasyCastsUntilTheStopRoll", Model::Easy, {Card::Hero, Card::Hero, Card::Hero}, 1, 0, 5, {{10, {4}}},
         {{0.8, "place B0"}, {2.4, "place B1"}, {5.0, "B0 casts on E0"}, {6.0, "B1 casts on E0"}, {6.7, "done"}}},
        // 0.7 wait; placing at 0.7 and 2.3; pick at 3.9, cast at 4.9; roll 7 goes on: cast at 5.9; roll 0:
        // end wait 0.5 to 6.4.
        {"NormalCastsUntilTheStopRoll", Model::Normal, {Card::Hero, Card::Hero, Card::Hero}, 1, 0, 5, {{25, {7}}},
         {{0.7, "place B0"}, {2.3, "place B1"}, {4.9, "B0 casts on E0"}, {5.9, "B1 casts on E0"}, {6.4, "done"}}},
        // 0.7 + 1.6 to 3.9, pick, wait 1 to 4.9, no enemy: 0.5 to 5.4.
        {"NormalWithoutEnemy", Model::Normal, {Card::Hero, Card::Hero, Card::Hero}, 0, 0, 5, {},
         {{0.7, "place B0"}, {2.3, "place B1"}, {5.4, "done"}}},
        // A card with nothing to cast is not picked again: Easy places B0 at 0.8, finds the hand empty at 2.4,
        // picks B0, finds nothing at 3.4, has no other card: end wait to 4.1.
        {"EasyDropsACardWithNothingToCast", Model::Easy, {Card::DryHero}, 1, 0, 5, {},
         {{0.8, "place B0"}, {4.1, "done"}}},
        // Normal: 0.7, 2.3, 3.3, then 0.5 to 3.8.
        {"NormalDropsACardWithNothingToCast", Model::Normal, {Card::DryHero}, 1, 0, 5, {},
         {{0.7, "place B0"}, {3.8, "done"}}},
        // Easy picks the dry B0 at 4.0, finds nothing at 5.0, picks B1 instead: cast at 6.0, roll 0, 6.7.
        {"EasyTurnsToTheCardThatCanCast", Model::Easy, {Card::DryHero, Card::Hero}, 1, 0, 5, {},
         {{0.8, "place B0"}, {2.4, "place B1"}, {6.0, "B1 casts on E0"}, {6.7, "done"}}},
        // Normal: 0.7, 2.3, pick B0 at 3.9, nothing at 4.9, B1 casts at 5.9, 0.5 to 6.4.
        {"NormalTurnsToTheCardThatCanCast", Model::Normal, {Card::DryHero, Card::Hero}, 1, 0, 5, {},
         {{0.7, "place B0"}, {2.3, "place B1"}, {5.9, "B1 casts on E0"}, {6.4, "done"}}},
        // Hard: wait 1, place B0 at 1.0, wait 1 to 2.0, no spell card, wait 1 to 3.0, place B1 at 3.0, at 4.6
        // nothing more, wait 1 to 5.6, pick B0, wait 1: cast at 6.6; B1 is picked: cast at 7.6; no card
        // left: 0.5 to 8.1.
        {"HardPlacesOneCastsPlacesTheRestCasts", Model::Hard, {Card::Hero, Card::Hero, Card::Hero}, 1, 0, 5, {},
         {{1.0, "place B0"}, {3.0, "place B1"}, {6.6, "B0 casts on E0"}, {7.6, "B1 casts on E0"}, {8.1, "done"}}},
        // Hard without an enemy: 1 + 1 + 1, B1 at 3.0, 4.6, 5.6 pick, 6.6 nothing to cast: 0.5 to 7.1.
        {"HardWithoutEnemy", Model::Hard, {Card::Hero, Card::Hero, Card::Hero}, 0, 0, 5, {},
         {{1.0, "place B0"}, {3.0, "place B1"}, {7.1, "done"}}},
        // Both fire balls of the hand are cast in the spell-card pass, 1 s apart (2.0 and 3.0), before the
        // last hero is placed: the pass ends at 4.0, B3 at 5.0, 6.6 nothing more, pick at 7.6, casts at 8.6
        // and 9.6, 0.5 to 10.1. Too long for the turn at speed 0.5.
        {"HardCastsItsSpellCardsBeforePlacingTheRest", Model::Hard,
         {Card::CheapHero, Card::FireBall, Card::FireBall, Card::CheapHero}, 1, 0, 5, {},
         {{1.0, "place B0"}, {2.0, "B1 casts on E0"}, {3.0, "B2 casts on E0"}, {5.0, "place B3"},
          {8.6, "B0 casts on E0"}, {9.6, "B3 casts on E0"}, {10.1, "done"}},
         false},
        // Tutorial: B0 at once, wait 1, B0 casts at 1.0, 0.5 to 1.5.
        {"TutorialPlacesAtOnceAndCasts", Model::Tutorial, {Card::Hero, Card::Hero}, 1, 0, 5, {},
         {{0.0, "place B0"}, {1.0, "B0 casts on E0"}, {1.5, "done"}}},
        // Both own cards cast in the same frame, each on an enemy drawn on its own (E1, then E0).
        {"TutorialLetsEveryOwnCardCast", Model::Tutorial, {Card::Hero, Card::Hero}, 2, 1, 5, {{2, {1, 0}}},
         {{0.0, "place B1"}, {1.0, "B0 casts on E1"}, {1.0, "B1 casts on E0"}, {1.5, "done"}}},
        // Placing at 0 and 1.6, at 3.2 nothing more; then both cards cast their first spell at once.
        {"UseOnlyOneSpellCastsWithoutWaits", Model::UseOnlyOneSpell, {Card::Hero, Card::Hero, Card::Hero}, 1, 0, 5,
         {},
         {{0.0, "place B0"}, {1.6, "place B1"}, {3.2, "B0 casts on E0"}, {3.2, "B1 casts on E0"}, {3.2, "done"}}},
        // Mana equal to the spell's cost is not enough: nothing is cast.
        {"UseOnlyOneSpellNeedsMoreManaThanTheCost", Model::UseOnlyOneSpell, {Card::HeroAtManaCost}, 1, 0, 5, {},
         {{0.0, "place B0"}, {1.6, "done"}}},
    };
    std::vector<TurnRun> runs;
    for (const TurnCase& c : cases) {
        runs.push_back({c, 1});
        if (c.alsoAtHalfSpeed) runs.push_back({c, 0.5f});
    }
    return runs;
}

}  // namespace

class ModelTurns : public ModelTurnFixture, public ::testing::WithParamInterface<TurnRun> {
protected:
    std::shared_ptr<progress::AbstractCardModel> Deck(Card card) {
        switch (card) {
            case Card::Hero: return Hero(Dionl());
            case Card::DryHero: return Hero(DryDionl());
            case Card::CheapHero: return Hero(Dionl(1));
            case Card::HeroAtManaCost: {
                auto& hero = Dionl();
                hero._attackSpell.MutableUpgrades()[0].manaCost = 10;  // its whole mana
                return Hero(hero);
            }
            case Card::FireBall: return Spell(MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(1));
        }
        return nullptr;
    }

    std::shared_ptr<ai::AbstractAIModel> Make(Model model) {
        switch (model) {
            case Model::Easy: return MakeModel<ai::EasyAIModel>(Teams::Team_2, TeamDataGetter(), *area, ElixirGetter());
            case Model::Normal:
                return MakeModel<ai::NormalAIModel>(Teams::Team_2, TeamDataGetter(), *area, ElixirGetter());
            case Model::Hard: return MakeModel<ai::HardAIModel>(Teams::Team_2, TeamDataGetter(), *area, ElixirGetter());
            case Model::Tutorial:
                return MakeModel<ai::TutorialAIModel>(Teams::Team_2, TeamDataGetter(), *area, ElixirGetter());
            case Model::UseOnlyOneSpell:
                return MakeModel<ai::UseOnlyOneSpellAIModel>(Teams::Team_2, TeamDataGetter(), *area, 0, ElixirGetter());
        }
        return nullptr;
    }
};

TEST_P(ModelTurns, PlaceAndCastAtTheirTimesAndTheTurnEndsOneFrameAfterTheModel) {
    const TurnCase& c = GetParam().turn;
    std::vector<std::shared_ptr<progress::AbstractCardModel>> enemyDeck, computerDeck;
    for (int i = 0; i < 3; ++i) enemyDeck.push_back(Hero(Dionl(1)));
    for (Card card : c.computerDeck) computerDeck.push_back(Deck(card));
    Deal(enemyDeck, computerDeck);
    EnemyPlaces(c.enemies);
    for (int i = 0; i < c.computerOnArea; ++i) ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    for (const auto& [width, answers] : c.draws) random->Queue(width, answers);

    StartComputerTurn(c.elixir, [&] {
        auto model = Make(c.model);
        model->SetSpeed(GetParam().speed);
        return std::make_shared<ai::AISystem>(model);
    });
    if (c.model == Model::Tutorial) {
        // The card is placed inside the turn start, before any frame has run.
        ASSERT_FALSE(transcript.empty());
        EXPECT_EQ(frames.front(), turnStartFrame);
    }
    RunComputerTurn();

    ASSERT_GE(transcript.size(), 2u);
    EXPECT_EQ(transcript.back().what, "end turn");
    EXPECT_EQ(transcript[transcript.size() - 2].what, "done");
    EXPECT_EQ(frames.back(), frames[frames.size() - 2] + 1);
    transcript.pop_back();
    ExpectTranscript(Scaled(c.atSpeed1, 1 / GetParam().speed));
}

INSTANTIATE_TEST_SUITE_P(, ModelTurns, ::testing::ValuesIn(Runs()), [](const auto& info) {
    return info.param.turn.name + (info.param.speed == 1 ? "AtSpeed1" : "AtHalfSpeed");
});

// With waits that take no time a card with nothing to cast, picked again and again, would never let the turn
// end; dropped after its first pick, the turn ends two frames after it started.
class RandomSpellTurnWithoutWaits : public ModelTurnFixture, public ::testing::WithParamInterface<Model> {};

TEST_P(RandomSpellTurnWithoutWaits, EndsWhenItsOnlyCardHasNothingToCast) {
    Deal({Hero(Dionl(1))}, {Hero(DryDionl())});
    EnemyPlaces(1);
    StartComputerTurn(5, [&] {
        std::shared_ptr<ai::AbstractAIModel> model;
        if (GetParam() == Model::Easy)
            model = std::make_shared<ai::EasyAIModel>(Teams::Team_2, TeamDataGetter(), *area, ElixirGetter());
        else
            model = std::make_shared<ai::NormalAIModel>(Teams::Team_2, TeamDataGetter(), *area, ElixirGetter());
        return std::make_shared<ai::AISystemFast>(model);
    });
    RunComputerTurn();

    ASSERT_EQ(transcript.size(), 2u) << ::testing::PrintToString(transcript);
    EXPECT_EQ(transcript[0].what, "place B0");
    EXPECT_EQ(transcript[1].what, "end turn");
    EXPECT_EQ(frames[1], turnStartFrame + 2);
}

INSTANTIATE_TEST_SUITE_P(, RandomSpellTurnWithoutWaits, ::testing::Values(Model::Easy, Model::Normal),
                         [](const auto& info) { return ::testing::PrintToString(info.param); });

}  // namespace aitest
