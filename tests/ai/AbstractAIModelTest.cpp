// The strategy base's queries and moves on a whole battle scene, its speed, and the rating sort.
#include <cmath>
#include <limits>
#include <ostream>

#include "AIFixture.h"
#include "battle/spells/SpellModel.h"
#include "battle/table/PlayerTurnCardsHandler.h"
#include "engine/core/Time.h"
#include "framework/utils/GameFuncs.h"

namespace aitest {

namespace {
// Each battle test deals a chosen hand, sets the computer's elixir and calls the strategy model
// directly, so the model's own turn can be this empty coroutine. SetUpHand has to run before
// anything else in those tests, because it creates the battle and the model that the other helpers
// read. Elixir is set after that and again after any preparatory placing, since placing spends it.
// The sorting tests need no battle: they fill rating lists and call the static sort.
engine::Coroutine NoTurn(ScriptModel&) { co_return; }
}  // namespace

class AbstractAIModelTest : public AIFixture {
protected:
    data::HeroesCardsConfig::Dionl& Dionl(int elixirCost, float mana = 5) {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{50, mana, 10}});
        hero._elixirCost = elixirCost;
        return hero;
    }
    // The hand in order: a cost of 0 or more is a hero of that cost, a negative one a spell card of -cost.
    void SetUpHand(const std::vector<int>& costs) {
        std::vector<std::shared_ptr<progress::AbstractCardModel>> deck;
        // Zero counts as a hero, so a free spell card cannot be expressed here. {1, -2} deals a
        // hero of cost 1 and then a spell card of cost 2.
        for (int cost : costs)
            deck.push_back(cost < 0 ? Spell(MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(-cost))
                                    : Hero(Dionl(cost)));
        // The player's side holds two cheap heroes so that a test can put an enemy on the area as
        // a target or as the other team's card.
        SetUpBattle({Hero(Dionl(1)), Hero(Dionl(1))}, deck);
        model = Model(NoTurn);
    }
    framework::ValueComponent& ComputerElixir() { return level->GetElixir(Teams::Team_2); }
    int OnArea() {
        return static_cast<int>(level->GetLevelTeamData(Teams::Team_2).GetCardsInBattleArea<HeroCard>(Teams::Team_2).size());
    }
    int InHand() { return static_cast<int>(hand2->GetCards().size()); }

    std::shared_ptr<ScriptModel> model;
};

// placedBefore cards leave the front of the hand before elixir is set to the case's amount;
// elixirAfter is what must remain once the single call under test has returned.
struct PlaceCase {
    const char* name;
    std::vector<int> hand;
    int placedBefore;
    float elixir;
    bool placed;
    float elixirAfter;
};
std::ostream& operator<<(std::ostream& os, const PlaceCase& c) { return os << c.name; }

class PlaceAnyCard : public AbstractAIModelTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(PlaceAnyCard, TriesTheFirstAffordableHandCardOnly) {
    const PlaceCase& c = GetParam();
    SetUpHand(c.hand);
    ComputerElixir().SetCurrent(5);
    // Index 0 is right on every pass because a placed card leaves the hand and the next one moves
    // to the front. The 5 elixir set above pays for this preparation, not for the call under test.
    for (int i = 0; i < c.placedBefore; ++i) ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    ComputerElixir().SetCurrent(c.elixir);
    // Counted after the preparation, so the difference below comes from the tested call alone.
    const int handBefore = InHand();
    EXPECT_EQ(model->TryPlaceAnyCardToBattle(), c.placed);
    EXPECT_EQ(OnArea(), c.placedBefore + (c.placed ? 1 : 0));
    EXPECT_EQ(InHand(), handBefore - (c.placed ? 1 : 0));
    EXPECT_FLOAT_EQ(ComputerElixir().Current(), c.elixirAfter);
    // Placing all stops at the first call that places nothing.
    if (!c.placed) {
        // A started coroutine runs at once up to its first wait. When nothing can be placed it
        // never reaches the wait, so it has already finished here without a frame passing.
        auto handle = framework::GameFuncs::Instance()->StartCoroutine(model->TryPlacingAllCardsToBattleArea());
        EXPECT_FALSE(handle.IsRunning());
    }
}

// With {5, 1} and 3 elixir the hero of cost 5 is skipped and the one of cost 1 is placed, leaving
// 2. With {-1, 1} the affordable spell card is the one tried, it does not go to the area, and the
// hero behind it gets no turn. With three own cards down, the fourth is refused although 5 elixir
// would pay for it.
INSTANTIATE_TEST_SUITE_P(
    Hands, PlaceAnyCard,
    ::testing::Values(PlaceCase{"AnAffordableHero", {3}, 0, 3.f, true, 0.f},
                      PlaceCase{"ThreeOwnCardsOnTheAreaAlready", {1, 1, 1, 1}, 3, 5.f, false, 5.f},
                      PlaceCase{"ElixirTwoPointNineCountsAsTwo", {3}, 0, 2.9f, false, 2.9f},
                      PlaceCase{"ASpellCardFirstAndAnAffordableHeroBehind", {-1, 1}, 0, 5.f, false, 5.f},
                      PlaceCase{"AnUnaffordableHeroFirstAndAnAffordableOneBehind", {5, 1}, 0, 3.f, true, 2.f}),
    [](const auto& info) { return std::string(info.param.name); });

