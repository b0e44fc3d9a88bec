// The spells' ratings for the computer player: every spell against one battle area, the shared damage and
// silence terms, ties, empty areas and the edges of each rating, and the entry through a card's spell model.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/SilenceDeBuff.h"
#include "battle/rating/SpellBattleEffectivetyUtility.h"
#include "battle/rating/SpellDataEfficiency.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {
namespace {

using battle::AbstractCard;
using battle::EfficiencySpellData;
using battle::SpellDataEfficiency;
using Heroes = data::HeroesCardsConfig;

struct Expected {
    float effectivety;
    std::string target;  // "none" for no target
};

class SpellRating : public BattleFixture {
protected:
    // A hero card of the team on the battle area (appended to it), named, with its current HP and mana.
    template <class THero>
    battle::HeroCard* Place(const std::string& name, Teams team, HeroTier tier, float hp, float mana,
                            const std::function<void(THero&)>& setUp = {}) {
        auto& hero = MakeHero<THero>({tier});
        if (setUp) setUp(hero);
        battle::HeroCard* card = MakeHeroCard(hero, team);
        card->gameObject()->SetName(name);
        card->HP().SetCurrent(hp);
        card->Mana().SetCurrent(mana);
        area.push_back(card);
        return card;
    }
    // A spell card of Team_1 in the hand (not on the battle area).
    battle::SpellCard* InHand() {
        auto* card =
            MakeSpellCard(MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>(), Teams::Team_1);
        card->gameObject()->SetName("InHand");
        return card;
    }
    void Silence(battle::HeroCard* card) {
        card->BuffsHandler().Add(std::make_shared<battle::SilenceDeBuff>(card));
        ASSERT_TRUE(card->IsSilenced());
    }

    // A free-standing spell data with one upgrade, set up by the caller.
    template <class TData>
    const data::ISpellData& Spell(const std::function<void(typename TData::Upgrade&)>& setUp = {}) {
        auto spell = std::make_shared<TData>();
        typename TData::Upgrade upgrade;
        if (setUp) setUp(upgrade);
        spell->MutableUpgrades().push_back(upgrade);
        _spells.push_back(spell);
        return *spell;
    }

    SpellDataEfficiency::Cards Area() const { return SpellDataEfficiency::Cards::From(area); }
    EfficiencySpellData Rate(AbstractCard* caster, const data::ISpellData& spell) {
        return SpellDataEfficiency::CalcEfficiencySpellData(caster, spell, 0, Area(), ElixirGetter());
    }
    static std::string NameOf(const EfficiencySpellData& r) {
        AbstractCard* target = r.targetCardToUseThisSpell.TryGet();
        return target ? target->gameObject()->name() : "none";
    }
    static void ExpectRating(const EfficiencySpellData& r, const Expected& e) {
        EXPECT_FLOAT_EQ(r.effectivety, e.effectivety);
        EXPECT_EQ(NameOf(r), e.target);
    }

    std::vector<AbstractCard*> area;

private:
    std::vector<std::shared_ptr<void>> _spells;
};

// One battle area for every spell, in this order:
//   Caster  Team_1  HP 80/100  mana 3/10   damage 10
//   Biter   Team_2  HP 60/100  mana 10/10  damage 12  carries FrostBite (cost 4)
//   Ally    Team_1  HP 40/80   mana 10/10  damage 15
//   Mute    Team_2  HP 30/100  mana 4/10   damage 25  silenced
//   Burner  Team_2  HP 50/50   mana 6/10   damage 2   carries BurningBlast (cost 8: cannot afford it)
// Silence terms: Biter 1.2 (it can afford FrostBite); Mute 0 (silenced); Burner 0.8 (only its attack, damage
// 2, is affordable: power 2 x 0.4 = 0.8 on Ally, whose aggression 0.5 + 15 x 0.4 = 6.5 beats Caster's
// 0.2 + 10 x 0.4 = 4.2; 2 < 40 HP so no kill bonus).
TEST_F(SpellRating, EverySpellAgainstOneBattleArea) {
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 80, 3);
    Place<Heroes::Regutis>("Biter", Teams::Team_2, {100, 10, 12}, 60, 10, [](Heroes::Regutis& h) {
        h._frostBiteSpellData.MutableUpgrades()[0].manaCost = 4;
    });
    Place<Heroes::Dionl>("Ally", Teams::Team_1, {80, 10, 15}, 40, 10);
    Silence(Place<Heroes::Auloka>("Mute", Teams::Team_2, {100, 10, 25}, 30, 4));
    Place<Heroes::Dionl>("Burner", Teams::Team_2, {50, 10, 2}, 50, 6,
                         [](Heroes::Dionl& h) { h._burningBlastSpell.MutableUpgrades()[0].manaCost = 8; });
    battle::SpellCard* inHand = InHand();
    elixir[Teams::Team_1]->SetCurrent(4);

