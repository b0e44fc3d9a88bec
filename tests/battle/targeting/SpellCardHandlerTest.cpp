// Playing a spell card by dragging it from the hand onto a card of the battle area: the target under the
// finger and its highlight, the play, a release over nothing, and a drag the turn's end cancels.
#include "battle/targeting/SpellCardLevelIniter.h"
#include "battle/team/LevelTeamData.h"
#include "tests/battle/targeting/TargetingFixture.h"

namespace battletest {

// A spell card for the caster's own side: its spell may land on the caster itself or an ally.
class SelfOrAllySpellCard : public data::AbstractSpellCard<data::AbstractSpellCardUpgrade> {
public:
    // Returns a reference to the member, so the spell lives as long as this card data does.
    const data::ISpellData& SpellData() const override { return _spell; }
    // Reports the existing FireBall type, so code that looks at the type alone cannot tell this
    // card from the fire ball. What differs is the spell and its target kinds.
    data::SpellsCards Type() const override { return data::SpellsCards::FireBall; }
    TargetsSpellData _spell{{data::SpellTargets::Self, data::SpellTargets::Allied}};
};

// Gives both teams their battle data on top of the table and records what a spell card's handler
// reports in calls. Tests deal a card, drag it with DragTo and then compare calls with the exact
// list of events expected.
class SpellCardDrag : public TargetingFixture {
protected:
    // The two lambdas read the area and the teams when they are called. That matters for teams,
    // which is still empty while initer is being constructed and is filled in the body below.
    SpellCardDrag()
        : hero(MakeHero<data::HeroesCardsConfig::Dionl>()),
          initer(canvas, dragger, [this] { return area->GetCards(); },
                 [this](Teams team) -> const battle::IReadOnlyLevelTeamData& { return *teams.at(team); }) {
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto data = std::make_unique<battle::LevelTeamData>(team, *area);
            data->turnHandler = turn[team];
            data->placedCardsInHand = hand[team];
            data->elixirManager = std::make_unique<battle::LevelElixirManager>(*turn[team]);
            // Enough for the costs used here, so no play is refused for lack of elixir. A card
            // costing 2 leaves 3, while an unplayed one leaves 5.
            data->elixirManager->elixir().SetCurrent(5);
            teams[team] = std::move(data);
        }
    }

    framework::ValueComponent& Elixir(Teams team) { return teams.at(team)->ElixirManager().elixir(); }

    // A spell card dealt into the player's hand and set up by the level.
    battle::SpellCard* Deal(const data::ISpellCardData& spellCard) {
        // The order matters: the card gets its model and team, joins the hand, and is then passed
        // to initer. The handler is fetched from initer after that, and its result is used without
        // a null check.
        auto* card = engine::GameObject::Create("SpellCard")->AddComponent<battle::SpellCard>();
        card->Init(std::make_shared<progress::SpellCardModel>(spellCard, 1), nullptr, [this](Teams t) { return &Elixir(t); });
        card->SetCurrentTeam(Teams::Team_1);
        hand[Teams::Team_1]->Add(card);
        initer.Init(card);
        // The card passed to the event is the target and not the spell card, so the entries name
        // the card that was hit.
        subs.emplace_back(initer.GetSpellCardHandler(card)->OnUse().Subscribe(
            [this](battle::AbstractCard* t) { calls.push_back("use on " + t->gameObject()->name()); }));
        subs.emplace_back(initer.GetSpellCardHandler(card)->OnSelecting().Subscribe([this](battle::AbstractCard* t) {
            // Selecting the same target several times in a row adds one entry, so the expected
            // lists do not depend on how often the event is raised. A different target, or a use
            // in between, starts a new entry.
            if (calls.empty() || calls.back() != "select " + t->gameObject()->name()) calls.push_back("select " + t->gameObject()->name());
        }));
        return card;
    }
    // Begins the drag in the hand, then moves the finger to the world point.
    void DragTo(battle::SpellCard* card, engine::Vector3 at) {
        // World y -4 is where the fixture puts the hand, so the finger is already down on it when
        // the drag starts. The second Touch is then a move and not a new press.
        Touch({0, -4, 0});
        dragger->StartDrag(card);
        Touch(at);
        world.RunFrame();
        RunSeconds(0.3);  // the highlight has faded in
    }
    // Names the highlight by its red and green parts, compared exactly, and ignores blue. An
    // effect that is disabled or has faded to zero counts as "none", whatever its colour; red 1
    // with green 1 gives "other".
    static std::string Glow(battle::AbstractCard* card) {
        auto& select = card->ShadersManager()->select;
        if (!select.Enabled().Value() || select.Interpolate.Value() <= 0) return "none";
        const auto c = select.Color.Value();
        return c.g == 1 && c.r == 0 ? "green" : (c.r == 1 && c.g == 0 ? "red" : "other");
    }

    data::HeroesCardsConfig::Dionl& hero;
    std::map<Teams, std::unique_ptr<battle::LevelTeamData>> teams;
    // Declared after teams, so it is destroyed before the map that its lambda reads.
    battle::SpellCardLevelIniter initer;
    // Declared last and so destroyed first, which ends the subscriptions while initer still
    // exists.
    std::vector<engine::ScopedSubscription> subs;
};

