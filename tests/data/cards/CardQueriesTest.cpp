// The card queries: filters and stable orderings over cards in play, saved card records, card models and
// catalogue definitions; each result reads its source when walked.
#include <gtest/gtest.h>

#include "data/cards/CardsDataEnurableHandler.h"
#include "data/cards/CardsEnurableHandler.h"
#include "data/spells/BurningBlastSpellData.h"
#include "data/spells/CuirassShieldSpellData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "tests/data/CatalogueDocs.h"
#include "tests/data/DataSetsFixture.h"

namespace datatest {
namespace {

using namespace data;
using H = CardsEnurableHandler;

// A stand-in for a hero card in play.
class Card : public ICardWithSpells,
             public IContaintsHPComponent,
             public IContaintsManaComponent,
             public IContaintsDamageStat {
public:
    class Damage : public IReadOnlyStat {
    public:
        // Set directly by the tests, so a card's damage can be any number, negative ones included.
        float value = 0;
        float Value() override { return value; }
    };

    // The position defaults to the origin, for the tests where only team or stats matter.
    Card(std::string name_, Teams team_, engine::Vector3 position_ = {})
        : name(std::move(name_)), team(team_), position(position_) {
        // Both components are built with 0, so the maximum is raised to leave room for the current
        // values the tests set, the highest being 50.
        hp.SetMax(100);
        mana.SetMax(100);
    }
    Teams CurrentTeam() const override { return team; }
    engine::Vector3 Position() const override { return position; }
    bool IsSilenced() const override { return silenced; }
    int ElixirCost() const override { return elixirCost; }
    std::vector<const ISpellData*> GetSpellsData() const override { return spells; }
    framework::ValueComponent& HP() override { return hp; }
    const framework::ValueComponent& HP() const override { return hp; }
    framework::ValueComponent& Mana() override { return mana; }
    const framework::ValueComponent& Mana() const override { return mana; }
    IReadOnlyStat& DamageStat() override { return damage; }

    std::string name;
    Teams team;
    engine::Vector3 position;
    bool silenced = false;
    int elixirCost = 1;
    // The card does not own these; the spell data must live for as long as the card is queried.
    std::vector<const ISpellData*> spells;
    framework::ValueComponent hp{0}, mana{0};
    Damage damage;
};

// Walks the sequence once per call, so calling it twice on one sequence shows whether the second
// walk sees later changes.
std::vector<std::string> Names(const framework::Sequence<Card*>& cards) {
    std::vector<std::string> out;
    for (Card* c : cards) out.push_back(c->name);
    return out;
}

// A sequence over the list as it is when walked.
template <class T>
framework::Sequence<T> Over(const std::vector<T>& list) {
    // Only the address of the vector is kept, so the vector must outlive every walk. A temporary
    // will do only if the walk ends within the same full expression. Appending to the vector
    // between walks is fine, since no iterator is stored.
    const std::vector<T>* source = &list;
    return framework::Sequence<T>([source] {
        // The outer lambda starts a walk and makes a fresh cursor at 0, which is what lets one
        // sequence be walked repeatedly. The inner lambda moves that cursor and returns nullopt at
        // the end, at once for an empty list.
        return
            typename framework::Sequence<T>::Next([source, i = std::size_t{0}]() mutable -> std::optional<T> {
                if (i >= source->size()) return std::nullopt;
                return (*source)[i++];
            });
    });
}

TEST(CardsInPlay, RadiusKeepsCardsStrictlyInsideInThePlaneOfTheScreen) {
    Card inside("inside", Teams::Team_1, {99.9f, 0, 40}), onEdge("onEdge", Teams::Team_1, {100, 0, 0}),
        diagonal("diagonal", Teams::Team_2, {60, 80, 0}), near("near", Teams::Team_2, {-10, 5, -3});
    std::vector<Card*> cards{&inside, &onEdge, &diagonal, &near};
    // Only x and y count. "inside" is 99.9 away in the plane and stays, though its z of 40 against
    // the centre's 7 would put it about 105 away in space. "diagonal" lies at the root of 60² +
    // 80², exactly 100, and drops out like "onEdge".
    EXPECT_EQ(Names(H::FilterByRadius(Over(cards), {0, 0, 7}, 100)),
              (std::vector<std::string>{"inside", "near"}));
}

TEST(CardsInPlay, SpellTargetsAreSelectedKindByKindInTheOrderGiven) {
    Card caster("caster", Teams::Team_1), ally("ally", Teams::Team_1), foe1("foe1", Teams::Team_2),
        foe2("foe2", Teams::Team_2), stranger("stranger", Teams::Team_1);
    // The caster stands among the cards and shares a team with "ally", so the allied case proves
    // that it is left out by identity and not by team.
    const std::vector<Card*> area{&foe1, &caster, &ally, &foe2};
    struct Case {
        const char* what;
        Card* card;
        std::vector<Card*> cards;
        std::vector<SpellTargets> targets;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"enemies, then self",
         &caster,
         area,
         {SpellTargets::Enemy, SpellTargets::Self},
         {"foe1", "foe2", "caster"}},
        {"allies never include the caster", &caster, area, {SpellTargets::Allied}, {"ally"}},
        {"self and allies", &caster, area, {SpellTargets::Self, SpellTargets::Allied}, {"caster", "ally"}},
        {"self when not among the cards", &stranger, area, {SpellTargets::Self}, {}},
        {"self once per occurrence",
         &caster,
         {&caster, &foe1, &caster},
         {SpellTargets::Self},
         {"caster", "caster"}},
        {"a kind listed twice yields twice",
         &foe1,
         area,
         {SpellTargets::Enemy, SpellTargets::Enemy},
         {"caster", "ally", "caster", "ally"}},
        {"an unknown kind yields nothing", &caster, area, {static_cast<SpellTargets>(7)}, {}},
    };
    // The source is gone through once per listed kind, so results are grouped by kind: with Enemy
    // then Self, "caster" comes last although it is second in the area. Self is picked out of the
    // cards and never added, which is why "stranger" yields nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Names(H::FilterBySpellTargets(Over(c.cards), c.card, c.targets)), c.expected);
    }
}

