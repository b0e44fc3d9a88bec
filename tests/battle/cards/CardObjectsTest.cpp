// Card objects: the numbers of a card's tier, damage intake, the kill and its timing on the manual clock,
// the mana payment and its refusal, and the spell card's play and its refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/buffs/TakeDamageIncreseBuff.h"
#include "engine/core/Event.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

class CardObjects : public BattleFixture {
protected:
    // One tier's entry for the burning blast spell. It costs no mana unless a cost is given, and
    // fields not set here keep their defaults.
    static data::BurningBlastSpellUpgrade Burn(float damage, int lifeTimeTurnes, float manaCost = 0) {
        data::BurningBlastSpellUpgrade u;
        u.damage = damage;
        u.lifeTimeTurnes = lifeTimeTurnes;
        u.manaCost = manaCost;
        return u;
    }
};

TEST_F(CardObjects, TierThreeReadsEntryTwoOfEveryList) {
    // Each tier lists HP, mana and damage, and no value repeats within a column. A card reading
    // the wrong entry would therefore show: entry 1 would give 60, 6 and 9 instead of 70, 8 and
    // 11.
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>({{50, 5, 7}, {60, 6, 9}, {70, 8, 11}});
    Upgrades(dionl._burningBlastSpell, {Burn(1, 1), Burn(2, 2), Burn(3, 3)});
    auto* card = MakeHeroCard(dionl, Teams::Team_1, 3);

    EXPECT_FLOAT_EQ(card->HP().Current(), 70);
    EXPECT_FLOAT_EQ(card->HP().Max(), 70);
    EXPECT_FLOAT_EQ(card->Mana().Current(), 8);
    EXPECT_FLOAT_EQ(card->Mana().Max(), 8);
    EXPECT_FLOAT_EQ(card->DamageStat().Value(), 11);
    // A fatal check, because the lines below index both models.
    ASSERT_EQ(card->SpellModels().size(), 2u);
    EXPECT_EQ(card->SpellModels()[0], card->AttackSpellModel()) << "the attack comes first";
    for (battle::SpellModel* model : card->SpellModels()) EXPECT_EQ(model->UpgradeIndex(), 2);
    // A cast to a reference throws when the type does not match, so it also checks which kind of
    // upgrade the model holds. The attack's damage comes from the tier's own damage value.
    EXPECT_FLOAT_EQ(dynamic_cast<const data::AttackSpellUpgrade&>(card->AttackSpellModel()->Upgrade()).damage, 11);
    const auto& burn = dynamic_cast<const data::BurningBlastSpellUpgrade&>(card->SpellModels()[1]->Upgrade());
    EXPECT_FLOAT_EQ(burn.damage, 3);
    EXPECT_EQ(burn.lifeTimeTurnes, 3);
}

TEST_F(CardObjects, DamageIntakeInBothForms) {
    struct Case {
        const char* what;
        float damage;
        float takeDamageIncrese;  // a buff adding to the damage; 0 for none
        float hpAfter;
        bool errorLogged;
        battle::CardAliveStates status;
    };
    // The hpAfter column holds the card-form result. The sign is checked on the incoming damage,
    // before the buffs: -5 is logged as an error even though the buff then turns it into 5 and the
    // card ends at 95. A damage of 0 passes without an error.
    const Case cases[] = {
        {"a plain hit", 30, 0, 70, false, battle::CardAliveStates::Alive},
        {"negative damage changes nothing", -5, 0, 100, true, battle::CardAliveStates::Alive},
        {"negative damage a buff makes positive", -5, 10, 95, true, battle::CardAliveStates::Alive},
        {"exactly the HP kills", 100, 0, 0, false, battle::CardAliveStates::Killing},
        {"more than the HP stops at 0", 150, 0, 0, false, battle::CardAliveStates::Killing},
        {"nothing", 0, 0, 100, false, battle::CardAliveStates::Alive},
    };
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{100, 10, 10}});
    for (const Case& c : cases) {
        for (const bool cardForm : {true, false}) {
            // Errors pile up in the log, so without clearing it a negative case would make the
            // following ones look as if they had logged too.
            log.Clear();
            auto* attacker = MakeHeroCard(hero, Teams::Team_2);
            auto* card = MakeHeroCard(hero, Teams::Team_1);
            // A take-damage increase changes card-form damage only.
            if (c.takeDamageIncrese != 0)
                card->BuffsHandler().Add(std::make_shared<battle::TakeDamageIncreseBuff>(card, c.takeDamageIncrese));
            // True where the table's HP does not apply: the case has a buff, but buff-form damage
            // skips it. There the -5 stays negative and the card keeps its 100 HP.
            const bool buffChanges = c.takeDamageIncrese != 0 && !cardForm;
            if (cardForm) {
                card->TakeDamage(static_cast<battle::AbstractCard*>(attacker), c.damage);
            } else {
                // Any buff will do as the source of the damage. It is not added to a handler, so
                // its own effect plays no part.
                battle::TakeDamageIncreseBuff burn(attacker, 0);
                card->TakeDamage(static_cast<battle::AbstractBuff*>(&burn), c.damage);
            }
            const std::string what = std::string(c.what) + (cardForm ? " (card form)" : " (buff form)");
            EXPECT_FLOAT_EQ(card->HP().Current(), buffChanges ? 100 : c.hpAfter) << what;
            EXPECT_EQ(log.ContainsError("Damage must be bigger than 0"), c.errorLogged) << what;
            EXPECT_EQ(card->Status(), c.status) << what;
            EXPECT_FLOAT_EQ(attacker->HP().Current(), 100) << what;
        }
    }
}