    struct Row {
        const char* spell;
        AbstractCard* caster;
        const data::ISpellData& data;
        Expected expected;
    };
    const std::vector<Row> rows{
        // Aggression (damage 30): Biter 1 - 0.6 + 12 x 0.4 = 5.2; Mute 2.5 (30 kills) + 25 x 0.4 = 12.5;
        // Burner 1 - 1 + 2 x 0.4 = 0.8. Mute: power 30 x 0.4 = 12, + 2.5 as 30 >= 30 HP.
        {"Attack", caster, Spell<data::AttackSpellData>([](auto& u) { u.damage = 30; }), {14.5f, "Mute"}},
        // Highest damage stat: Mute 25. Power (10 x 2) x 0.4 x 0.99^2 = 8 x 0.9801.
        {"BurningBlast", caster, Spell<data::BurningBlastSpellData>(), {7.8408f, "Mute"}},
        // Damage term (30) + silence term: Biter 0.4 + 1.2 = 1.6; Mute 2.5 + 0 = 2.5; Burner 0 + 0.8.
        // Power 30 x 0.4 + (1 x 0.6) x 0.99 = 12.594.
        {"FrostBite",
         caster,
         Spell<data::FrostBiteSpellData>([](auto& u) { u.damage = 30; }),
         {12.594f, "Mute"}},
        // Silence term: Biter 1.2, Mute 0, Burner 0.8. Power (1 x 0.6) x 0.99.
        {"Silence", caster, Spell<data::SilenceSpellData>(), {0.594f, "Biter"}},
        // Lowest HP opponent: Mute 30. min(100 - 80, 30, 25) = 20 x power (25 x 0.4 + 25 x 0.2 = 15).
        {"HealthSteal",
         caster,
         Spell<data::HealthStealSpellData>([](auto& u) { u.healthSteal = 25; }),
         {300, "Mute"}},
        // Most mana among the enemies: Biter 10. min(10, 20) / 20 x power
        // ((20 x 0.004 + 20 x 0.001) + (20 x 50 / 100) x 0.4 = 4.1) = 2.05.
        {"ManaStealToDamage",
         caster,
         Spell<data::ManaStealToDamageSpellData>([](auto& u) {
             u.manaSteal = 20;
             u.percentManaStealToDamageEnemy = 50;
         }),
         {2.05f, "Biter"}},
        // Lowest HP own card: Ally 40/80. min(40, 30) x power (30 x 0.2 = 6).
        {"HealthRestore",
         caster,
         Spell<data::HealthRestoreSpellData>([](auto& u) { u.healthRestore = 30; }),
         {180, "Ally"}},
        // Self and allies, lowest mana: Caster 3. min(10 - 3, 5) x power (5 x 0.001).
        {"ManaRestore",
         caster,
         Spell<data::ManaRestoreSpellData>([](auto& u) { u.manaRestore = 5; }),
         {0.025f, "Caster"}},
        // Team_1 elixir 4/5: min(1, 2) x power (2 x 0.7); the first own card on the area.
        {"ElixirRestore",
         inHand,
         Spell<data::ElixirRestoreSpellData>([](auto& u) { u.elixirRestore = 2; }),
         {1.4f, "Caster"}},
        // Highest HP own card: Caster 80. 80 x 0.7 / 10 x power (2 x 3 x 0.1 = 0.6).
        {"DamageIncrease",
         inHand,
         Spell<data::DamageIncreaseSpellData>([](auto& u) { u.additionDamage = 2; }),
         {3.36f, "Caster"}},
        // Highest damage stat among the enemies: Mute 25. 25 x 0.4 x power (2 x 3 x 0.1).
        {"DamageDecrease",
         inHand,
         Spell<data::DamageDecreaseSpellData>([](auto& u) { u.decreaseDamage = 2; }),
         {6, "Mute"}},
        {"BladeBack", caster, Spell<data::BladeBackSpellData>(), {0, "none"}},
        {"CuirassShield", caster, Spell<data::CuirassShieldSpellData>(), {0, "none"}},
        {"FuryDamage", caster, Spell<data::FuryDamageSpellData>(), {0, "none"}},
        {"MadnessLife", caster, Spell<data::MadnessLifeSpellData>(), {0, "none"}},
        {"LifeAura", caster, Spell<data::LifeAuraSpellData>(), {0, "none"}},
        {"ManaLeak", caster, Spell<data::ManaLeakSpellData>(), {0, "none"}},
        {"ShieldAura", caster, Spell<data::ShieldAuraSpellData>(), {0, "none"}},
        {"CriticalDamage", caster, Spell<data::CriticalDamageSpellData>(), {0, "none"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spell);
        ExpectRating(Rate(row.caster, row.data), row.expected);
    }
    // Rating changes nothing on the area.
    EXPECT_FLOAT_EQ(caster->HP().Current(), 80);
    EXPECT_FLOAT_EQ(elixir[Teams::Team_1]->Current(), 4);
}

// Two opponents alike in every key: each ordering keeps the area's order, so the earlier one is the target.
TEST_F(SpellRating, EqualKeysGoToTheEarlierCardOnTheArea) {
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 50, 10);
    Place<Heroes::Dionl>("First", Teams::Team_2, {100, 10, 10}, 70, 5);
    Place<Heroes::Dionl>("Second", Teams::Team_2, {100, 10, 10}, 70, 5);
    Place<Heroes::Dionl>("OwnFirst", Teams::Team_1, {100, 10, 10}, 60, 4);
    Place<Heroes::Dionl>("OwnSecond", Teams::Team_1, {100, 10, 10}, 60, 4);
    struct Row {
        const char* spell;
        const data::ISpellData& data;
        const char* target;
    };
    const std::vector<Row> rows{
        {"Attack", Spell<data::AttackSpellData>(), "First"},
        {"BurningBlast", Spell<data::BurningBlastSpellData>(), "First"},
        {"FrostBite", Spell<data::FrostBiteSpellData>(), "First"},
        {"Silence", Spell<data::SilenceSpellData>(), "First"},
        {"HealthSteal", Spell<data::HealthStealSpellData>(), "First"},
        {"ManaStealToDamage", Spell<data::ManaStealToDamageSpellData>(), "First"},
        {"DamageDecrease", Spell<data::DamageDecreaseSpellData>(), "First"},
        // Highest HP own card: the two allies (60) before the caster (50).
        {"DamageIncrease", Spell<data::DamageIncreaseSpellData>(), "OwnFirst"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spell);
        EXPECT_EQ(NameOf(Rate(caster, row.data)), row.target);
    }
}

