// Whole battles on the manual clock with two scripted sides: the test places cards as the computer player
// does and ends turns through the switches (the player's button, the computer's end) or lets the 20-second
// timer end them.
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "battle/buffs/BurnDeBuff.h"
#include "battle/buffs/CriticalDamageBuff.h"
#include "battle/buffs/MadnessLifeBuff.h"
#include "battle/table/PlayerTurnCardsHandler.h"

namespace battletest {

// Plays battles on LevelFixture's level. The tests don't assume which side moves first: they read
// Begin()'s result or the current turn and pass turns until the side they need is to move. Battle
// time advances only when a test runs frames, so a check straight after EndTurn, Place or Use sees
// what that call did at once, with deaths and the turn timer still pending.
class BattleRun : public LevelFixture {
protected:
    BattleRun() { P().seasons.emplace_back(); }  // a player in a season, as start-up leaves them

    // Runs the opening to its end: the first turn has started.
    Teams Begin() {
        bool started = false;
        auto token = level->OnStarted().Subscribe([&] { started = true; });
        // The limit of 1000 frames keeps an opening that never finishes from hanging the run; the
        // expectation below then fails instead. The loop stops in the frame that raises OnStarted,
        // so callers get the first turn while it is still fresh.
        for (int i = 0; i < 1000 && !started; ++i) world.RunFrame();
        EXPECT_TRUE(started);
        // The handler writes to a local variable by reference, so it has to go before this
        // function returns.
        token.Remove();
        return level->PlayersTurnsController().CurrentTurn();
    }
    static Teams Other(Teams team) { return team == Teams::Team_1 ? Teams::Team_2 : Teams::Team_1; }
    // Ends the running turn as its side does (the player's button, the computer's end).
    void EndTurn() { Switch(level->PlayersTurnsController().CurrentTurn()).EndTurn(); }

    // The default cost of 1 can be paid from the 2 elixir each team has at set-up, so tests about
    // other rules can place a card in any turn without counting elixir.
    data::HeroesCardsConfig::Dionl& Dionl(float hp = 50, float mana = 5, float damage = 10, int elixirCost = 1) {
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{hp, mana, damage}});
        hero._elixirCost = elixirCost;
        return hero;
    }
};

TEST_F(BattleRun, ElixirIsTwoAtSetUpThenOneMoreForTheFirstMoverAndEachOwnTurnStartUpToFive) {
    auto& hero = Dionl();
    SetUpBattle({Hero(hero)}, {Hero(hero)});
    EXPECT_EQ(Elixir(Teams::Team_1), 2);
    EXPECT_EQ(Elixir(Teams::Team_2), 2);

    const Teams first = Begin();
    const Teams second = Other(first);
    EXPECT_EQ(Elixir(first), 4);  // 2 + 1 for moving first + 1 at its turn start
    EXPECT_EQ(Elixir(second), 2);
    EndTurn();
    EXPECT_EQ(level->PlayersTurnsController().CurrentTurn(), second);
    EXPECT_EQ(Elixir(second), 3);
    // Nothing is spent here, so only turn starts and the cap matter. The first mover goes from 4
    // to 5 and then stays there. The other side has 3 now and reaches 4, 5 and again 5 by the end
    // of the loop, where a sixth point is refused.
    std::vector<float> firstAtItsTurns;
    for (int turn = 0; turn < 3; ++turn) {
        EndTurn();
        firstAtItsTurns.push_back(Elixir(first));
        EndTurn();
    }
    EXPECT_EQ(firstAtItsTurns, (std::vector<float>{5, 5, 5}));
    EXPECT_EQ(Elixir(second), 5);
}