// The pause is divided by the speed: 1.6 / 1.25 = 1.28 s. Four heroes of cost 1 need only 4 of the
// 5 elixir, so the full area and not the cost is what stops the run.
TEST_F(AbstractAIModelTest, PlacingAllWaitsSixteenTenthsOverSpeedAfterEachCard) {
    SetUpHand({1, 1, 1, 1});
    ComputerElixir().SetCurrent(5);
    model->SetSpeed(1.25f);
    std::vector<std::int64_t> frames;
    // Subscribed before the coroutine starts, because the first card is placed in the starting
    // frame and would otherwise be missed.
    auto token = area->OnAdded().Subscribe([&](AbstractCard*) { frames.push_back(engine::Time::frameCount()); });
    const auto start = engine::Time::frameCount();
    framework::GameFuncs::Instance()->StartCoroutine(model->TryPlacingAllCardsToBattleArea());
    // Five seconds are 250 frames, so a fourth placing at frame 192 would be seen if the limit of
    // three did not hold.
    RunSeconds(5);
    // 1.28 s is 64 frames; the third card fills the area, and the fourth is never placed
    EXPECT_EQ(frames, (std::vector<std::int64_t>{start, start + 64, start + 128}));
    EXPECT_EQ(InHand(), 1);
}

TEST_F(AbstractAIModelTest, SpeedRefusesZeroAndBelowWithAnError) {
    SetUpHand({1});
    struct Case {
        float value;
        float speed;
        bool refused;
    };
    // The cases share one model and their order matters: 0 and -1 are refused and must leave the
    // 0.5 of the first case in force, with a delay multiplier of 1 / 0.5 = 2.
    for (Case c : {Case{0.5f, 0.5f, false}, Case{0.f, 0.5f, true}, Case{-1.f, 0.5f, true}, Case{1.5f, 1.5f, false}}) {
        // Without this an error logged by a refused value would still be found in the following
        // accepted case.
        log.Clear();
        model->SetSpeed(c.value);
        EXPECT_FLOAT_EQ(model->Speed(), c.speed) << c.value;
        EXPECT_FLOAT_EQ(model->DelayMultiplier(), 1 / c.speed) << c.value;
        EXPECT_EQ(log.ContainsError("Can not set Speed smaller than 0"), c.refused) << c.value;
    }
}

TEST_F(AbstractAIModelTest, UsableCardsAreAliveUnsilencedAndHaveNotCastThisTurnAndSpellCardsMustBeAffordable) {
    SetUpHand({1, 1, 1, -2});
    ComputerElixir().SetCurrent(5);
    // The three heroes leave the hand from the front, which makes the spell card the one at index
    // 0 below.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    HeroCard* fresh = AreaHero(Teams::Team_2, 0);
    HeroCard* caster = AreaHero(Teams::Team_2, 1);
    HeroCard* dying = AreaHero(Teams::Team_2, 2);
    AbstractCard* spellCard = HandCard(Teams::Team_2, 0);
    // Exactly the cost of the spell card, so it is still usable in the first check.
    ComputerElixir().SetCurrent(2);
    auto& record = level->GetLevelTeamData(Teams::Team_2);

    const auto usable = [&] {
        std::vector<battle::ICardWithSpells*> cards = model->GetMyCardsCanUse().ToVector();
        return cards;
    };
    using Cards = std::vector<battle::ICardWithSpells*>;
    // The query returns spell-interface pointers, so the expected cards are converted to the same
    // type before they are compared.
    auto* freshW = static_cast<battle::ICardWithSpells*>(fresh);
    auto* casterW = static_cast<battle::ICardWithSpells*>(caster);
    auto* dyingW = static_cast<battle::ICardWithSpells*>(dying);
    auto* spellW = dynamic_cast<battle::ICardWithSpells*>(spellCard);
    EXPECT_EQ(usable(), (Cards{freshW, casterW, dyingW, spellW})) << "area cards first, then the hand";

    // the attack of one card on an enemy: it has cast this turn
    ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    ASSERT_TRUE(caster->SpellModels().front()->Use(AreaHero(Teams::Team_1, 0)));
    // Confirms that the attack was recorded for this turn; otherwise the later check could not
    // tell why the caster is missing.
    ASSERT_TRUE(record.TurnCardsHandler().IsUsedSpellInTurn(casterW));
    // No frame runs between the kill and the query, so the card must drop out immediately.
    dying->Kill();
    // Just under the spell card's cost of 2, which removes it from the usable cards.
    ComputerElixir().SetCurrent(1.9f);
    EXPECT_EQ(usable(), (Cards{freshW})) << "used, dying and unaffordable cards are left out";
    battle::ICardWithSpells* picked = nullptr;
    // One usable card is left, so the random pick has a single possible result.
    EXPECT_TRUE(model->TryGetRandomMyCardCanUse(picked));
    EXPECT_EQ(picked, freshW);
}

