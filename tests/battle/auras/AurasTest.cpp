/*
 * Exercises auras, which give a buff to their own card and its allies: who is covered, in what
 * order buffs come and go, and what remains after a card is killed or destroyed outright. The
 * fixture listens to the battle area and to the cards made by Card or Put, and turns their events
 * into labelled lines of one transcript. Several tests place cards, clear the transcript, act and
 * compare the lines, so order counts as much as content; others read the resulting damage, HP or
 * buff counts.
 */
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/auras/AursHandler.h"
#include "battle/auras/FuryDamageAura.h"
#include "battle/buffs/CuirassShieldBuff.h"
#include "battle/buffs/DamageIncreaseBuff.h"
#include "battle/buffs/HealingHPBuff.h"
#include "tests/battle/table/TableFixture.h"

namespace battletest {

using battle::Buffs;
using Transcript = std::vector<std::string>;
using Vulunis = data::HeroesCardsConfig::Vulunis;
using Grotaon = data::HeroesCardsConfig::Grotaon;
using Tiada = data::HeroesCardsConfig::Tiada;
using Dionl = data::HeroesCardsConfig::Dionl;

// Cards on a real battle area, each with a label; every buff a card gains or loses and every card listed on
// the area is written down, in order.
class Auras : public TableFixture {
protected:
    // The label is looked up when the event fires, so a card must have its label before it is
    // added to the area; otherwise it is written as "?".
    Auras() {
        subs.emplace_back(area->OnAdded().Subscribe(
            [this](battle::AbstractCard* c) { calls.push_back("listed " + Label(c)); }));
        subs.emplace_back(area->OnRemoved().Subscribe(
            [this](battle::AbstractCard* c) { calls.push_back("left " + Label(c)); }));
    }

    // A hero card of the team, watched but not yet placed.
    battle::HeroCard* Card(const data::IHeroCardData& hero, Teams team, const std::string& label,
                           int tier = 1) {
        auto* card = MakeHeroCard(hero, team, tier, area);
        labels[card] = label;
        // Listening starts before the card reaches the area, so buffs given while it is being
        // added are caught too. The label is captured by value because the parameter may be gone
        // when the event fires.
        subs.emplace_back(card->BuffsHandler().OnAdded().Subscribe(
            [this, label](battle::AbstractBuff* b) { calls.push_back(label + " + " + Describe(*b)); }));
        subs.emplace_back(card->BuffsHandler().OnRemoved().Subscribe(
            [this, label](battle::AbstractBuff* b) { calls.push_back(label + " - " + Describe(*b)); }));
        return card;
    }
    battle::HeroCard* Put(const data::IHeroCardData& hero, Teams team, const std::string& label,
                          int tier = 1) {
        auto* card = Card(hero, team, label, tier);
        // Auras act within this call: tests read the buffs straight after it, with no frame run in
        // between.
        area->Add(card);
        return card;
    }

    // A hero whose aura carries `value`.
    Vulunis& Fury(float value) {
        // Each call makes a definition of its own, so Fury(1) and Fury(2) can stand side by side.
        // It has a single tier, with the default damage of 10.
        auto& hero = MakeHero<Vulunis>();
        data::FuryDamageSpellUpgrade u;
        u.additionDamage = value;
        Upgrades(hero._furyDamageSpell, {u});
        return hero;
    }
    Tiada& Shield(float value) {
        auto& hero = MakeHero<Tiada>();
        data::ShieldAuraSpellUpgrade u;
        // The value is a percentage: 10 takes a tenth off a hit.
        u.percentResist = value;
        Upgrades(hero._spellData, {u});
        return hero;
    }