TEST_F(BattleRun, PlacingCardsCostsElixirAndATeamHoldsAtMostThreeCardsOnTheArea) {
    auto& cheap = Dionl(50, 5, 10, 1);
    auto& dear = Dionl(50, 5, 10, 3);
    SetUpBattle({Hero(cheap), Hero(cheap), Hero(cheap), Hero(cheap), Hero(dear)}, {Hero(cheap)});
    const Teams first = Begin();
    // Team_1 has 4 elixir if it moves first and 3 if it moves second, so in both cases it can pay
    // for three cards at 1 each.
    if (first == Teams::Team_2) EndTurn();
    ASSERT_EQ(level->PlayersTurnsController().CurrentTurn(), Teams::Team_1);
    const float start = Elixir(Teams::Team_1);
    ASSERT_GE(start, 3);

    // Index 0 is a new card each time, because a placed card leaves the hand and the rest move up.
    // After three rounds the hand holds the fourth cheap card at 0 and the dear one at 1.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    EXPECT_EQ(Elixir(Teams::Team_1), start - 3);
    EXPECT_EQ(level->GetLevelTeamData(Teams::Team_1).GetCardsInBattleArea<HeroCard>(Teams::Team_1).size(), 3u);
    EXPECT_FALSE(area->IsCanAddCard(HandCard(Teams::Team_1, 0)));  // a fourth one
    EXPECT_FALSE(Place(HandCard(Teams::Team_1, 0)));
    EXPECT_EQ(hand1->GetCards().size(), 2u);
    // The limit is counted per team: three cards of Team_1 take no room from Team_2. The answer is
    // also yes during Team_1's turn, so this query doesn't depend on whose turn it is.
    EXPECT_TRUE(area->IsCanAddCard(HandCard(Teams::Team_2, 0)));  // the other team still may

    // The dear card cannot be paid for, whatever the area holds.
    AbstractCard* dearCard = HandCard(Teams::Team_1, 1);
    // The refused fourth card is still at index 0, which keeps the dear one at index 1. At most 1
    // elixir is left against its cost of 3.
    ASSERT_EQ(dearCard->ElixirCost(), 3);
    EXPECT_FALSE(Place(dearCard));
    // A refused placement takes no elixir: the total is the same as after the three successful
    // ones.
    EXPECT_EQ(Elixir(Teams::Team_1), start - 3);
}

TEST_F(BattleRun, EveryTurnStartTicksBuffsAndGivesManaToEveryCardOnTheAreaOfBothTeams) {
    auto& hero = Dionl(50, 5, 10);
    SetUpBattle({Hero(hero), Hero(hero)}, {Hero(hero)});
    Begin();
    // Both sides place a card in their own turn; the second card of Team_1 stays in the hand.
    for (int i = 0; i < 2; ++i) {
        // Asking for the current team lets the same loop body serve either starting order. After
        // two rounds both sides have one card on the area and the first mover is to play again.
        const Teams team = level->PlayersTurnsController().CurrentTurn();
        ASSERT_TRUE(Place(HandCard(team, 0)));
        EndTurn();
    }
    HeroCard* mine = AreaHero(Teams::Team_1, 0);
    HeroCard* theirs = AreaHero(Teams::Team_2, 0);
    // Team_1's first card has been placed, so its second one is now at index 0. It serves as the
    // control: a card in the hand must get no mana.
    HeroCard* inHand = dynamic_cast<HeroCard*>(HandCard(Teams::Team_1, 0));
    ASSERT_TRUE(inHand);
    // Earlier turn starts have already changed the mana of placed cards. Starting all three from
    // zero makes the numbers below equal to the count of turn starts.
    for (HeroCard* card : {mine, theirs, inHand}) card->Mana().SetCurrent(0);
    theirs->BuffsHandler().Add(std::make_shared<BurnDeBuff>(theirs, theirs, 4));

    std::vector<std::string> turns;
    for (int i = 0; i < 3; ++i) {
        EndTurn();
        turns.push_back(engine::Enum<Teams>::Name(level->PlayersTurnsController().CurrentTurn()) + " mine " +
                        std::to_string(static_cast<int>(mine->Mana().Current())) + " theirs " +
                        std::to_string(static_cast<int>(theirs->Mana().Current())) + " hp " +
                        std::to_string(static_cast<int>(theirs->HP().Current())) + " hand " +
                        std::to_string(static_cast<int>(inHand->Mana().Current())));
    }
    // The first mover ends the first of the three turns, so the turns that start belong to the
    // second side, the first side and the second side again. The current team is therefore the one
    // in entries one and three, and its opponent the one in entry two.
    const Teams a = level->PlayersTurnsController().CurrentTurn();
    const std::string x = engine::Enum<Teams>::Name(Other(a)), y = engine::Enum<Teams>::Name(a);
    // Each turn start, whichever team it belongs to, gives both placed cards 1 mana and burns 4
    // HP: 50 becomes 46, 42 and 38. If buffs ticked only on their owner's turn, one of these steps
    // would show no loss.
    EXPECT_EQ(turns, (std::vector<std::string>{y + " mine 1 theirs 1 hp 46 hand 0", x + " mine 2 theirs 2 hp 42 hand 0",
                                               y + " mine 3 theirs 3 hp 38 hand 0"}));
}