TEST_F(CardObjects, KillEndsAfterTheKillingDurationWithOneOnKilled) {
    struct Case {
        const char* what;
        bool hero;
        double before, after;  // seconds after the kill: still Killing, then Killed
    };
    // Each pair of times lies closely around the killing duration, 0.7 s for a hero card and 0.25
    // s for a spell card.
    const Case cases[] = {{"hero card", true, 0.66, 0.74}, {"spell card", false, 0.22, 0.28}};
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>();
    for (const Case& c : cases) {
        battle::AbstractCard* card = c.hero ? static_cast<battle::AbstractCard*>(MakeHeroCard(hero, Teams::Team_1))
                                            : MakeSpellCard(fireBall, Teams::Team_1);
        EXPECT_FLOAT_EQ(card->KillingDuration(), c.hero ? 0.7f : 0.25f) << c.what;
        std::vector<std::string> calls;
        engine::ScopedSubscription sub = card->OnKilled().Subscribe([&](battle::AbstractCard* killed) {
            calls.push_back(killed == card ? "onKilled" : "onKilled of another card");
        });
        engine::ScopedSubscription killing = card->OnKilling().Subscribe([&](battle::AbstractCard* killed) {
            // The status has to be Killing already when the event is raised. Otherwise the odd
            // entry "onKilling?" lands in the list and the comparison fails.
            calls.push_back(killed == card && killed->Status() == battle::CardAliveStates::Killing ? "onKilling"
                                                                                                 : "onKilling?");
        });
        // A hero card dies through its HP reaching 0, while the spell card is killed directly.
        if (auto* heroCard = dynamic_cast<battle::HeroCard*>(card))
            heroCard->HP().SetCurrent(0);
        else
            card->Kill();
        EXPECT_EQ(card->Status(), battle::CardAliveStates::Killing) << c.what;
        EXPECT_EQ(calls, std::vector<std::string>{"onKilling"}) << c.what;

        RunSeconds(c.before / 2);
        // A second kill while it is dying does nothing more.
        if (auto* heroCard = dynamic_cast<battle::HeroCard*>(card)) heroCard->HP().SetCurrent(0);
        // For the hero card this comes 0.33 s into the dissolve. If it started the clock again,
        // the end would move to 1.03 s and the check for Killed at 0.74 s would fail.
        card->Kill();
        RunSeconds(c.before / 2);
        EXPECT_EQ(card->Status(), battle::CardAliveStates::Killing) << c.what;
        EXPECT_EQ(calls, std::vector<std::string>{"onKilling"}) << c.what;

        RunSeconds(c.after - c.before);
        EXPECT_EQ(card->Status(), battle::CardAliveStates::Killed) << c.what;
        // Another second gives a repeated kill the time to report a second onKilled, which must
        // not come.
        RunSeconds(1);
        EXPECT_EQ(calls, (std::vector<std::string>{"onKilling", "onKilled"})) << c.what;
    }
}

TEST_F(CardObjects, ACardDestroyedWhileItDissolvesIsNeverReportedKilled) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* card = MakeHeroCard(hero, Teams::Team_1);
    int killed = 0;
    engine::ScopedSubscription sub = card->OnKilled().Subscribe([&](battle::AbstractCard*) { ++killed; });
    card->HP().SetCurrent(0);
    RunSeconds(0.3);
    // The card is destroyed 0.3 s into its 0.7 s dissolve. The run that follows goes well past the
    // planned end, so a timer that outlived the card would be noticed.
    world.Destroy(card->gameObject());
    RunSeconds(1.5);
    EXPECT_EQ(killed, 0);
}

TEST_F(CardObjects, KillingDurationNeverBelowZero) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto* card = MakeHeroCard(hero, Teams::Team_1);
    card->SetKillingDuration(-1);
    EXPECT_FLOAT_EQ(card->KillingDuration(), 0);
    int killed = 0;
    engine::ScopedSubscription sub = card->OnKilled().Subscribe([&](battle::AbstractCard*) { ++killed; });
    card->Kill();
    // A duration of -1 is stored as 0, and the kill then completes within a single frame, with its
    // event raised once.
    world.RunFrame();
    EXPECT_EQ(card->Status(), battle::CardAliveStates::Killed);
    EXPECT_EQ(killed, 1);
}

