// Buffs: damage folding through a card's buffs in list order, turn limits and the per-turn tick, the damage
// stat's buffs, the buffs that follow an attack, silences, the run-wide ids and the handler's lists and events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/BladeBackBuff.h"
#include "battle/buffs/BurnDeBuff.h"
#include "battle/buffs/CriticalDamageBuff.h"
#include "battle/buffs/CuirassShieldBuff.h"
#include "battle/buffs/DamageDecreaseBuff.h"
#include "battle/buffs/DamageIncreaseBuff.h"
#include "battle/buffs/HealingHPBuff.h"
#include "battle/buffs/MadnessLifeBuff.h"
#include "battle/buffs/ManaLeakBuff.h"
#include "battle/buffs/SilenceDeBuff.h"
#include "battle/buffs/TakeDamageIncreseBuff.h"
#include "engine/core/Event.h"
#include "engine/core/NumberText.h"
#include "tests/battle/BattleFixture.h"
#include "tests/framework/ScriptedRandom.h"

namespace battletest {
namespace {

using Transcript = std::vector<std::string>;

// A buff that writes what reaches it into a transcript and passes everything on unchanged.
class ProbeBuff : public battle::AbstractBuff {
public:
    // The transcript is held by reference, so probes and event listeners of one test write into
    // the same vector and their lines interleave in call order. The vector has to outlive every
    // call into the probe.
    ProbeBuff(battle::IContaintsBuffsHandler* card, std::string name, Transcript& transcript)
        : AbstractBuff(card), _name(std::move(name)), _transcript(transcript) {}
    // The kind is borrowed from another buff because some value has to be returned. The probes are
    // told apart by their names in the transcript.
    battle::Buffs Type() const override { return battle::Buffs::HealingHP; }
    float TakeDamage(battle::AbstractCard*, float damage) override {
        _transcript.push_back(_name + " sees " + engine::NumberText(damage));
        // The returned value is what the next buff in the list receives, so returning it unchanged
        // lets a probe sit between two buffs without disturbing the sum.
        return damage;
    }
    void NextTurn() override { _transcript.push_back(_name + " ticks"); }
    void Stop() override { _transcript.push_back(_name + " stops"); }

private:
    std::string _name;
    Transcript& _transcript;
};

class BuffsTest : public BattleFixture {
public:
    // A tier-1 hero card of its own definition.
    battle::HeroCard* Hero(Teams team, HeroTier tier = {}) {
        // The tier list has a single entry, and each call makes a new definition, so two cards of
        // one test can have different numbers. The expectations below rely on the default tier
        // giving 100 HP and 10 damage.
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({tier});
        return MakeHeroCard(hero, team);
    }
    // Builds the buff with the card as its first constructor argument and adds it to that same
    // card's handler. The returned pointer keeps the buff alive after the handler has dropped it,
    // so a test can still look it up or read its id.
    template <class TBuff, class... Args>
    std::shared_ptr<TBuff> Give(battle::HeroCard* card, Args&&... args) {
        auto buff = std::make_shared<TBuff>(card, std::forward<Args>(args)...);
        card->BuffsHandler().Add(buff);
        return buff;
    }
};

TEST_F(BuffsTest, CardFormDamageFoldsThroughTheBuffsInListOrder) {
    using MakeBuffs = std::function<void(BuffsTest&, battle::HeroCard*, Transcript&)>;
    struct Case {
        const char* what;
        MakeBuffs make;
        Transcript folding;
        float targetHp, attackerHp;
    };
    // The shield takes a percentage and the increase adds a flat amount, so order matters. Shield
    // first gives 20 * 0.9 + 5 = 23, increase first gives (20 + 5) * 0.9 = 22.5. In the last case
    // the blade sees 18 and returns 15 % of it, 2.7, which leaves the attacker at 97.3 while the
    // target still loses the full 18.
    const Case cases[] = {
        {"shield 10, then take-damage increase 5",
         [](BuffsTest& t, battle::HeroCard* c, Transcript& tr) {
             t.Give<ProbeBuff>(c, "a", tr);
             t.Give<battle::CuirassShieldBuff>(c, 10.f);
             t.Give<ProbeBuff>(c, "b", tr);
             t.Give<battle::TakeDamageIncreseBuff>(c, 5.f);
             t.Give<ProbeBuff>(c, "c", tr);
         },
         {"a sees 20", "b sees 18", "c sees 23"}, 77, 100},
        {"take-damage increase 5, then shield 10",
         [](BuffsTest& t, battle::HeroCard* c, Transcript& tr) {
             t.Give<ProbeBuff>(c, "a", tr);
             t.Give<battle::TakeDamageIncreseBuff>(c, 5.f);
             t.Give<ProbeBuff>(c, "b", tr);
             t.Give<battle::CuirassShieldBuff>(c, 10.f);
             t.Give<ProbeBuff>(c, "c", tr);
         },
         {"a sees 20", "b sees 25", "c sees 22.5"}, 77.5, 100},
        {"shield 10, then blade back 15: the attacker gets 15 % of what the blade sees",
         [](BuffsTest& t, battle::HeroCard* c, Transcript& tr) {
             t.Give<battle::CuirassShieldBuff>(c, 10.f);
             t.Give<battle::BladeBackBuff>(c, 15.f);
             t.Give<ProbeBuff>(c, "after blade", tr);
         },
         {"after blade sees 18"}, 82, 97.3f},
    };
    for (const Case& c : cases) {
        auto* attacker = Hero(Teams::Team_2);
        auto* target = Hero(Teams::Team_1);
        Transcript transcript;
        c.make(*this, target, transcript);
        // The cast selects the form of damage dealt by a card, which is the form that the buffs
        // fold.
        target->TakeDamage(static_cast<battle::AbstractCard*>(attacker), 20);
        EXPECT_EQ(transcript, c.folding) << c.what;
        EXPECT_FLOAT_EQ(target->HP().Current(), c.targetHp) << c.what;
        EXPECT_FLOAT_EQ(attacker->HP().Current(), c.attackerHp) << c.what;
    }
}

TEST_F(BuffsTest, BuffFormDamageIsChangedByNoBuff) {
    auto* attacker = Hero(Teams::Team_2);
    auto* target = Hero(Teams::Team_1);
    Give<battle::CuirassShieldBuff>(target, 50.f);
    Give<battle::TakeDamageIncreseBuff>(target, 5.f);
    Give<battle::BladeBackBuff>(target, 100.f);
    // The burn is ticked by hand without being added to a handler, so its 20 damage arrives in
    // buff form. Were it folded like card damage, the shield and the increase would make it 20 *
    // 0.5 + 5 = 15, and the blade would send 15 back to the attacker.
    battle::BurnDeBuff burn(attacker, target, 20);
    burn.NextTurn();
    EXPECT_FLOAT_EQ(target->HP().Current(), 80);
    EXPECT_FLOAT_EQ(attacker->HP().Current(), 100);
}

TEST_F(BuffsTest, BladeBackOnBothCardsIsNotReturnedAgain) {
    auto* a = Hero(Teams::Team_1);
    auto* b = Hero(Teams::Team_2);
    Give<battle::BladeBackBuff>(a, 50.f);
    Give<battle::BladeBackBuff>(b, 50.f);
    // The hit costs b 10, and b's blade returns half of it, 5, to a. If a's blade answered that
    // return as well, b would lose another 2.5 and end at 87.5.
    b->TakeDamage(static_cast<battle::AbstractCard*>(a), 10);
    EXPECT_FLOAT_EQ(b->HP().Current(), 90);
    EXPECT_FLOAT_EQ(a->HP().Current(), 95) << "the return is buff-form, so a's blade does not send it back";
}

TEST_F(BuffsTest, TurnLimitsTickAndRemove) {
    struct Case {
        int limit;
        int ticks;  // the burn ticks this many times and is removed at that turn start
    };
    // A limit of 0 or below acts like a limit of 1: the buff still ticks once and is removed at
    // that first turn start, since the tick comes before the removal.
    const Case cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {-2, 1}};
    for (const Case& c : cases) {
        auto* card = Hero(Teams::Team_1);
        auto& handler = card->BuffsHandler();
        Transcript events;
        engine::ScopedSubscription removed =
            handler.OnRemoved().Subscribe([&](battle::AbstractBuff*) { events.push_back("removed"); });
        const auto burn = Give<battle::BurnDeBuff>(card, card, 1.f);
        handler.RemoveBuffAfterTurns(burn, c.limit);
        const std::string what = "limit " + std::to_string(c.limit);
        // Two turns beyond the removal show that the burn has stopped. With a limit of 2 the HP
        // goes 99, 98, 98, 98.
        for (int turn = 1; turn <= c.ticks + 2; ++turn) {
            handler.NextTurn();
            const int ticked = std::min(turn, c.ticks);
            EXPECT_FLOAT_EQ(card->HP().Current(), 100.f - ticked) << what << ", turn " << turn;
            EXPECT_EQ(handler.IsContaints(burn.get()), turn < c.ticks) << what << ", turn " << turn;
            // The turn record has to go together with its buff, so both lookups change on the same
            // turn.
            EXPECT_EQ(handler.FindTurnsToRemoveBuff(burn.get()) != nullptr, turn < c.ticks) << what;
            // The record is gone from the last tick on, so its counter can be read only before
            // that. A limit of 3 leaves 2 after the first turn and 1 after the second.
            if (turn < c.ticks) {
                EXPECT_EQ(handler.FindTurnsToRemoveBuff(burn.get())->leftTurns, c.limit - turn) << what;
            }
        }
        EXPECT_EQ(events, Transcript{"removed"}) << what;
    }
}

TEST_F(BuffsTest, ABurnThatKillsItsCardEndsTheTickLoop) {
    // With 5 HP the first burn tick of 10 is lethal, while the probe is still waiting behind the
    // burn in the list.
    auto* card = Hero(Teams::Team_1, {5, 0, 10});
    auto& handler = card->BuffsHandler();
    Transcript transcript;
    const auto burn = Give<battle::BurnDeBuff>(card, card, 10.f);
    handler.RemoveBuffAfterTurns(burn, 3);
    const auto probe = Give<ProbeBuff>(card, "probe", transcript);
    int turnEnds = 0;
    engine::ScopedSubscription sub = handler.OnNextTurn().Subscribe([&] { ++turnEnds; });

    // The kill empties the buff list in the middle of the handler's own walk over it. The loop has
    // to cope with that and must not go on to the probe, yet the rest of the turn, the countdown
    // and the turn event, still runs once.
    handler.NextTurn();
    EXPECT_EQ(card->Status(), battle::CardAliveStates::Killing);
    EXPECT_TRUE(handler.Items().empty());
    EXPECT_EQ(transcript, Transcript{"probe stops"}) << "stopped by the kill, never ticked";
    ASSERT_NE(handler.FindTurnsToRemoveBuff(burn.get()), nullptr) << "the kill leaves the records";
    EXPECT_EQ(handler.FindTurnsToRemoveBuff(burn.get())->leftTurns, 2) << "which still count down";
    EXPECT_EQ(turnEnds, 1);
}

TEST_F(BuffsTest, DamageStatBuffs) {
    auto* card = Hero(Teams::Team_1, {100, 0, 10});
    const auto first = Give<battle::DamageIncreaseBuff>(card, 1.f);
    Give<battle::DamageIncreaseBuff>(card, 1.f);
    // Equal increases stack, so 10 + 1 + 1 = 12. Removing one by its pointer takes away just its
    // own share and leaves the other at work.
    EXPECT_FLOAT_EQ(card->DamageStat().Value(), 12);
    card->BuffsHandler().Remove(first.get());
    EXPECT_FLOAT_EQ(card->DamageStat().Value(), 11);
    const auto decrease = Give<battle::DamageDecreaseBuff>(card, 4.f);
    EXPECT_FLOAT_EQ(card->DamageStat().Value(), 7);
    // Removing the decrease gives back exactly the 4 it took, so the stat returns from 7 to 11
    // with the remaining increase intact.
    card->BuffsHandler().Remove(decrease.get());
    EXPECT_FLOAT_EQ(card->DamageStat().Value(), 11);
}

TEST_F(BuffsTest, AnAttackWithItsStatBelowZeroDealsNothing) {
    auto* attacker = Hero(Teams::Team_1, {100, 0, 10});
    auto* target = Hero(Teams::Team_2);
    Give<battle::DamageDecreaseBuff>(attacker, 15.f);
    EXPECT_FLOAT_EQ(attacker->DamageStat().Value(), -5);
    // The attack still counts as used although it does no harm.
    EXPECT_TRUE(attacker->AttackSpellModel()->Use(target));
    EXPECT_FLOAT_EQ(target->HP().Current(), 100);
    // A negative amount handed to a card's damage intake logs this error. Its absence shows that
    // the attack does not pass the -5 on.
    EXPECT_FALSE(log.ContainsError("Damage must be bigger than 0"));
}

TEST_F(BuffsTest, BuffsThatFollowTheAttackActAfterItsDamageInTheOrderTheyWereMade) {
    fwtest::ScriptedRandom random;
    // The critical strike draws one float, and a draw of 100 still hits at a chance of 100 %.
    random.Floats({100});
    auto* attacker = Hero(Teams::Team_1, {100, 10, 10});
    auto* target = Hero(Teams::Team_2, {100, 10, 10});
    // The attacker starts below its maximum so that the heal of 3 has room to raise the increase
    // event.
    attacker->HP().SetCurrent(50);
    Give<battle::CriticalDamageBuff>(attacker, 100.f, 50.f);
    Give<battle::MadnessLifeBuff>(attacker, 3.f);
    Give<battle::ManaLeakBuff>(attacker, 4.f);
    Transcript transcript;
    engine::ScopedSubscription hit = target->HP().OnDecrease().Subscribe(
        [&](float a) { transcript.push_back("target loses " + engine::NumberText(a) + " HP"); });
    engine::ScopedSubscription heal = attacker->HP().OnIncrease().Subscribe(
        [&](float a) { transcript.push_back("attacker heals " + engine::NumberText(a)); });
    engine::ScopedSubscription leak = target->Mana().OnDecrease().Subscribe(
        [&](float a) { transcript.push_back("target loses " + engine::NumberText(a) + " mana"); });

    attacker->AttackSpellModel()->Use(target);
    // The critical part is a hit of its own, 50 % of 10, after the plain one. The heal and the
    // mana leak follow in the order in which their buffs were given.
    EXPECT_EQ(transcript, (Transcript{"target loses 10 HP", "target loses 5 HP", "attacker heals 3",
                                      "target loses 4 mana"}));
    EXPECT_EQ(random.source->PendingFloats(), 0u) << "one roll";

    // Removed buffs stop listening.
    transcript.clear();
    attacker->BuffsHandler().RemoveAll();
    attacker->AttackSpellModel()->Use(target);
    // The three subscriptions of the test are still active, so an extra hit, heal or leak from a
    // removed buff would show up here.
    EXPECT_EQ(transcript, Transcript{"target loses 10 HP"});
}

TEST_F(BuffsTest, ACardDestroyedWithBuffsThatFollowItsAttackLeavesNothingBehind) {
    auto* attacker = Hero(Teams::Team_1);
    auto* target = Hero(Teams::Team_2);
    Give<battle::CriticalDamageBuff>(attacker, 100.f, 50.f);
    Give<battle::MadnessLifeBuff>(attacker, 3.f);
    Give<battle::ManaLeakBuff>(attacker, 4.f);
    Give<battle::DamageIncreaseBuff>(attacker, 1.f);
    // A silence the attacker cast lies in the target's buffs and outlives its caster.
    auto silence = std::make_shared<battle::SilenceDeBuff>(attacker);
    target->BuffsHandler().Add(silence);
    target->BuffsHandler().RemoveBuffAfterTurns(silence, 1);
    world.Destroy(attacker->gameObject());
    // The frames let the destruction take its course before the target's turn starts.
    world.RunFrames(2);
    // With a limit of 1 this turn start removes the silence, whose caster has been destroyed by
    // now. Ending it must still free the target and leave its HP alone.
    target->BuffsHandler().NextTurn();
    EXPECT_FALSE(target->IsSilenced());
    EXPECT_FLOAT_EQ(target->HP().Current(), 100);
}

TEST_F(BuffsTest, CriticalStrikeRoll) {
    struct Case {
        float percent, draw;
        bool hits;
    };
    // A draw equal to the chance hits: 30 on 30 % does, 30.5 does not. A chance of 0 misses even
    // on a draw of 0, which a bare "draw <= chance" comparison would count as a hit.
    const Case cases[] = {{100, 100, true}, {100, 0, true}, {30, 30, true}, {30, 30.5f, false}, {0, 0, false}};
    for (const Case& c : cases) {
        fwtest::ScriptedRandom random;
        random.Floats({c.draw});
        auto* attacker = Hero(Teams::Team_1, {100, 0, 10});
        auto* target = Hero(Teams::Team_2);
        Give<battle::CriticalDamageBuff>(attacker, c.percent, 20.f);
        attacker->AttackSpellModel()->Use(target);
        // A hit adds 20 % of the 10 damage, so the target ends at 100 - 10 - 2 = 88 instead of 90.
        EXPECT_FLOAT_EQ(target->HP().Current(), c.hits ? 88 : 90) << c.percent << " % on a draw of " << c.draw;
    }
}

TEST_F(BuffsTest, HealingAtEachTurnStartNeverAboveMaximum) {
    auto* card = Hero(Teams::Team_1, {100, 0, 10});
    Give<battle::HealingHPBuff>(card, 5.f);
    card->BuffsHandler().NextTurn();
    EXPECT_FLOAT_EQ(card->HP().Current(), 100);
    card->HP().SetCurrent(93);
    card->BuffsHandler().NextTurn();
    EXPECT_FLOAT_EQ(card->HP().Current(), 98);
    // From 98 a full heal would reach 103, so the last step is cut to the maximum of 100.
    card->BuffsHandler().NextTurn();
    EXPECT_FLOAT_EQ(card->HP().Current(), 100);
}

TEST_F(BuffsTest, ACardIsSilencedUntilItsLastSilenceIsGone) {
    auto* caster = Hero(Teams::Team_2);
    auto* card = Hero(Teams::Team_1);
    auto& handler = card->BuffsHandler();
    auto first = std::make_shared<battle::SilenceDeBuff>(caster);
    auto second = std::make_shared<battle::SilenceDeBuff>(caster);
    handler.Add(first);
    handler.RemoveBuffAfterTurns(first, 1);
    handler.Add(second);
    handler.RemoveBuffAfterTurns(second, 2);
    EXPECT_TRUE(card->IsSilenced());
    // The first silence runs out here while the second has a turn left. The card must stay
    // silenced, so the end of one silence may not simply clear the state.
    handler.NextTurn();
    EXPECT_TRUE(card->IsSilenced());
    handler.NextTurn();
    EXPECT_FALSE(card->IsSilenced());
}

TEST_F(BuffsTest, IdsComeFromARunWideCounterAndAreNeverReused) {
    auto* card = Hero(Teams::Team_1);
    // The counter is shared by every buff made in the run, so its value depends on what was
    // created earlier. The test therefore compares with this starting point and not with fixed
    // numbers.
    const int before = battle::AbstractBuff::InstatiateMaxId();
    auto a = Give<battle::HealingHPBuff>(card, 1.f);
    auto b = Give<battle::SilenceDeBuff>(card);
    EXPECT_EQ(a->instatiateId, before + 1);
    EXPECT_EQ(b->instatiateId, before + 2);
    card->BuffsHandler().RemoveAll();
    a.reset();
    b.reset();
    // Removing and releasing the first two does not give their ids back. This buff is not added to
    // a handler, so the id comes from construction alone.
    auto c = std::make_shared<battle::CuirassShieldBuff>(card, 1.f);
    EXPECT_EQ(c->instatiateId, before + 3);
    EXPECT_EQ(battle::AbstractBuff::InstatiateMaxId(), before + 3);
}

TEST_F(BuffsTest, HandlerListsAndEvents) {
    auto* card = Hero(Teams::Team_1);
    auto& handler = card->BuffsHandler();
    Transcript transcript;
    engine::ScopedSubscription added = handler.OnAdded().Subscribe([&](battle::AbstractBuff* b) {
        // The id is written relative to the highest one given out, which keeps the text
        // independent of earlier tests. The four probes are all made before the first add, so a, b
        // and c read as -3, -2 and -1.
        transcript.push_back("added " + std::to_string(b->instatiateId - battle::AbstractBuff::InstatiateMaxId()));
    });
    engine::ScopedSubscription removed = handler.OnRemoved().Subscribe(
        [&](battle::AbstractBuff*) { transcript.push_back("removed"); });
    std::vector<const battle::BuffsHandler::TurnsToRemoveBuff*> records;
    engine::ScopedSubscription limits = handler.OnAddeTurnsToRemoveBuff().Subscribe(
        [&](const battle::BuffsHandler::TurnsToRemoveBuff* r) { records.push_back(r); });

    auto a = std::make_shared<ProbeBuff>(card, "a", transcript);
    auto b = std::make_shared<ProbeBuff>(card, "b", transcript);
    auto c = std::make_shared<ProbeBuff>(card, "c", transcript);
    auto stranger = std::make_shared<ProbeBuff>(card, "stranger", transcript);
    handler.Add(a);
    handler.Add(b);
    handler.Add(c);
    EXPECT_TRUE(handler.IsContaints(b.get()));
    EXPECT_FALSE(handler.IsContaints(stranger.get()));

    handler.RemoveBuffAfterTurns(b, 4);
    // A second limit does not replace the first: it makes another record with its own event, and
    // lookups by pointer or by id keep finding the older one.
    handler.RemoveBuffAfterTurns(b, 2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->maxTurns, 4);
    EXPECT_EQ(records[0]->leftTurns, 4);
    EXPECT_EQ(handler.FindTurnsToRemoveBuff(b.get()), records[0]) << "the first record of the buff";
    EXPECT_EQ(handler.FindTurnsToRemoveBuff(b->instatiateId), records[0]);
    EXPECT_EQ(handler.FindTurnsToRemoveBuff(a.get()), nullptr);
    EXPECT_EQ(handler.FindTurnsToRemoveBuff(stranger->instatiateId), nullptr);

    handler.Remove(a.get());
    // Removing a buff that the handler does not hold still calls its Stop, but raises no removed
    // event.
    handler.Remove(stranger.get());
    handler.RemoveAll();
    EXPECT_TRUE(handler.Items().empty());
    // Each buff is stopped before its removed event is raised, and RemoveAll finishes b completely
    // before it turns to c.
    EXPECT_EQ(transcript, (Transcript{"added -3", "added -2", "added -1",  // each raised after its append
                                      "a stops", "removed",
                                      "stranger stops",  // stopped, but never listed: no event
                                      "b stops", "removed", "c stops", "removed"}));
}

}  // namespace
}  // namespace battletest