TEST_F(BattleRun, ACardUsesOneActiveSpellPerTurnOfItsTeam) {
    auto& hero = Dionl(50, 5, 10);
    SetUpBattle({Hero(hero)}, {Hero(hero)});
    // If Team_2 moves first, it places a card and passes, so from here on Team_1 is to move in
    // both cases.
    if (Begin() == Teams::Team_2) {
        ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
        EndTurn();
    }
    ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    HeroCard* mine = AreaHero(Teams::Team_1, 0);
    EXPECT_TRUE(level->IsCanUseCardSpell(mine));
    // Even a full hit of 10 on itself leaves this card alive with its 50 HP, so the later answers
    // are about the turn mark and not about a dead card.
    ASSERT_TRUE(mine->AttackSpellModel()->Use(mine));  // a target without HP would do; its own card is at hand
    EXPECT_FALSE(level->IsCanUseCardSpell(mine));
    EndTurn();
    EXPECT_FALSE(level->IsCanUseCardSpell(mine));  // still marked through the opponent's turn
    EndTurn();
    EXPECT_TRUE(level->IsCanUseCardSpell(mine));  // its team's next turn
}

TEST_F(BattleRun, ATurnEndsByItsButtonAtOnceOrByTheTimerOnTheThousandthFixedStep) {
    auto& hero = Dionl();
    SetUpBattle({Hero(hero)}, {Hero(hero)});
    const Teams first = Begin();
    std::vector<std::string> starts;
    // Subscribed after Begin(), so the first turn's own start is not in the list and the two
    // entries are the button's and the timer's.
    auto token = level->PlayersTurnsController().OnStartTurn().Subscribe([&](Teams team) {
        starts.push_back(engine::Enum<Teams>::Name(team) + "@" + std::to_string(engine::Time::frameCount()));
    });
    const auto buttonFrame = engine::Time::frameCount();
    EndTurn();  // the first side ends at once: the opponent's turn starts inside the call
    // One frame is one fixed step of 0.02 s, so 20 s are 1000 steps. After 999 the opponent's turn
    // must still be running; the next frame ends it.
    world.RunFrames(999);
    EXPECT_EQ(level->PlayersTurnsController().CurrentTurn(), Other(first));
    world.RunFrame();  // 20 s after the opponent's turn started
    EXPECT_EQ(level->PlayersTurnsController().CurrentTurn(), first);
    // EndTurn runs no frame, so the opponent's start carries the same frame number as the button
    // press, and the timer's change comes exactly 1000 later.
    EXPECT_EQ(starts, (std::vector<std::string>{engine::Enum<Teams>::Name(Other(first)) + "@" + std::to_string(buttonFrame),
                                                engine::Enum<Teams>::Name(first) + "@" + std::to_string(buttonFrame + 1000)}));
    token.Remove();
}

