/*
 * Checks the choice of objects by team, first on plain units and then on battle cards: the
 * opponent of a team, filters by team, exclusion of an object and the targets of a caster by kind.
 * Units are wrapped in a sequence, passed through a filter and walked by a helper that lists their
 * names, so the expected lists also fix the order. Target selection does its work during the walk,
 * so the kinds and the caster's team count as they are then, and a failure also shows up then.
 */
#include <string>
#include <vector>

#include "../BattleFixture.h"
#include "battle/team/TeamsHelper.h"

namespace battletest {

using battle::TeamsHelper;
using data::SpellTargets;
using framework::Sequence;

namespace {

// Anything with a team, named for the transcripts.
struct Unit : data::IContaintsTeam {
    Unit(std::string n, Teams t) : name(std::move(n)), team(t) {}
    Teams CurrentTeam() const override { return team; }
    std::string name;
    // Not const, so that a test can move a unit to another team between two walks of the same
    // sequence.
    Teams team;
};

// Some tests pass a temporary vector and walk the result in a later statement, so the sequence
// must not depend on the vector staying alive.
Sequence<Unit*> Over(const std::vector<Unit*>& units) { return Sequence<Unit*>::From(units); }

// Makes one full walk per call. Calling it again on the same sequence walks again from the start,
// which the late-reading test relies on.
std::vector<std::string> Names(const Sequence<Unit*>& units) {
    std::vector<std::string> out;
    for (Unit* u : units) out.push_back(u->name);
    return out;
}

// Gives the text of a std::invalid_argument, or an empty string if the action throws nothing. An
// exception of another type passes through and fails the test.
template <class F>
std::string ThrownText(F action) {
    try {
        action();
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return {};
}

// The kinds of an aura's targets, as the auras will list them: the same three kinds as a spell's.
enum class AuraKinds { Self = 0, Allied = 1, Enemy = 2 };

}  // namespace

TEST(TeamFilters, TheOpponentOfEachTeamAndNoneForAnythingElse) {
    EXPECT_EQ(TeamsHelper::GetOpponentTeamType(Teams::Team_1), Teams::Team_2);
    EXPECT_EQ(TeamsHelper::GetOpponentTeamType(Teams::Team_2), Teams::Team_1);
    // Besides Undefined, the casts try numbers on both sides of zero; each must be refused with
    // the same text instead of being given some default opponent.
    for (Teams other : {Teams::Undefined, static_cast<Teams>(3), static_cast<Teams>(-1)}) {
        SCOPED_TRACE(static_cast<int>(other));
        EXPECT_EQ(ThrownText([&] { (void)TeamsHelper::GetOpponentTeamType(other); }), "Undefine");
    }
}

TEST(TeamFilters, FiltersByTeamByTeamsAndExcludesTheVeryObject) {
    // twinOfA has the same name and team as a but is another object, and a itself is listed twice
    // below. This shows whether duplicates are kept and whether exclusion goes by identity.
    Unit a("a", Teams::Team_1), b("b", Teams::Team_2), c("c", Teams::Team_1), twinOfA("a", Teams::Team_1);
    const std::vector<Unit*> units{&a, &b, &c, &twinOfA, &a};
    EXPECT_EQ(Names(TeamsHelper::FilterByTeam(Over(units), Teams::Team_1)),
              (std::vector<std::string>{"a", "c", "a", "a"}));
    // Undefined is matched like a team of its own and does not stand for all teams, so none of
    // these units pass.
    EXPECT_EQ(Names(TeamsHelper::FilterByTeam(Over(units), Teams::Undefined)), std::vector<std::string>{});
    // The result follows the order of the units, not of the teams: Team_2 is named first, yet a
    // still comes before b.
    EXPECT_EQ(Names(TeamsHelper::FilterByTeams(Over(units), {Teams::Team_2, Teams::Team_1})),
              (std::vector<std::string>{"a", "b", "c", "a", "a"}));
    EXPECT_EQ(Names(TeamsHelper::FilterByTeams(Over(units), {})), std::vector<std::string>{});
    // Every occurrence of the object itself goes; an equal-looking other object stays.
    const auto withoutA = TeamsHelper::Exclude(Over(units), &a).ToVector();
    // Compared as pointers, because names could not tell a from twinOfA.
    EXPECT_EQ(withoutA, (std::vector<Unit*>{&b, &c, &twinOfA}));
}

TEST(TeamFilters, TargetsAreYieldedKindByKindInTheOrderGiven) {
    Unit caster("caster", Teams::Team_1), ally("ally", Teams::Team_1), foe1("foe1", Teams::Team_2),
        foe2("foe2", Teams::Team_2), outsider("outsider", Teams::Team_1), lonely("lonely", Teams::Team_2);
    // The foes stand at both ends with their opponents between them, so a result grouped by kind
    // differs from the plain order of the area.
    const std::vector<Unit*> area{&foe1, &caster, &ally, &foe2};
    struct Case {
        const char* what;
        Unit* self;
        std::vector<Unit*> items;
        std::vector<SpellTargets> targets;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"enemies first, then self",
         &caster,
         area,
         {SpellTargets::Enemy, SpellTargets::Self},
         {"foe1", "foe2", "caster"}},
        {"self once, never again as an ally",
         &caster,
         area,
         {SpellTargets::Self, SpellTargets::Allied},
         {"caster", "ally"}},
        {"self even when not among the items", &outsider, area, {SpellTargets::Self}, {"outsider"}},
        {"allies of a card not among the items", &outsider, area, {SpellTargets::Allied}, {"caster", "ally"}},
        {"no kinds, nothing", &caster, area, {}, {}},
        {"allied alone with no other card of the team",
         &lonely,
         {&lonely, &caster},
         {SpellTargets::Allied},
         {}},
        {"allied alone among no items", &caster, {}, {SpellTargets::Allied}, {}},
        {"a kind listed twice yields twice",
         &foe1,
         area,
         {SpellTargets::Enemy, SpellTargets::Enemy},
         {"caster", "ally", "caster", "ally"}},
        {"an unknown kind yields nothing",
         &caster,
         area,
         {static_cast<SpellTargets>(7), SpellTargets::Self},
         {"caster"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The kinds form the outer loop of the result. For the first case, Enemy yields foe1 and
        // foe2 from the whole area, and then Self yields caster, although caster stands before
        // foe2 in the area.
        EXPECT_EQ(
            Names(TeamsHelper::GetTargets(Sequence<SpellTargets>::From(c.targets), c.self, Over(c.items))),
            c.expected);
    }
}

TEST(TeamFilters, TargetsAreReadWhenWalkedAndAnEnemyOfNoTeamFailsThen) {
    Unit caster("caster", Teams::Team_1), foe("foe", Teams::Team_2);
    std::vector<SpellTargets> kinds{SpellTargets::Enemy};
    // The kinds as they are when walked.
    const Sequence<SpellTargets> targets([&kinds] {
        // Each walk makes a new generator whose index starts at 0, while the vector is held by
        // reference. A second walk therefore starts over and sees the vector's new content.
        return Sequence<SpellTargets>::Next(
            [&kinds, i = std::size_t{0}]() mutable -> std::optional<SpellTargets> {
                // An empty optional ends the sequence, and the size is checked on each step
                // against the vector as it is at that moment.
                if (i >= kinds.size()) return std::nullopt;
                return kinds[i++];
            });
    });
    // The caster is passed as a pointer, and its team is looked up only when the result is walked.
    const auto enemies = TeamsHelper::GetTargets(targets, &caster, Over({&caster, &foe}));
    EXPECT_EQ(Names(enemies), (std::vector<std::string>{"foe"}));

    // The caster changed sides and the kinds changed since: a new walk sees both.
    caster.team = Teams::Team_2;
    // Caster and foe are now both in Team_2, so Enemy looks for Team_1 and finds nobody; the
    // single name comes from Self.
    kinds = {SpellTargets::Enemy, SpellTargets::Self};
    EXPECT_EQ(Names(enemies), (std::vector<std::string>{"caster"}));

    // Undefined has no opponent. Self needs none and still yields the caster, whereas Enemy has to
    // look one up and throws.
    caster.team = Teams::Undefined;
    const auto selfOnly =
        TeamsHelper::GetTargets(Sequence<SpellTargets>::From({SpellTargets::Self}), &caster, Over({&foe}));
    EXPECT_EQ(Names(selfOnly), (std::vector<std::string>{"caster"}));
    // Walks the older sequence again. Its kinds still begin with Enemy, so the lookup throws
    // before Self is reached.
    EXPECT_EQ(ThrownText([&] { (void)Names(enemies); }), "Undefine");
}

TEST(TeamFilters, AnAurasListOfKindsSelectsTheSameWay) {
    Unit caster("caster", Teams::Team_2), ally("ally", Teams::Team_2), foe("foe", Teams::Team_1);
    // A plain vector of a different enum is accepted in place of a sequence of spell kinds. Allied
    // leaves out the caster, so it yields just ally, then Enemy yields foe, and Self adds the
    // caster last.
    const std::vector<AuraKinds> kinds{AuraKinds::Allied, AuraKinds::Enemy, AuraKinds::Self};
    EXPECT_EQ(Names(TeamsHelper::GetTargets(kinds, &caster, Over({&foe, &caster, &ally}))),
              (std::vector<std::string>{"ally", "foe", "caster"}));
}

class TeamTargetsOfCards : public BattleFixture {};

TEST_F(TeamTargetsOfCards, CardObjectsOnTheAreaAreTargetedByTheirTeams) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    battle::AbstractCard* caster = MakeHeroCard(hero, Teams::Team_1);
    battle::AbstractCard* ally = MakeHeroCard(hero, Teams::Team_1);
    battle::AbstractCard* foe = MakeHeroCard(hero, Teams::Team_2);
    const auto area = Sequence<battle::AbstractCard*>::From({foe, ally, caster});
    // The three cards are made from the same hero data, so the results are compared by pointer to
    // tell the cards apart.
    EXPECT_EQ(TeamsHelper::GetTargets(Sequence<SpellTargets>::From({SpellTargets::Enemy, SpellTargets::Self}),
                                      caster, area)
                  .ToVector(),
              (std::vector<battle::AbstractCard*>{foe, caster}));
    EXPECT_EQ(TeamsHelper::GetTargets(Sequence<SpellTargets>::From({SpellTargets::Allied}), caster, area)
                  .ToVector(),
              (std::vector<battle::AbstractCard*>{ally}));
}

}  // namespace battletest