    // Gives the kind's name, then the number for the three kinds that carry one here, as in
    // "DamageIncrese 3". A buff of another kind is written by its name alone.
    static std::string Describe(const battle::AbstractBuff& b) {
        std::ostringstream out;
        out << engine::Enum<Buffs>::Name(b.Type());
        if (auto* d = dynamic_cast<const battle::DamageIncreaseBuff*>(&b)) out << " " << d->additionDamage;
        if (auto* h = dynamic_cast<const battle::HealingHPBuff*>(&b)) out << " " << h->healingHP;
        if (auto* s = dynamic_cast<const battle::CuirassShieldBuff*>(&b)) out << " " << s->percentResist;
        return out.str();
    }
    std::string Label(const battle::AbstractCard* card) const {
        // The pointer serves only as a key and is not followed, so null or an unknown card gives
        // "?".
        auto it = labels.find(card);
        return it == labels.end() ? "?" : it->second;
    }
    Transcript LogLines() const {
        Transcript out;
        for (const auto& line : log.Lines()) out.push_back(line.text);
        return out;
    }
    static int CountOf(battle::HeroCard* card, Buffs type) {
        int n = 0;
        for (const auto& b : card->BuffsHandler().Items()) n += b->Type() == type;
        return n;
    }
    // The cards whose records an aura holds, by label.
    std::vector<std::string> Covered(const battle::AbstractAura& aura) const {
        std::vector<std::string> out;
        // A record whose card no longer resolves would come out as "?", so comparing the labels
        // also shows up records left behind.
        for (const auto& record : aura.ContaintsAura())
            out.push_back(Label(dynamic_cast<const battle::AbstractCard*>(record.card.TryGet())));
        return out;
    }
    // Kills the card and lets it finish dying (it leaves the area).
    void KillAndLeave(battle::HeroCard* card) {
        card->Kill();
        // One second has to outlast KILLING_DURATION, or the "left" line would be missing when the
        // test compares.
        RunSeconds(1);
    }