// Without a candidate every spell finds no use: enemy spells on an area without opponents, own-side spells
// of a spell card whose team has no card on the area.
TEST_F(SpellRating, NoCandidateGivesNoUse) {
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 50, 5);
    battle::SpellCard* inHand = InHand();
    inHand->SetCurrentTeam(Teams::Team_2);
    elixir[Teams::Team_2]->SetCurrent(1);
    struct Row {
        const char* spell;
        AbstractCard* caster;
        const data::ISpellData& data;
    };
    const std::vector<Row> rows{
        {"Attack", caster, Spell<data::AttackSpellData>()},
        {"BurningBlast", caster, Spell<data::BurningBlastSpellData>()},
        {"FrostBite", caster, Spell<data::FrostBiteSpellData>()},
        {"Silence", caster, Spell<data::SilenceSpellData>()},
        {"HealthSteal", caster, Spell<data::HealthStealSpellData>()},
        {"ManaStealToDamage", caster, Spell<data::ManaStealToDamageSpellData>()},
        {"DamageDecrease", caster, Spell<data::DamageDecreaseSpellData>()},
        {"HealthRestore", inHand, Spell<data::HealthRestoreSpellData>()},
        {"ManaRestore", inHand, Spell<data::ManaRestoreSpellData>()},
        {"ElixirRestore", inHand, Spell<data::ElixirRestoreSpellData>()},
        {"DamageIncrease", inHand, Spell<data::DamageIncreaseSpellData>()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.spell);
        ExpectRating(Rate(row.caster, row.data), {0, "none"});
    }
}

// An attack of damage 10 (power 4) gains the kill bonus exactly when the target's HP is at most the damage.
TEST_F(SpellRating, AttackGainsTheKillBonusWhenTheDamageCoversTheHP) {
    const data::ISpellData& attack = Spell<data::AttackSpellData>([](auto& u) { u.damage = 10; });
    struct Row {
        float targetHP;
        float effectivety;
    };
    for (const Row& row : std::vector<Row>{{10, 6.5f}, {10.5f, 4}}) {
        SCOPED_TRACE(row.targetHP);
        area.clear();
        battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 100, 10);
        Place<Heroes::Dionl>("Target", Teams::Team_2, {100, 10, 10}, row.targetHP, 10);
        ExpectRating(Rate(caster, attack), {row.effectivety, "Target"});
    }
}