TEST_F(BattleRun, ATeamEndingItsTurnWithAnEmptyAreaLosesOneHPOnHandHeroesAndItsSpellCards) {
    auto& hp5 = Dionl(5), &hp1 = Dionl(1), &hp3 = Dionl(3);
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>();
    SetUpBattle({Hero(hp5), Hero(hp1), Hero(hp3), Spell(fireBall)}, {Hero(hp5), Hero(hp5)});
    // Team_2 places a card before passing, because ending with an empty area would cost its
    // remaining hand card the HP that the last check expects to be whole.
    if (Begin() == Teams::Team_2) {
        ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
        EndTurn();
    }
    // A copy of the list, so the loop below visits the same four cards in their dealt order
    // whatever the penalty does to the hand. No frame runs before they are read, so the dying ones
    // are still in the Killing state.
    const std::vector<AbstractCard*> hand = hand1->GetCards();
    EndTurn();  // Team_1 has no card on the area
    std::vector<std::string> after;
    for (AbstractCard* card : hand) {
        auto* hero = dynamic_cast<HeroCard*>(card);
        after.push_back((hero ? std::to_string(static_cast<int>(hero->HP().Current())) : std::string("spell")) + " " +
                        engine::Enum<CardAliveStates>::Name(card->Status()));
    }
    // Heroes with 5, 1 and 3 HP lose one each. The one that reaches 0 starts to die, while the
    // spell card, which has no HP to lose, starts to die outright.
    EXPECT_EQ(after, (std::vector<std::string>{"4 Alive", "0 Killing", "2 Alive", "spell Killing"}));

    // Team_2 has a card on the area (placed at its turn, or now): its hand is spared.
    if (area->GetCards().empty()) {
        ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    }
    auto* kept = dynamic_cast<HeroCard*>(HandCard(Teams::Team_2, 0));
    ASSERT_TRUE(kept);
    EndTurn();
    EXPECT_EQ(kept->HP().Current(), 5);
}

TEST_F(BattleRun, TheDeathOfATeamsLastCardEndsTheBattleOnceAndStopsTheTurns) {
    // One hit of 20 against 10 HP kills, so a single attack decides the battle.
    auto& strong = Dionl(50, 5, 20);
    auto& weak = Dionl(10, 5, 1);
    SetUpBattle({Hero(strong)}, {Hero(weak)});
    std::vector<std::string> finishes;
    auto finish = LevelController::OnFinishBattle().Subscribe(
        [&](Teams winner) { finishes.push_back(engine::Enum<Teams>::Name(winner)); });
    // Both starting orders lead to the same position: one card of each team on the area and Team_1
    // to move. If Team_2 began, Team_1 has not placed yet, and the size check further down makes
    // up for it.
    if (Begin() == Teams::Team_1) {
        ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
        EndTurn();
    }
    ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    EndTurn();
    if (area->GetCards().size() < 2) {
        ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    }
    HeroCard* mine = AreaHero(Teams::Team_1, 0);
    HeroCard* theirs = AreaHero(Teams::Team_2, 0);
    ASSERT_TRUE(mine->AttackSpellModel()->Use(theirs));
    EXPECT_EQ(theirs->Status(), CardAliveStates::Killing);
    EXPECT_TRUE(finishes.empty());  // the battle ends when the death completes
    RunSeconds(0.72);
    EXPECT_EQ(finishes, (std::vector<std::string>{"Team_1"}));
    EXPECT_TRUE(log.Contains("Fail team: Team_2"));
    EXPECT_TRUE(turn1->IsStop());
    EXPECT_TRUE(turn2->IsStop());

    // Later deaths and developer shortcuts change nothing; no turn starts again.
    mine->Kill();
    RunSeconds(1);
    level->Defeat();
    // Longer than a 20-second turn, so a timer that was still running would have started another
    // turn within this time.
    RunSeconds(25);
    EXPECT_EQ(finishes, (std::vector<std::string>{"Team_1"}));
    EXPECT_FALSE(turn1->IsActiveTurn());
    EXPECT_FALSE(turn2->IsActiveTurn());
    EXPECT_EQ(log.CountErrors(), 0);
    // The event belongs to the class and not to this level, so the handler is dropped before the
    // vector it fills goes away.
    finish.Remove();
}

}  // namespace battletest