TEST(CardsInPlay, FiltersByTeamCostSilenceAndObject) {
    Card a("a", Teams::Team_1), b("b", Teams::Team_2), c("c", Teams::Team_1), d("d", Teams::Undefined);
    a.elixirCost = 3;
    b.elixirCost = 1;
    c.elixirCost = 2;
    b.silenced = true;
    // "a" is listed twice on purpose: the filters keep repeats, while Exclude removes both
    // occurrences.
    std::vector<Card*> cards{&a, &b, &c, &d, &a};
    EXPECT_EQ(Names(H::FilterByTeam(Over(cards), Teams::Team_1)), (std::vector<std::string>{"a", "c", "a"}));
    EXPECT_EQ(Names(H::FilterByTeams(Over(cards), {Teams::Team_2, Teams::Undefined})),
              (std::vector<std::string>{"b", "d"}));
    // The cost is an upper limit that includes the number given: 1 and 2 stay, 3 goes, and "d"
    // counts with its default of 1.
    EXPECT_EQ(Names(H::FilterByElixirCost(Over(cards), 2)), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(Names(H::FilterBySilenced(Over(cards), true)), (std::vector<std::string>{"b"}));
    EXPECT_EQ(Names(H::Exclude(Over(cards), &a)), (std::vector<std::string>{"b", "c", "d"}));
}

TEST(CardsInPlay, AFilterWalkedTwiceSeesTheSourceAsItIsThen) {
    Card a("a", Teams::Team_1), b("b", Teams::Team_2);
    std::vector<Card*> cards{&a};
    auto team1 = H::FilterByTeam(Over(cards), Teams::Team_1);
    EXPECT_EQ(Names(team1), (std::vector<std::string>{"a"}));
    // Both the list and a card's team change between the two walks. The second walk finds "b" only
    // if the filter stored neither the cards nor its earlier decisions.
    cards.push_back(&b);
    b.team = Teams::Team_1;
    EXPECT_EQ(Names(team1), (std::vector<std::string>{"a", "b"}));
}

TEST(CardsInPlay, OrderingsAreStable) {
    Card a("a", Teams::Team_1), b("b", Teams::Team_1), c("c", Teams::Team_1);
    // Each stat has one tie: "a" and "c" on HP and on damage, "a" and "b" on mana. Tied cards keep
    // their source order in both directions, so highest first is not simply lowest first reversed:
    // HP gives b, a, c one way and a, c, b the other.
    a.hp.SetCurrent(5);
    b.hp.SetCurrent(9);
    c.hp.SetCurrent(5);
    a.mana.SetCurrent(2);
    b.mana.SetCurrent(2);
    c.mana.SetCurrent(1);
    a.damage.value = 3;
    b.damage.value = -1;
    c.damage.value = 3;
    const BurningBlastSpellData active;
    const CuirassShieldSpellData passive;
    // The active counts are 1, 2 and 0 and the passive counts 1, 0 and 1, so the passive ordering
    // has a tie between "a" and "c" to keep stable.
    a.spells = {&active, &passive};
    b.spells = {&active, &active};
    c.spells = {&passive};
    std::vector<Card*> cards{&a, &b, &c};
    struct Case {
        const char* what;
        framework::Sequence<Card*> result;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"HP highest first", H::SortFromMaxToMinCurrentHP(Over(cards)), {"b", "a", "c"}},
        {"HP lowest first", H::SortFromMinToMaxCurrentHP(Over(cards)), {"a", "c", "b"}},
        {"mana lowest first", H::SortFromMinToMaxCurrentMana(Over(cards)), {"c", "a", "b"}},
        {"mana highest first", H::SortFromMaxToMinCurrentMana(Over(cards)), {"a", "b", "c"}},
        {"damage highest first", H::SortFromMaxToMinDamageStat(Over(cards)), {"a", "c", "b"}},
        {"active spells fewest first",
         H::SortFromMinToMaxSpellAction(Over(cards), SpellActions::ActiveToTarget),
         {"c", "a", "b"}},
        {"passive spells most first",
         H::SortFromMaxToMinSpellAction(Over(cards), SpellActions::Passive),
         {"a", "c", "b"}},
    };
    // The sequences are walked here and not where the table was built. Inside this loop c is a
    // case and hides the card of that name.
    for (const Case& c : cases) EXPECT_EQ(Names(c.result), c.expected) << c.what;

    // The keys are read when the first element is asked for, on every walk.
    auto byHP = H::SortFromMaxToMinCurrentHP(Over(cards));
    // The change falls between asking for the ordering and walking it. With 50 the card "c" moves
    // to the front; keys taken early would still give b, a, c.
    c.hp.SetCurrent(50);
    EXPECT_EQ(Names(byHP), (std::vector<std::string>{"c", "b", "a"}));
}