TEST_F(CardObjects, ManaPaymentAndRefusal) {
    struct Case {
        const char* what;
        float mana, cost;
        bool used;
        float manaAfter;
    };
    const Case cases[] = {
        {"mana to spare", 8, 5, true, 3},
        {"exactly the cost", 5, 5, true, 0},
        {"a free spell with no mana", 0, 0, true, 0},
        {"short of mana: refused", 4, 5, false, 4},
    };
    for (const Case& c : cases) {
        log.Clear();
        auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{100, c.mana, 10}});
        // The cards are made at tier 1, which reads entry 0 of the list.
        hero._attackSpell.MutableUpgrades()[0].manaCost = c.cost;
        auto* caster = MakeHeroCard(hero, Teams::Team_1);
        auto* target = MakeHeroCard(hero, Teams::Team_2);
        std::vector<std::string> calls;
        auto* attack = caster->AttackSpellModel();
        engine::ScopedSubscription using_ = attack->OnUsing().Subscribe([&](battle::AbstractCard*) { calls.push_back("onUsing"); });
        engine::ScopedSubscription use = attack->OnUse().Subscribe([&](battle::AbstractCard*) { calls.push_back("onUse"); });

        EXPECT_EQ(attack->Use(target), c.used) << c.what;
        EXPECT_FLOAT_EQ(caster->Mana().Current(), c.manaAfter) << c.what;
        EXPECT_FLOAT_EQ(target->HP().Current(), c.used ? 90 : 100) << c.what;
        // A refused use stops before the first event, so neither of the two is raised.
        const std::vector<std::string> expected =
            c.used ? std::vector<std::string>{"onUsing", "onUse"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected) << c.what;
        EXPECT_EQ(log.ContainsError("Mana cost > current mana"), !c.used) << c.what;
        // The check looks at what is left after paying. With 8 mana and a cost of 5 the spell
        // works once, but the remaining 3 cannot pay for another use. The free spell stays payable
        // at 0 mana.
        EXPECT_EQ(attack->CanPay(), c.manaAfter >= c.cost) << c.what << ": the check after the use";
    }
}

TEST_F(CardObjects, SpellCardPlays) {
    struct Case {
        const char* what;
        float elixir;
        bool onItself;
        bool used;
        const char* error;  // a fragment of the logged error, or none
    };
    // Use on itself is an error in the log but not a refusal: both events are raised and the call
    // returns true. A lack of elixir, 2 against a cost of 3, does refuse the play.
    const Case cases[] = {
        {"on a hero, paid", 3, false, true, nullptr},
        {"on itself: logged, still plays", 3, true, true, "] Use on self!"},
        {"elixir short of the cost: refused", 2, false, false, "is smaller than ElixirCost in SpellCard"},
    };
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(3);
    fireBall._caption = "Fire ball";
    for (const Case& c : cases) {
        log.Clear();
        elixir[Teams::Team_1]->SetCurrent(c.elixir);
        auto* card = MakeSpellCard(fireBall, Teams::Team_1);
        auto* target = MakeHeroCard(hero, Teams::Team_2);
        std::vector<std::string> calls;
        auto* model = card->GetSpellModel();
        engine::ScopedSubscription using_ = model->OnUsing().Subscribe([&](battle::AbstractCard*) { calls.push_back("onUsing"); });
        engine::ScopedSubscription use = model->OnUse().Subscribe([&](battle::AbstractCard*) { calls.push_back("onUse"); });

        EXPECT_EQ(card->Use(c.onItself ? static_cast<battle::AbstractCard*>(card) : target), c.used) << c.what;
        const std::vector<std::string> expected =
            c.used ? std::vector<std::string>{"onUsing", "onUse"} : std::vector<std::string>{};
        EXPECT_EQ(calls, expected) << c.what;
        // A fire ball that hits leaves one buff on the hero. Played on itself or refused, it
        // leaves the hero without any.
        EXPECT_EQ(target->BuffsHandler().Items().size(), c.used && !c.onItself ? 1u : 0u) << c.what;
        // The card compares the elixir with its cost but takes nothing, so the amount stays the
        // same even after a successful play.
        EXPECT_FLOAT_EQ(elixir[Teams::Team_1]->Current(), c.elixir) << c.what << ": the level's listener pays";
        if (c.error) {
            EXPECT_TRUE(log.ContainsError(c.error)) << c.what;
        } else {
            EXPECT_EQ(log.CountErrors(), 0) << c.what;
        }
        if (c.onItself) {
            // The message is checked in two pieces, before and after the colour value, so the test
            // does not depend on which colour is used.
            EXPECT_TRUE(log.ContainsError("SpellCard [<color=")) << c.what << ": the caption in colour";
            EXPECT_TRUE(log.ContainsError(">Fire ball</color>] Use on self!")) << c.what;
        }
    }
}

}  // namespace
}  // namespace battletest