// A caster at full HP can take nothing in: 0, still aimed at the weakest opponent.
TEST_F(SpellRating, HealthStealAtFullHPIsZeroOnTheWeakestOpponent) {
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 100, 10);
    Place<Heroes::Dionl>("Strong", Teams::Team_2, {100, 10, 10}, 90, 10);
    Place<Heroes::Dionl>("Weak", Teams::Team_2, {100, 10, 10}, 20, 10);
    ExpectRating(Rate(caster, Spell<data::HealthStealSpellData>()), {0, "Weak"});
}

// The silence term of one opponent, read through a silence spell's ordering: the opponent it names first.
TEST_F(SpellRating, SilenceTermOfAnOpponent) {
    struct Row {
        const char* opponent;
        std::function<battle::HeroCard*()> place;
        float term;
    };
    // Each opponent's attack (damage 1, cost 0) rates 0.4 on Caster (1 x 0.4; Caster at 100 HP).
    const std::vector<Row> rows{
        {"affords Silence",
         [&] {
             return Place<Heroes::Auloka>(
                 "Opponent", Teams::Team_2, {100, 10, 1}, 100, 3,
                 [](Heroes::Auloka& h) { h._silenceSpellData.MutableUpgrades()[0].manaCost = 3; });
         },
         1.2f},
        {"affords FrostBite",
         [&] {
             return Place<Heroes::Regutis>(
                 "Opponent", Teams::Team_2, {100, 10, 1}, 100, 3,
                 [](Heroes::Regutis& h) { h._frostBiteSpellData.MutableUpgrades()[0].manaCost = 3; });
         },
         1.2f},
        {"cannot afford Silence: only its attack counts",
         [&] {
             return Place<Heroes::Auloka>(
                 "Opponent", Teams::Team_2, {100, 10, 1}, 100, 2.9f,
                 [](Heroes::Auloka& h) { h._silenceSpellData.MutableUpgrades()[0].manaCost = 3; });
         },
         0.4f},
        {"affords a burn worth more than 1.2: the best rating counts",
         [&] {
             // Burning blast (10 x 2) x 0.4 x 0.99^2 on Caster, the only opponent with a damage stat.
             return Place<Heroes::Dionl>("Opponent", Teams::Team_2, {100, 10, 1}, 100, 3);
         },
         7.8408f},
        {"silenced",
         [&] {
             battle::HeroCard* c = Place<Heroes::Auloka>("Opponent", Teams::Team_2, {100, 10, 1}, 100, 10);
             Silence(c);
             return c;
         },
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.opponent);
        area.clear();
        Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 100, 10);
        battle::HeroCard* opponent = row.place();
        EXPECT_FLOAT_EQ(SpellDataEfficiency::CalcEfficiencySilence(opponent, Area(), ElixirGetter()),
                        row.term);
    }
}

// The frost bite's ordering adds the silence term to the damage term: an opponent that could silence in
// return is bitten before a more hurt one.
TEST_F(SpellRating, FrostBitePrefersTheOpponentThatCouldSilence) {
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 100, 10);
    // 1 - 0.105 = 0.895; no mana for its burning blast, and its attack of 0 is worth nothing to it.
    Place<Heroes::Dionl>("Hurt", Teams::Team_2, {100, 0, 0}, 10.5f, 0,
                         [](Heroes::Dionl& h) { h._burningBlastSpell.MutableUpgrades()[0].manaCost = 1; });
    Place<Heroes::Auloka>("Silencer", Teams::Team_2, {100, 10, 0}, 100, 10);  // 0 + 1.2
    ExpectRating(Rate(caster, Spell<data::FrostBiteSpellData>([](auto& u) { u.damage = 10; })),
                 {4.594f, "Silencer"});
}

// Healing looks at the most hurt own card alone: at full HP it finds no use though another card is hurt.
TEST_F(SpellRating, HealingIsDecidedByTheLowestHPOwnCardAlone) {
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 50, 10);
    Place<Heroes::Dionl>("SmallFull", Teams::Team_1, {20, 10, 10}, 20, 10);
    ExpectRating(Rate(caster, Spell<data::HealthRestoreSpellData>()), {0, "none"});
}

// Mana restore names the lowest-mana candidate even when it is full; the caster counts only while on the
// area.
TEST_F(SpellRating, ManaRestoreCandidates) {
    const data::ISpellData& restore = Spell<data::ManaRestoreSpellData>([](auto& u) { u.manaRestore = 10; });
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 4, 10}, 100, 4);
    Place<Heroes::Dionl>("Ally", Teams::Team_1, {100, 10, 10}, 100, 6);
    ExpectRating(Rate(caster, restore), {0, "Caster"});
    area.erase(area.begin());
    // Off the area the caster is no candidate: Ally, 4 missing x power 0.01.
    ExpectRating(Rate(caster, restore), {0.04f, "Ally"});
}