TEST(CardsInPlay, NoObjectAndAGoneObjectCountAsNull) {
    // Declared first, so the world exists before the objects are created and is destroyed after
    // the references to them.
    engine::World world{std::make_unique<engine::ManualClock>(0.25)};
    Card a("a", Teams::Team_1);
    // The cast gives the null a card pointer type; a bare nullptr has a type of its own.
    EXPECT_TRUE(H::IsNull(static_cast<Card*>(nullptr)));
    EXPECT_FALSE(H::IsNull(&a));
    auto* go = engine::GameObject::Create("card");
    engine::Ref<engine::GameObject> live(go), gone(engine::GameObject::Create("killed"));
    engine::Destroy(gone.Get());
    // A frame is run between the destroy request and the checks, so that the object is gone by the
    // time they look at it.
    world.RunFrame();
    EXPECT_FALSE(H::IsNull(live));
    EXPECT_TRUE(H::IsNull(gone));
    std::vector<engine::Ref<engine::GameObject>> refs{live, gone, live};
    // The flag chooses which side is kept: false keeps the two entries for the live object, true
    // the single gone one.
    EXPECT_EQ(H::FilterByNull(Over(refs), false).Count(), 2);
    EXPECT_EQ(H::FilterByNull(Over(refs), true).Count(), 1);
}

// Saved card records as the progress keeps them.
struct HeroRecord {
    int id;
    Cards type;
    int tier;
};
// Differs from the hero record only in the enum of its type, which is what tells the ordering
// which catalogue holds the card's rarity.
struct SpellRecord {
    int id;
    SpellsCards type;
    int tier;
};
// Has no card type, which is enough for FindMaxTier because that query needs the tier alone.
struct Model {
    int id;
    int tier;
    int Tier() const { return tier; }
};

template <class T>
std::vector<int> Ids(const framework::Sequence<T>& records) {
    std::vector<int> out;
    for (const T& r : records) out.push_back(r.id);
    return out;
}

class SavedCards : public DataSetsFixture {
protected:
    void SetUp() override {
        // Must come first, since Write needs the directory that the base sets up.
        DataSetsFixture::SetUp();
        auto heroes = HeroesDoc();
        // Only two heroes, and one spell card below, have their rarity changed, so the expected
        // orders can show rarity outranking card value.
        heroes["grodah"]["_rarity"] = "Epic";
        heroes["vatuoka"]["_rarity"] = "Legendary";
        Write("HeroesCardsConfig", heroes);
        auto spells = SpellCardsDoc();
        spells["_fireBall"]["_rarity"] = "Rare";
        Write("SpellCardsConfig", spells);
    }
};