    // Entries are not erased when a card goes; a later card at the same address overwrites the old
    // label.
    std::map<const battle::AbstractCard*, std::string> labels;
    // The handlers capture the fixture and read labels. Declared last, the subscriptions are
    // dropped first, before labels and the base fixture's members.
    std::vector<engine::ScopedSubscription> subs;
};

// Each aura-giving hero, its buff kind and its log line.
struct AuraKind {
    // Both the log line without its closing " Use" and the name of the test case, so it may hold
    // only characters that GoogleTest accepts in names.
    const char* effect;
    Buffs buff;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AuraKind.
void PrintTo(const AuraKind& c, std::ostream* os) { *os << c.effect; }

class EachAura : public Auras, public ::testing::WithParamInterface<AuraKind> {
protected:
    // A two-tier hero of the kind whose aura carries 7 at tier 2 (99 at tier 1).
    const data::IHeroCardData& Hero() {
        const std::vector<HeroTier> tiers{{}, {}};
        // The expected buff picks the hero. A new kind needs a case of its own, or it would fall
        // to Tiada and its shield. The tier 1 value of 99 appears in no expectation, so an aura
        // reading the wrong tier is noticed.
        switch (GetParam().buff) {
            case Buffs::DamageIncrese: {
                auto& hero = MakeHero<Vulunis>(tiers);
                data::FuryDamageSpellUpgrade a, b;
                a.additionDamage = 99;
                b.additionDamage = 7;
                Upgrades(hero._furyDamageSpell, {a, b});
                return hero;
            }
            case Buffs::HealingHP: {
                auto& hero = MakeHero<Grotaon>(tiers);
                data::LifeAuraSpellUpgrade a, b;
                a.healingHP = 99;
                b.healingHP = 7;
                Upgrades(hero._lifeAuraSpell, {a, b});
                return hero;
            }
            default: {
                auto& hero = MakeHero<Tiada>(tiers);
                data::ShieldAuraSpellUpgrade a, b;
                a.percentResist = 99;
                b.percentResist = 7;
                Upgrades(hero._spellData, {a, b});
                return hero;
            }
        }
    }
};

TEST_P(EachAura, CoversItsCardAndAlliesAlreadyThereBeforeItIsListedThenAlliesThatComeButNoEnemy) {
    auto& dionl = MakeHero<Dionl>();
    const std::string buff = std::string(engine::Enum<Buffs>::Name(GetParam().buff)) + " 7";
    Put(dionl, Teams::Team_1, "A");
    Put(dionl, Teams::Team_1, "B");
    Put(dionl, Teams::Team_2, "E1");
    // Card rather than Put: the aura subscription below must be in place before the card is added,
    // because the aura starts during the adding.
    auto* g = Card(Hero(), Teams::Team_1, "G", 2);
    subs.emplace_back(g->AursHandler().OnAdded().Subscribe(
        [this](battle::AbstractAura*) { calls.push_back("G aura listed"); }));
    calls.clear();
    log.Clear();

    area->Add(g);
    Put(dionl, Teams::Team_1, "C");
    Put(dionl, Teams::Team_2, "E2");

    // For cards already there the aura works before G is listed: G itself first, then A and B in
    // the order they were placed. For C it is the other way round, listed first and then buffed.
    // E1 and E2 gain nothing.
    const Transcript expected{"G + " + buff, "A + " + buff, "B + " + buff, "G aura listed",
                              "listed G",    "listed C",    "C + " + buff, "listed E2"};
    EXPECT_EQ(calls, expected);
    // The aura logs one line when it starts, not one for each of the four buffs it gives.
    EXPECT_EQ(LogLines(), Transcript{std::string(GetParam().effect) + " Use"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachAura,
                         ::testing::Values(AuraKind{"FuryDamageSpellPrefab", Buffs::DamageIncrese},
                                           AuraKind{"LifeAuraSpellPrefab", Buffs::HealingHP},
                                           AuraKind{"ShieldAuraSpellPrefab", Buffs::TakeDamageResist}),
                         [](const auto& info) { return std::string(info.param.effect); });

TEST_F(Auras, TwoFuryAurasRaiseTheDamageOfEveryCoveredCardByBoth) {
    auto& fury = Fury(1);
    auto& dionl = MakeHero<Dionl>();  // damage 10
    auto* a = Put(fury, Teams::Team_1, "A");
    auto* ally = Put(dionl, Teams::Team_1, "Ally");
    auto* b = Put(fury, Teams::Team_1, "B");
    auto* enemy = Put(dionl, Teams::Team_2, "Enemy");

    // 10 + 1 + 1 = 12 for the carriers too: A, placed before B, gains from B's aura, and B on
    // arrival gains from A's.
    for (battle::HeroCard* card : {a, ally, b})
        EXPECT_FLOAT_EQ(card->DamageStat().Value(), 12) << Label(card);
    EXPECT_FLOAT_EQ(enemy->DamageStat().Value(), 10);
}

TEST_F(Auras, TwoShieldAurasGiveEachCoveredCardTwoShields) {
    auto& shield = Shield(10);
    auto& dionl = MakeHero<Dionl>();  // HP 100
    auto* a = Put(shield, Teams::Team_1, "A");
    auto* b = Put(shield, Teams::Team_1, "B");
    auto* ally = Put(dionl, Teams::Team_1, "Ally");
    auto* enemy = Put(dionl, Teams::Team_2, "Enemy");

    for (battle::HeroCard* card : {a, b, ally})
        EXPECT_EQ(CountOf(card, Buffs::TakeDamageResist), 2) << Label(card);
    EXPECT_EQ(CountOf(enemy, Buffs::TakeDamageResist), 0);
    // 50 -> 45 -> 40.5
    ally->TakeDamage(enemy, 50);
    // The second shield takes its tenth off what the first let through: 100 - 40.5 = 59.5. Adding
    // the two percentages would take 40 and leave 60.
    EXPECT_FLOAT_EQ(ally->HP().Current(), 59.5f);
}

TEST_F(Auras, TheAuraCardsKillTakesItsBuffsFromAlliesAtOnceBeforeItsOwnBuffsAndItsLeavingChangesNothing) {
    auto* a = Put(Fury(1), Teams::Team_1, "A");
    auto* b = Put(Fury(2), Teams::Team_1, "B");
    calls.clear();

    a->Kill();
    // A holds two buffs, its own aura's 1 and B's 2. Its aura stops first and takes the 1 from A
    // and then from B; only then does A lose what is left, the 2 from B.
    const Transcript atKill{"A - DamageIncrese 1", "B - DamageIncrese 1", "A - DamageIncrese 2"};
    EXPECT_EQ(calls, atKill);
    EXPECT_EQ(a->Status(), battle::CardAliveStates::Killing);
    EXPECT_TRUE(area->Contains(a));
    // B falls from 13 to 12: its base 10 and its own aura's 2.
    EXPECT_FLOAT_EQ(b->DamageStat().Value(), 12);

    RunSeconds(battle::HeroCard::KILLING_DURATION + 0.05);
    Transcript afterLeaving = atKill;
    // One more line and no other: leaving the area must not take the same buffs a second time.
    afterLeaving.push_back("left A");
    EXPECT_EQ(calls, afterLeaving);
    EXPECT_FLOAT_EQ(b->DamageStat().Value(), 12);
    // B's aura has dropped its record of A as well, although A was lost by a kill and not by the
    // aura stopping.
    EXPECT_EQ(Covered(*b->AursHandler().Items().at(0)), std::vector<std::string>{"B"});
}

TEST_F(Auras, AnAllysKillTakesAllItsBuffsAndTheAurasLaterRemovalChangesNothing) {
    auto* a = Put(Fury(1), Teams::Team_1, "A");
    auto* ally = Put(MakeHero<Dionl>(), Teams::Team_1, "Ally");
    calls.clear();

    KillAndLeave(ally);

    // The buff is written off once, at the kill. When the aura later lets go of the ally there is
    // nothing left to take, so no second line appears.
    EXPECT_EQ(calls, (Transcript{"Ally - DamageIncrese 1", "left Ally"}));
    EXPECT_TRUE(ally->BuffsHandler().Items().empty());
    EXPECT_FLOAT_EQ(a->DamageStat().Value(), 11);
    EXPECT_EQ(Covered(*a->AursHandler().Items().at(0)), std::vector<std::string>{"A"});
}

TEST_F(Auras, ACardPlacedWhileTheAuraCardIsDyingGetsNothing) {
    auto* a = Put(Fury(1), Teams::Team_1, "A");
    a->Kill();
    calls.clear();

    // No frame runs between the kill and this placing, so A is still in the area, dying, with its
    // aura already stopped.
    auto* late = Put(MakeHero<Dionl>(), Teams::Team_1, "Late");

    EXPECT_TRUE(area->Contains(a));
    EXPECT_EQ(calls, Transcript{"listed Late"});
    EXPECT_FLOAT_EQ(late->DamageStat().Value(), 10);
}

TEST_F(Auras, CardsDestroyedWithoutAKillAreForgottenAndLaterComingsAndGoingsAreSafe) {
    auto& dionl = MakeHero<Dionl>();
    auto* gone = Put(Fury(1), Teams::Team_1, "GoneAura");
    auto* b = Put(Fury(2), Teams::Team_1, "B");
    auto* goneAlly = Put(dionl, Teams::Team_1, "GoneAlly");
    engine::Destroy(gone->gameObject());
    engine::Destroy(goneAlly->gameObject());
    // The frame lets the destruction take effect before the transcript is cleared, so only later
    // events are compared.
    world.RunFrame();
    calls.clear();

    // D comes after GoneAura has gone and gains just B's 2; an aura still at work would add a line
    // with 1.
    auto* d = Put(dionl, Teams::Team_1, "D");
    KillAndLeave(d);
    KillAndLeave(b);

    // The destroyed card's aura went with it: B keeps only its own.
    const Transcript expected{"listed D", "D + DamageIncrese 2", "D - DamageIncrese 2",
                              "left D",   "B - DamageIncrese 2", "left B"};
    EXPECT_EQ(calls, expected);
}

TEST_F(Auras, AnAuraCardDestroyedWithoutAKillTakesItsBuffsFromItsAlliesAndCoversNoNewcomer) {
    auto& dionl = MakeHero<Dionl>();
    auto* aura = Put(Fury(3), Teams::Team_1, "Aura");
    auto* ally = Put(dionl, Teams::Team_1, "Ally");
    calls.clear();

    engine::Destroy(aura->gameObject());
    world.RunFrame();
    auto* newcomer = Put(dionl, Teams::Team_1, "Newcomer");

    // The destroyed carrier itself writes neither a lost buff nor a "left" line; the ally's loss
    // is the only trace of it.
    const Transcript expected{"Ally - DamageIncrese 3", "listed Newcomer"};
    EXPECT_EQ(calls, expected);
    EXPECT_FLOAT_EQ(ally->DamageStat().Value(), 10);
    EXPECT_EQ(CountOf(newcomer, Buffs::DamageIncrese), 0);
}

TEST_F(Auras, TheAuraRecordsOnlyCardsThatAreStillThere) {
    auto& dionl = MakeHero<Dionl>();
    auto* a = Put(Fury(1), Teams::Team_1, "A");
    auto* goneAlly = Put(dionl, Teams::Team_1, "GoneAlly");
    Put(dionl, Teams::Team_1, "Left");
    engine::Destroy(goneAlly->gameObject());
    world.RunFrame();
    // The last card in the area is the one labelled "Left". Placing another card before this line
    // would kill the wrong one.
    KillAndLeave(dynamic_cast<battle::HeroCard*>(area->GetCards().back()));
    Put(dionl, Teams::Team_1, "New");

    EXPECT_EQ(Covered(*a->AursHandler().Items().at(0)), (std::vector<std::string>{"A", "New"}));
}

// The order in which the aura's card, its ally and the battle area are destroyed, without any kill.
class AuraTeardown : public Auras, public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(AuraTeardown, DestroyingInAnyOrderLeavesTheOthersWorking) {
    // Kept as Refs because the loop destroys these objects: a Ref can be asked whether its object
    // still exists, where a plain pointer would dangle. The braces are evaluated in order, so the
    // aura's card is placed before its ally.
    std::map<std::string, engine::Ref<engine::GameObject>> objects{
        {"aura", Put(Fury(1), Teams::Team_1, "Aura")->gameObject()},
        {"ally", Put(MakeHero<Dionl>(), Teams::Team_1, "Ally")->gameObject()},
        {"area", area->gameObject()}};
    auto& dionl = MakeHero<Dionl>();
    for (const std::string& name : GetParam()) {
        // An object already gone by its turn is passed over.
        if (auto* object = objects[name].TryGet()) engine::Destroy(object);
        world.RunFrame();
        // Without the area there is nowhere to place a newcomer, so the remaining rounds only
        // check that the destruction itself runs through.
        if (!objects["area"]) continue;
        // The area still works: a newcomer is covered while the aura's card lives, and leaves cleanly.
        auto* newcomer = Put(dionl, Teams::Team_1, "Newcomer");
        // For the order ally, aura, area this expects 1 after the ally, 0 after the aura, and is
        // not reached after the area.
        EXPECT_EQ(CountOf(newcomer, Buffs::DamageIncrese), objects["aura"] ? 1 : 0) << "after " << name;
        // The newcomer leaves before the next round, so each round starts with only the original
        // objects that are left.
        KillAndLeave(newcomer);
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, AuraTeardown,
                         ::testing::Values(std::vector<std::string>{"area", "aura", "ally"},
                                           std::vector<std::string>{"aura", "area", "ally"},
                                           std::vector<std::string>{"aura", "ally", "area"},
                                           std::vector<std::string>{"ally", "aura", "area"},
                                           std::vector<std::string>{"ally", "area", "aura"}),
                         [](const auto& info) {
                             std::string name;
                             // Joined with underscores, since test names allow no commas or
                             // spaces: "area_aura_ally".
                             for (const auto& s : info.param) name += (name.empty() ? "" : "_") + s;
                             return name;
                         });

TEST_F(Auras, TheHandlerStartsAnAuraBeforeListingItAndStopsItBeforeUnlistingIt) {
    auto* card = Put(MakeHero<Dionl>(), Teams::Team_1, "A");
    auto* ally = Put(MakeHero<Dionl>(), Teams::Team_1, "Ally");
    auto& handler = card->AursHandler();
    subs.emplace_back(
        handler.OnAdded().Subscribe([this](battle::AbstractAura*) { calls.push_back("aura listed"); }));
    subs.emplace_back(
        handler.OnRemoved().Subscribe([this](battle::AbstractAura*) { calls.push_back("aura unlisted"); }));
    // Dionl brings no aura of its own, so the handler holds only what this test adds.
    auto aura = std::make_shared<battle::FuryDamageAura>(card, 3);
    // Same card and same value as the added aura, yet it must not be found: the handler goes by
    // identity, not by content.
    const battle::FuryDamageAura stranger(card, 3);
    calls.clear();

    handler.Add(aura);
    EXPECT_TRUE(handler.IsContaints(aura.get()));
    EXPECT_FALSE(handler.IsContaints(&stranger));
    handler.Remove(aura.get());
    // Removing again must do nothing, and the expected lines hold one removal. The test's own
    // shared pointer keeps the aura alive, so the address is still valid here.
    handler.Remove(aura.get());

    const Transcript expected{"A + DamageIncrese 3", "Ally + DamageIncrese 3", "aura listed",
                              "A - DamageIncrese 3", "Ally - DamageIncrese 3", "aura unlisted"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(handler.IsContaints(aura.get()));
    EXPECT_FLOAT_EQ(ally->DamageStat().Value(), 10);
}

TEST_F(Auras, AurasCountTheirIdsApartFromTheBuffs) {
    auto* card = MakeHeroCard(MakeHero<Dionl>(), Teams::Team_1);
    // The counters run on through the whole process, so the test measures from their present
    // values. The card is made first to keep anything it creates out of the count.
    const int auras = battle::AbstractAura::InstatiateMaxId();
    const int buffs = battle::AbstractBuff::InstatiateMaxId();

    const battle::FuryDamageAura first(card, 1);
    // Built between the two auras on purpose: with one shared counter the second aura would get
    // auras + 3 instead of auras + 2.
    const battle::DamageIncreaseBuff buff(card, 1);
    const battle::FuryDamageAura second(card, 1);

    EXPECT_EQ(first.instatiateId, auras + 1);
    EXPECT_EQ(second.instatiateId, auras + 2);
    EXPECT_EQ(battle::AbstractAura::InstatiateMaxId(), auras + 2);
    EXPECT_EQ(buff.instatiateId, buffs + 1);
    // Just one buff was counted, so building an aura does not yet give any; that waits until the
    // aura is started.
    EXPECT_EQ(battle::AbstractBuff::InstatiateMaxId(), buffs + 1);
}

}  // namespace battletest