namespace battletest {

TEST_F(BattleRun, TurnStartListenersRunInTheirOrder) {
    auto& hero = Dionl(50, 5, 10);
    SetUpBattle({Hero(hero)}, {Hero(hero)});
    if (Begin() == Teams::Team_2) EndTurn();
    ASSERT_TRUE(Place(HandCard(Teams::Team_1, 0)));
    HeroCard* mine = AreaHero(Teams::Team_1, 0);
    // Marks the card as having used its spell this turn. The elixir listener below can then tell
    // whether that mark is cleared before or after the elixir is given.
    ASSERT_TRUE(mine->AttackSpellModel()->Use(mine));
    // Leaves room for the mana gained at the next turn start, so that OnIncrease has something to
    // report.
    mine->Mana().SetCurrent(0);
    EndTurn();
    // Moves the clock away from the time noted at earlier turn starts. Without this step the timer
    // could match "now" before the new turn is noted, and both labels would read the same.
    serverClock->Advance(framework::TimeSpan::FromMinutes(1));
    const framework::DateTime now = serverClock->Now();

    std::vector<std::string> transcript;
    auto& team1 = level->GetLevelTeamData(Teams::Team_1);
    auto timerNoted = [&] { return timer->DateTimeStartTurn() == now ? " (timer noted)" : " (timer not yet)"; };
    // Declared after the transcript and the helper its handlers use, so the subscriptions are
    // destroyed first.
    std::vector<engine::ScopedSubscription> subs;
    subs.emplace_back(team1.ElixirManager().elixir().OnChangeCurrent().Subscribe([&](float) {
        transcript.push_back(std::string("elixir, spell used: ") + (team1.TurnCardsHandler().IsUsedSpellInTurn(mine) ? "yes" : "no"));
    }));
    subs.emplace_back(mine->BuffsHandler().OnNextTurn().Subscribe([&] { transcript.push_back("buffs"); }));
    subs.emplace_back(mine->Mana().OnIncrease().Subscribe([&](float) { transcript.push_back(std::string("mana") + timerNoted()); }));
    subs.emplace_back(level->PlayersTurnsController().OnStartTurn().Subscribe(
        [&](Teams team) { transcript.push_back("turn of " + engine::Enum<Teams>::Name(team) + timerNoted()); }));
    subs.emplace_back(Switch(Teams::Team_1).OnStartTurn().Subscribe([&] { transcript.push_back("computer"); }));

    EndTurn();  // Team_2 ends: Team_1's turn starts
    // The order at a turn start: used-spell marks are cleared, elixir is given, buffs tick, mana
    // rises, the timer notes the start, the controller announces the turn, and last the team's own
    // switch does. A listener on the controller can thus rely on elixir, buffs and mana being up
    // to date.
    EXPECT_EQ(transcript, (std::vector<std::string>{"elixir, spell used: no", "buffs", "mana (timer not yet)",
                                                    "turn of Team_1 (timer noted)", "computer"}));
}

TEST_F(BattleRun, ASpellCardActsThenIsPaidForThenCountsAsTheTurnsUse) {
    auto& hero = Dionl(50, 5, 10);
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(2);
    Upgrades(fireBall._burningBlast, {{}});
    SetUpBattle({Spell(fireBall), Hero(hero)}, {Hero(hero)});
    if (Begin() == Teams::Team_1) EndTurn();
    ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    EndTurn();
    HeroCard* theirs = AreaHero(Teams::Team_2, 0);
    auto* card = dynamic_cast<SpellCard*>(HandCard(Teams::Team_1, 0));
    ASSERT_TRUE(card);
    auto& team1 = level->GetLevelTeamData(Teams::Team_1);
    const float elixirBefore = Elixir(Teams::Team_1);

    std::vector<std::string> transcript;
    auto recorded = [&] { return team1.TurnCardsHandler().IsUsedSpellInTurn(card) ? "recorded" : "not recorded"; };
    std::vector<engine::ScopedSubscription> subs;
    subs.emplace_back(card->GetSpellModel()->OnUsing().Subscribe([&](AbstractCard*) { transcript.push_back("using"); }));
    subs.emplace_back(theirs->BuffsHandler().OnAdded().Subscribe([&](AbstractBuff* buff) {
        transcript.push_back("effect " + engine::Enum<Buffs>::Name(buff->Type()) + ", elixir " +
                             std::to_string(static_cast<int>(Elixir(Teams::Team_1))) + ", " + recorded());
    }));
    subs.emplace_back(team1.ElixirManager().elixir().OnChangeCurrent().Subscribe([&](float value) {
        transcript.push_back("paid, elixir " + std::to_string(static_cast<int>(value)) + ", " + recorded());
    }));

    ASSERT_TRUE(card->Use(theirs));
    // Team_1 has 5 elixir here if it moved first and 3 if it moved second, so the expected texts
    // are built from the value read before the use.
    const int before = static_cast<int>(elixirBefore);
    // The effect still sees the full elixir, and the payment still sees no record. The record is
    // made after both, which is why it is checked only once Use has returned.
    EXPECT_EQ(transcript, (std::vector<std::string>{"using", "effect Burn, elixir " + std::to_string(before) + ", not recorded",
                                                    "paid, elixir " + std::to_string(before - 2) + ", not recorded"}));
    EXPECT_TRUE(team1.TurnCardsHandler().IsUsedSpellInTurn(card));
    EXPECT_EQ(card->Status(), CardAliveStates::Killing);
}

}  // namespace battletest