TEST_F(SpellRating, ElixirRestoreAtFullElixirFindsNoUse) {
    Place<Heroes::Dionl>("Own", Teams::Team_1, {100, 10, 10}, 100, 10);
    elixir[Teams::Team_1]->SetCurrent(5);
    ExpectRating(Rate(InHand(), Spell<data::ElixirRestoreSpellData>()), {0, "none"});
}

// Outside a battle there is no elixir to read: no use, rather than a read through nothing.
TEST_F(SpellRating, ElixirRestoreWithoutElixirFindsNoUse) {
    Place<Heroes::Dionl>("Own", Teams::Team_1, {100, 10, 10}, 100, 10);
    const EfficiencySpellData r = SpellDataEfficiency::CalcEfficiencySpellData(
        InHand(), Spell<data::ElixirRestoreSpellData>(), 0, Area(), battle::FuncGetElixir());
    ExpectRating(r, {0, "none"});
}

TEST_F(SpellRating, ManaStealOfNothingFindsNoUse) {
    battle::HeroCard* caster = Place<Heroes::Dionl>("Caster", Teams::Team_1, {100, 10, 10}, 100, 10);
    Place<Heroes::Dionl>("Victim", Teams::Team_2, {100, 10, 10}, 100, 10);
    ExpectRating(Rate(caster, Spell<data::ManaStealToDamageSpellData>([](auto& u) { u.manaSteal = 0; })),
                 {0, "none"});
}

// The damage-decrease rating reads the target's damage stat as its buffs make it now.
TEST_F(SpellRating, DamageDecreaseReadsTheCurrentDamageStat) {
    battle::SpellCard* inHand = InHand();
    battle::HeroCard* target = Place<Heroes::Dionl>("Target", Teams::Team_2, {100, 10, 10}, 100, 10);
    target->DamageStat().Add(this, [](float v) { return v - 4; });
    // (10 - 4) x 0.4 x power (1 x 3 x 0.1).
    ExpectRating(Rate(inHand, Spell<data::DamageDecreaseSpellData>()), {0.72f, "Target"});
}

// The computer player's entry: the spell as the card carries it, at the card's tier.
TEST_F(SpellRating, GetDataRatesTheModelAtItsCardsTier) {
    auto& hero = MakeHero<Heroes::Dionl>({{100, 10, 10}, {100, 10, 20}});
    battle::HeroCard* caster = MakeHeroCard(hero, Teams::Team_1, 2);
    Place<Heroes::Dionl>("Target", Teams::Team_2, {100, 10, 10}, 100, 10);
    // Tier 2's attack: damage 20, power 8.
    ExpectRating(battle::SpellBattleEffectivetyUtility::GetData(caster, *caster->AttackSpellModel(), Area(),
                                                                ElixirGetter()),
                 {8, "Target"});
}

// What a card could cast now: active spells only, those its mana covers (a cost equal to the mana included).
TEST_F(SpellRating, SpellsACardCanUseNow) {
    struct Row {
        float mana;
        std::vector<int> ids;
    };
    for (const Row& row : std::vector<Row>{{3, {1, 6}}, {2.5f, {1}}}) {
        SCOPED_TRACE(row.mana);
        battle::HeroCard* card =
            Place<Heroes::Auloka>("Card", Teams::Team_2, {100, 10, 10}, 100, row.mana, [](Heroes::Auloka& h) {
                h._attackSpell.MutableUpgrades()[0].manaCost = 1;
                h._silenceSpellData.MutableUpgrades()[0].manaCost = 3;
            });
        std::vector<int> ids;
        for (battle::SpellModel* m : SpellDataEfficiency::GetSpellModelsCanUse(card))
            ids.push_back(m->Data().Id());
        EXPECT_EQ(ids, row.ids);
    }
    // A spell card has no mana: its spell is listed whatever it costs.
    auto& fireBall = MakeSpellCardData<data::SpellCardsConfig::FireBallSpellCard>();
    fireBall._burningBlast.MutableUpgrades()[0].manaCost = 50;
    std::vector<int> ids;
    for (battle::SpellModel* m :
         SpellDataEfficiency::GetSpellModelsCanUse(MakeSpellCard(fireBall, Teams::Team_1)))
        ids.push_back(m->Data().Id());
    EXPECT_EQ(ids, std::vector<int>{data::BurningBlastSpellData::ID});
}

}  // namespace
}  // namespace battletest
