/*
 * Checks what playing a spell card costs and in which order things happen, by calling Use on the
 * card directly. Both teams get their own elixir, and a card dealt to a team finds its elixir
 * through a lambda. The card has to be passed to initer before Use for the payment to be set up.
 * The parameterised test runs one play at several elixir amounts and records the state of target
 * and card at the moment of payment. The last test passes one card to initer twice.
 */
#include "battle/targeting/SpellCardLevelIniter.h"
#include "battle/team/LevelTeamData.h"
#include "tests/battle/table/TableFixture.h"

namespace battletest {

class SpellCardPlay : public TableFixture {
protected:
    // Canvas and dragger are null because nothing is dragged in these tests.
    SpellCardPlay() : initer(nullptr, nullptr, [this] { return area->GetCards(); }, [this](Teams team) -> const battle::IReadOnlyLevelTeamData& { return *teams.at(team); }) {
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto data = std::make_unique<battle::LevelTeamData>(team, *area);
            data->turnHandler = turn[team];
            data->placedCardsInHand = hand[team];
            data->elixirManager = std::make_unique<battle::LevelElixirManager>(*turn[team]);
            teams[team] = std::move(data);
        }
    }

    framework::ValueComponent& Elixir(Teams team) { return teams.at(team)->ElixirManager().elixir(); }

    // A spell card dealt to the team, paying from the team's elixir as in a battle.
    battle::SpellCard* Deal(const data::ISpellCardData& spellCard, Teams team) {
        auto* card = engine::GameObject::Create("SpellCard")->AddComponent<battle::SpellCard>();
        card->Init(std::make_shared<progress::SpellCardModel>(spellCard, 1), nullptr,
                   [this](Teams t) { return &Elixir(t); });
        card->SetCurrentTeam(team);
        hand[team]->Add(card);
        return card;
    }

    std::map<Teams, std::unique_ptr<battle::LevelTeamData>> teams;
    battle::SpellCardLevelIniter initer;
};

// One play: the team's elixir before it, the card's cost, the elixir expected after it, and
// whether Use should succeed. With 3 elixir and cost 2 the play leaves 1; with 1 elixir it is
// refused and the 1 stays.
struct PlayCase {
    const char* name;
    float elixir;
    int cost;
    float elixirAfter;
    bool played;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PlayCase. Failures then show the case's name.
void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class SpellCardPayment : public SpellCardPlay, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SpellCardPayment, APlayedCardIsPaidForAfterItsEffectAndConsumed) {
    const PlayCase& c = GetParam();
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(c.cost);
    auto* target = Place(MakeHero<data::HeroesCardsConfig::Dionl>(), Teams::Team_2);
    auto* card = Deal(fireBall, Teams::Team_1);
    initer.Init(card);
    Elixir(Teams::Team_1).SetCurrent(c.elixir);
    // Subscribed after the starting elixir is set, so that change is not recorded as a payment.
    auto sub = engine::ScopedSubscription(Elixir(Teams::Team_1).OnChangeCurrent().Subscribe([&](float value) {
        calls.push_back("pay: elixir " + engine::NumberText(value) + (target->BuffsHandler().Items().empty() ? "" : ", target burning") +
                        ", card " + engine::Enum<battle::CardAliveStates>::Name(card->Status()));
    }));

    EXPECT_EQ(card->Use(target), c.played);

    EXPECT_FLOAT_EQ(Elixir(Teams::Team_1).Current(), c.elixirAfter);
    if (c.played) {
        // One entry proves the order: the target already burns and the card is still Alive when
        // the elixir changes. The free card expects an entry too, "pay: elixir 5", so paying zero
        // still raises the event.
        EXPECT_EQ(calls, std::vector<std::string>{"pay: elixir " + engine::NumberText(c.elixirAfter) + ", target burning, card Alive"});
        EXPECT_EQ(card->Status(), battle::CardAliveStates::Killing);
        EXPECT_TRUE(log.Contains("<color=#00FF00>Use SpellCard</color>"));
        // The small margin carries the clock past the end of the killing phase.
        RunSeconds(battle::SpellCard::KILLING_DURATION + 0.05);
        EXPECT_EQ(card->Status(), battle::CardAliveStates::Killed);
    } else {
        // The card refuses a play its team cannot pay for: nothing is paid, nothing consumed.
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(card->Status(), battle::CardAliveStates::Alive);
        EXPECT_FALSE(log.Contains("Use SpellCard"));
        EXPECT_TRUE(log.ContainsError("is smaller than ElixirCost in SpellCard Spell"));
    }
    // The other team's elixir stays at its starting value, so the payment came from the card's own
    // team.
    EXPECT_FLOAT_EQ(Elixir(Teams::Team_2).Current(), 0);
}

// The equal case, 2 elixir for cost 2, fixes the boundary: a card is refused when elixir is below
// the cost, not when it matches. The names become part of the test names, so GoogleTest needs them
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Elixir, SpellCardPayment,
                         ::testing::Values(PlayCase{"MoreThanTheCost", 3, 2, 1, true},
                                           PlayCase{"ExactlyTheCost", 2, 2, 0, true},
                                           PlayCase{"Free", 5, 0, 5, true},
                                           PlayCase{"LessThanTheCost", 1, 2, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpellCardPlay, ACardSetUpTwiceIsLoggedAndPaysOnce) {
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(2);
    auto* target = Place(MakeHero<data::HeroesCardsConfig::Dionl>(), Teams::Team_1);
    // The teams are swapped compared with the payment test, so the payer has to follow the card's
    // team.
    auto* card = Deal(fireBall, Teams::Team_2);
    initer.Init(card);
    EXPECT_EQ(log.CountErrors(), 0);

    initer.Init(card);
    EXPECT_TRUE(log.ContainsError("Spell Card was inited!"));
    EXPECT_EQ(log.CountErrors(), 1);

    Elixir(Teams::Team_2).SetCurrent(5);
    ASSERT_TRUE(card->Use(target));
    // One payment gives 5 - 2 = 3; a second one from the repeated Init would leave 1.
    EXPECT_FLOAT_EQ(Elixir(Teams::Team_2).Current(), 3);
}

}  // namespace battletest