TEST_F(SpellCardDrag, ReleasedOverAnEnemyTheCardIsPlayedOnItPaidAndConsumed) {
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(2);
    auto* enemy = PlaceAt(hero, Teams::Team_2, {0, 1, 0});
    auto* card = Deal(fireBall);

    // Half a unit right of and above the enemy's centre, so the target is found from a point on
    // the card and not from its exact position.
    DragTo(card, {0.5f, 1.5f, 0});
    EXPECT_EQ(initer.GetSpellCardHandler(card)->SelectedCard(), enemy);
    EXPECT_EQ(Glow(enemy), "red");

    dragger->EndDrag();

    EXPECT_EQ(calls, (std::vector<std::string>{"select " + enemy->gameObject()->name(), "use on " + enemy->gameObject()->name()}));
    EXPECT_FLOAT_EQ(Elixir(Teams::Team_1).Current(), 3);
    EXPECT_TRUE(log.Contains("Use SpellCard"));
    // Out of the hand's layout, on the canvas, while it dissolves.
    EXPECT_EQ(card->gameObject()->parent(), canvas->gameObject());
    // Time for the highlight to fade out and for the played card to leave the hand's list.
    RunSeconds(0.6);
    EXPECT_EQ(Glow(enemy), "none");
    EXPECT_TRUE(hand[Teams::Team_1]->GetCards().empty());
}

TEST_F(SpellCardDrag, ADragTheTurnsEndCancelsPlaysNothingAndLeavesTheCardInTheHand) {
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(2);
    auto* enemy = PlaceAt(hero, Teams::Team_2, {0, 1, 0});
    auto* card = Deal(fireBall);
    // Read before the drag, as the value the enemy must still have after the cancel.
    const float hp = enemy->HP().Current();

    DragTo(card, {0.5f, 1.5f, 0});
    ASSERT_EQ(Glow(enemy), "red");

    // The finger is still over the enemy, so the argument alone separates this from the release
    // that plays the card.
    dragger->EndDrag(true);  // the level, at the turn's end
    RunSeconds(1);

    EXPECT_EQ(calls, std::vector<std::string>{"select " + enemy->gameObject()->name()});
    EXPECT_FLOAT_EQ(Elixir(Teams::Team_1).Current(), 5);
    EXPECT_FLOAT_EQ(enemy->HP().Current(), hp);
    EXPECT_EQ(card->Status(), battle::CardAliveStates::Alive);
    EXPECT_EQ(card->gameObject()->parent(), hand[Teams::Team_1]->gameObject());
    // Comparing the whole list also shows that the card was not added to the hand a second time.
    EXPECT_EQ(hand[Teams::Team_1]->GetCards(), std::vector<battle::AbstractCard*>{card});
    EXPECT_EQ(Glow(enemy), "none");
    EXPECT_FALSE(log.Contains("Use SpellCard"));

    // The next drag plays it as usual.
    DragTo(card, {0.5f, 1.5f, 0});
    // The list still ends with the first drag's select entry, so selecting the same enemy again
    // adds nothing. The last entry can become a use through the play itself.
    dragger->EndDrag();
    EXPECT_EQ(calls.back(), "use on " + enemy->gameObject()->name());
}

TEST_F(SpellCardDrag, ReleasedOverNothingTheCardGoesBackToTheHandUnplayed) {
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(2);
    auto* enemy = PlaceAt(hero, Teams::Team_2, {0, 1, 0});
    auto* card = Deal(fireBall);

    DragTo(card, {0.5f, 1.5f, 0});
    // Four units to the side, well clear of a card about one unit wide. Passing over the enemy
    // first makes this test that a chosen target is given up.
    Touch({4, 1, 0});  // away from the enemy
    world.RunFrame();
    RunSeconds(0.6);
    EXPECT_EQ(Glow(enemy), "none");
    dragger->EndDrag();

    EXPECT_EQ(calls, std::vector<std::string>{"select " + enemy->gameObject()->name()});
    EXPECT_FLOAT_EQ(Elixir(Teams::Team_1).Current(), 5);
    EXPECT_EQ(card->gameObject()->parent(), hand[Teams::Team_1]->gameObject());
}

TEST_F(SpellCardDrag, ASpellCardForItsOwnSideNeverChoosesItselfButAnAllyGlowsGreen) {
    auto& bottle = MakeSpellCardData<SelfOrAllySpellCard>(1);
    auto* card = Deal(bottle);
    // The dragged card lies under the finger itself.
    DragTo(card, {2, 0, 0});
    // The table holds no other card yet, and the spell does allow Self, so a null target shows
    // that the dragged card is left out of the search.
    EXPECT_EQ(initer.GetSpellCardHandler(card)->SelectedCard(), nullptr);
    EXPECT_TRUE(calls.empty());

    // Placed while the drag is running, so the handler has to pick up cards that were not there
    // when it began.
    auto* ally = PlaceAt(hero, Teams::Team_1, {-2, 0, 0});
    Touch({-2, 0.5f, 0});
    world.RunFrame();
    RunSeconds(0.3);
    EXPECT_EQ(initer.GetSpellCardHandler(card)->SelectedCard(), ally);
    EXPECT_EQ(Glow(ally), "green");
}

TEST_F(SpellCardDrag, AnotherCardsDragLeavesTheSpellCardsTargetingAlone) {
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(2);
    auto* enemy = PlaceAt(hero, Teams::Team_2, {0, 1, 0});
    auto* card = Deal(fireBall);
    auto* heroInHand = MakeHeroCard(hero, Teams::Team_1);
    hand[Teams::Team_1]->Add(heroInHand);

    Touch({0, -4, 0});
    // The finger takes the same path to the same point that selects the enemy in the tests above;
    // the difference is which card is dragged.
    dragger->StartDrag(heroInHand);
    Touch({0.5f, 1.5f, 0});
    RunSeconds(0.3);
    dragger->EndDrag();

    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Glow(enemy), "none");
    EXPECT_EQ(initer.GetSpellCardHandler(card)->SelectedCard(), nullptr);
}

}  // namespace battletest