namespace battletest {

TEST_F(BattleRun, AnAttackLandsBeforeTheAttackersBuffsInTheOrderTheyWereMadeThenCountsAsTheTurnsUse) {
    auto& hero = Dionl(50, 5, 10);
    SetUpBattle({Hero(hero)}, {Hero(hero)});
    if (Begin() == Teams::Team_1) EndTurn();
    ASSERT_TRUE(Place(HandCard(Teams::Team_2, 0)));
    EndTurn();
    // The attack-listening buffs come with the card onto the area, as its passive spells make them there
    // before it is listed.
    auto* mine = dynamic_cast<HeroCard*>(HandCard(Teams::Team_1, 0));
    ASSERT_TRUE(mine);
    mine->BuffsHandler().Add(std::make_shared<MadnessLifeBuff>(mine, 3));
    mine->BuffsHandler().Add(std::make_shared<CriticalDamageBuff>(mine, 50, 50));
    ASSERT_TRUE(Place(mine));
    HeroCard* theirs = AreaHero(Teams::Team_2, 0);
    // Below the hero's 50 HP, so the heal of 3 has room and is reported in full.
    mine->HP().SetCurrent(40);
    auto& record = level->GetLevelTeamData(Teams::Team_1).TurnCardsHandler();
    auto recorded = [&] { return record.IsUsedSpellInTurn(mine) ? "recorded" : "not recorded"; };

    fwtest::ScriptedRandom random;
    random.Floats({0});  // the critical strike hits
    std::vector<std::string> transcript;
    std::vector<engine::ScopedSubscription> subs;
    subs.emplace_back(mine->Mana().OnDecrease().Subscribe([&](float) { transcript.push_back("mana paid"); }));
    subs.emplace_back(theirs->HP().OnDecrease().Subscribe([&](float amount) {
        transcript.push_back("their HP -" + std::to_string(static_cast<int>(amount)) + ", " + recorded());
    }));
    subs.emplace_back(mine->HP().OnIncrease().Subscribe([&](float amount) {
        transcript.push_back("my HP +" + std::to_string(static_cast<int>(amount)) + ", " + recorded());
    }));

    ASSERT_TRUE(mine->AttackSpellModel()->Use(theirs));
    // Mana is paid first, then the plain hit of 10 lands. The buffs follow in the order they were
    // added: the heal of 3, then the critical strike as a separate hit of 5, half of 10. Swapping
    // the two Add calls above would swap the last two entries. The turn's use is recorded after
    // all of them.
    EXPECT_EQ(transcript, (std::vector<std::string>{"mana paid", "their HP -10, not recorded", "my HP +3, not recorded",
                                                    "their HP -5, not recorded"}));
    EXPECT_TRUE(record.IsUsedSpellInTurn(mine));
}

}  // namespace battletest