TEST_F(SavedCards, CollectionOrderIsTierThenRarityHighestFirstThenCardValue) {
    const std::vector<HeroRecord> heroes{{1, Cards::Dionl, 2},   {2, Cards::Aldero, 3},
                                         {3, Cards::Grodah, 2},  {4, Cards::Aldero, 2},
                                         {5, Cards::Vatuoka, 1}, {6, Cards::Aldero, 2}};
    // Tier decides first: id 2 leads with tier 3 and Legendary Vatuoka comes last with tier 1.
    // Within tier 2 the Epic Grodah precedes the Alderos, and Aldero precedes Dionl by card value.
    // Ids 4 and 6 agree on all three keys and keep their source order.
    EXPECT_EQ(Ids(H::Gropping(Over(heroes))), (std::vector<int>{2, 3, 4, 6, 1, 5}));
    const std::vector<SpellRecord> spells{{1, SpellsCards::ElixirBottle, 1},
                                          {2, SpellsCards::FireBall, 1},
                                          {3, SpellsCards::BattleCry, 2},
                                          {4, SpellsCards::FogOfWar, 1}};
    // ElixirBottle precedes FogOfWar because the last key is the enum value, not the catalogue's
    // fixed order, where FogOfWar comes first.
    EXPECT_EQ(Ids(H::Gropping(Over(spells))), (std::vector<int>{3, 2, 1, 4}));

    std::vector<const HeroRecord*> pointers{&heroes[0], &heroes[1]};
    auto byPointer = H::Gropping(Over(pointers)).ToVector();
    // The result holds the original pointers, so callers can go on to the stored records
    // themselves.
    EXPECT_EQ(byPointer, (std::vector<const HeroRecord*>{&heroes[1], &heroes[0]}))
        << "records by pointer too";

    const std::vector<HeroRecord> unknown{{1, static_cast<Cards>(40), 1}};
    // The rarity comes from the catalogue, so a card it lacks cannot be ordered. A single record
    // is enough to throw, even with nothing to compare it to.
    EXPECT_THROW((void)H::Gropping(Over(unknown)).ToVector(), std::invalid_argument);
}

TEST(SavedCardsFilters, ByTierByTypeAndTheHighestTier) {
    const std::vector<HeroRecord> records{
        {1, Cards::Dionl, 2}, {2, Cards::Aldero, 4}, {3, Cards::Dionl, 4}, {4, Cards::Dionl, 1}};
    EXPECT_EQ(Ids(H::FilterByTier(Over(records), 4)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(H::FilterByType(Over(records), Cards::Dionl)), (std::vector<int>{1, 3, 4}));
    // Ids 2 and 3 both have tier 4, so an equal tier has to replace the one found earlier.
    EXPECT_EQ(H::FindMaxTier(Over(records)).id, 3) << "of several highest, the last";
    const std::vector<Model> models{{1, 2}, {2, 4}, {3, 4}};
    EXPECT_EQ(H::FindMaxTier(Over(models)).id, 3);
    // FindMaxTier walks its source at once, unlike the filters, so an empty source fails in the
    // call itself; there is no default record to return.
    try {
        (void)H::FindMaxTier(Over(std::vector<Model>{}));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Sequence contains no elements");
    }
}

TEST_F(SavedCards, CatalogueFiltersByRarityLevelAndExclusion) {
    auto heroes = HeroesDoc();
    heroes["daheim"]["_minPlayerLevelToDrop"] = 2;
    heroes["tiada"]["_minPlayerLevelToDrop"] = 3;
    heroes["aldero"]["_minPlayerLevelToDrop"] = 4;
    heroes["grodah"]["_rarity"] = "Epic";
    // Replaces the document written in SetUp. The catalogue has not been read yet in this test, so
    // no Unload is needed.
    Write("HeroesCardsConfig", heroes);
    const auto& config = HeroesCardsConfig::Instance();
    // Generic because the sequences below hold two pointer types, base definitions and hero
    // definitions.
    auto captions = [](const auto& seq) {
        std::vector<std::string> out;
        for (const auto* d : seq) out.push_back(d->Caption());
        return out;
    };
    // Here the level is an upper limit, unlike GetCardsByPlayerLevel, which wants an exact match:
    // of fifteen cards only Aldero, at level 4, is dropped.
    auto atThree = CardsDataEnurableHandler::FilterByMinPlayerLevelToDrop(config.AllCards(), 3);
    EXPECT_EQ(atThree.Count(), 14) << "levels 1 to 3 stay, level 4 goes";
    EXPECT_EQ(captions(atThree)[0], "Daheim");
    EXPECT_EQ(captions(CardsDataEnurableHandler::FilterBy(config.AllCards(), Rarity::Epic)),
              (std::vector<std::string>{"Grodah"}));

    auto typed = config.AllCardsTyped();
    EXPECT_EQ(CardsDataEnurableHandler::Exclude(typed, Cards::Tiada).Count(), 14);
    // With the first two of the fixed order excluded, the third, Aldero, moves to the front. The
    // vector names the interface type because the two members have different classes.
    EXPECT_EQ(captions(CardsDataEnurableHandler::Exclude(
                  typed, std::vector<const IHeroCardData*>{&config.daheim, &config.tiada}))[0],
              "Aldero");
    EXPECT_EQ(captions(CardsDataEnurableHandler::Exclude(
                  typed, static_cast<const IHeroCardData*>(&config.daheim)))[0],
              "Tiada");
}

}  // namespace
}  // namespace datatest