// A NaN compares false with every number, so a plain greater-than is not a valid ordering for a
// standard sort once the list holds one. {1, nan, 3, 2, nan} must become 3, 2, 1, nan, nan.
TEST_F(AbstractAIModelTest, SortPutsTheHighestFirstAndEveryNotANumberLast) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Ratings = std::vector<float>;
    for (const Ratings& ratings : {Ratings{1, nan, 3, 2, nan}, Ratings{nan, nan, 0.5f}, Ratings{nan},
                                   Ratings{2, 2, nan, -1, nan, 7, nan, nan, 0, 3, 1, nan, 4, 5, 6, nan, 8, 9}}) {
        std::vector<ai::AbstractAIModel::EfficiencySpellModel> list;
        // The spell pointer stays null because only the rating decides the order.
        for (float r : ratings) list.push_back({{r, {}}, nullptr});
        ai::AbstractAIModel::SortFromMaxToMinEffectivety(list);
        Ratings numbers;
        int nans = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (std::isnan(list[i].data.effectivety)) {
                ++nans;
                continue;
            }
            EXPECT_EQ(nans, 0) << "a number after a NaN at " << i;
            numbers.push_back(list[i].data.effectivety);
        }
        // Walking backwards must be ascending, which means the list itself is descending; equal
        // neighbours are allowed.
        EXPECT_TRUE(std::is_sorted(numbers.rbegin(), numbers.rend()));
        EXPECT_EQ(nans, std::count_if(ratings.begin(), ratings.end(), [](float r) { return std::isnan(r); }));
    }
}

// Equal ratings keep the order the spells were rated in (the earlier one first), on any standard library:
// long lists with many ties, where an unstable sort reorders them.
TEST(AbstractAIModelSort, TiesKeepTheEarlierSpellFirst) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<float> pattern;  // repeated to fill the list
        int length;
    };
    const Case cases[] = {
        {"two values", {1, 0}, 40},
        {"three values and not-a-number", {2, nan, 2, 0, 1, nan, 0}, 70},
        {"one value", {0.5f}, 33},
    };
    // Stand-ins for the spells, told apart by address only (never used as spells).
    static char tags[128];
    for (const Case& c : cases) {
        std::vector<ai::AbstractAIModel::EfficiencySpellModel> list;
        // Entry i points at tag i, so a lower address means an earlier place in the unsorted list.
        // A case's length must not exceed the 128 tags.
        for (int i = 0; i < c.length; ++i)
            list.push_back({{c.pattern[static_cast<std::size_t>(i) % c.pattern.size()], {}},
                            reinterpret_cast<battle::SpellModel*>(&tags[i])});
        ai::AbstractAIModel::SortFromMaxToMinEffectivety(list);
        for (std::size_t i = 1; i < list.size(); ++i) {
            const float a = list[i - 1].data.effectivety, b = list[i].data.effectivety;
            // Two NaNs are never equal under ==, so they have to be recognised as a tie
            // separately.
            const bool tie = a == b || (std::isnan(a) && std::isnan(b));
            if (tie) {
                EXPECT_LT(reinterpret_cast<const char*>(list[i - 1].model), reinterpret_cast<const char*>(list[i].model)) << c.name << ": a later tie ahead of an earlier at " << i;
            }
        }
    }
}

TEST_F(AbstractAIModelTest, TheAreaQueriesSplitByTeamAndReadTheBattleWhenWalked) {
    SetUpHand({1, 1});
    ComputerElixir().SetCurrent(5);
    // Both queries are created while the area is empty and reused after the placings. A query that
    // copied its cards at creation would still be empty then.
    const auto mine = model->GetMyCardsAtBattleArea();
    const auto theirs = model->GetOpponentBattleAreaCards();
    EXPECT_EQ(mine.Count(), 0);
    ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    EXPECT_EQ(mine.ToVector(), (std::vector<AbstractCard*>{AreaHero(Teams::Team_2, 0)}));
    EXPECT_EQ(theirs.ToVector(), (std::vector<AbstractCard*>{AreaHero(Teams::Team_1, 0)}));
    // One computer card is left in the hand, and the query must give the hand's cards in their own
    // order.
    EXPECT_EQ(model->GetCardsInHand().ToVector(), hand2->GetCards());
}

}  // namespace aitest
