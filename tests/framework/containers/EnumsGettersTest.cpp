/*
 * Checks getters that turn a stored list or a map of chances into a sequence of enum values, and
 * the holder that owns one getter by kind. A sequence is worked out while it is walked, so draws
 * happen in ToVector, begin or ++ rather than being stored for later. ScriptedRandom hands out
 * queued numbers in order, so a test must queue them before the walk, and each expected list
 * follows from the getter's order of draws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../ScriptedRandom.h"
#include "../TestEnums.h"
#include "framework/containers/ByChanceEnumsGetter.h"
#include "framework/containers/DefineEnumsGetter.h"
#include "framework/containers/DesignerData.h"
#include "framework/containers/EnumsGetterSerialize.h"
#include "framework/containers/RandomEnumsGetter.h"
#include "framework/containers/RandomUniqueEnumsGetter.h"
#include "framework/utils/CustomExtensions.h"

using namespace framework;
using fwtest::Cards;
using fwtest::ScriptedRandom;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
const EnumTypes kCards = EnumTypesOf<Cards>();
template <class G>
void AddCards(G& getter, std::initializer_list<Cards> cards) {
    for (Cards c : cards) {
        MultyEnums m(kCards);
        m.SetCurrent(c);
        getter.Entries().push_back(m);
    }
}
// Builds a two-entry chance map. The order of entries matters to the float scripts: with chances
// 50 and 50, a draw of 10 lands on Dionl, the entry added last.
ByChanceEnumsGetter Chances(float aldero, float dionl, int count, bool unique) {
    ByChanceEnumsGetter g;
    g.SetEnumTypes(kCards);
    g.Map().AddEntry(SerializedEnum::Generate(Cards::Aldero), aldero);
    g.Map().AddEntry(SerializedEnum::Generate(Cards::Dionl), dionl);
    g.SetCount(count);
    g.SetUnique(unique);
    return g;
}
std::vector<EnumValue> Values(std::initializer_list<Cards> cards) {
    std::vector<EnumValue> out;
    for (Cards c : cards) out.push_back(EnumValue::Of(c));
    return out;
}
}  // namespace

TEST(EnumsGetters, DefineYieldsItsListOnEveryWalk) {
    DefineEnumsGetter g;
    AddCards(g, {Cards::Aldero, Cards::Dionl});
    EXPECT_EQ(g.Get().ToVector(), Values({Cards::Aldero, Cards::Dionl}));
    // The second walk gives the same list, so walking does not use up the entries.
    EXPECT_EQ(g.Get().ToVector(), Values({Cards::Aldero, Cards::Dionl}));
}

TEST(EnumsGetters, RandomKindsWithTheDefaultRangeYieldNothing) {
    RandomEnumsGetter random;
    RandomUniqueEnumsGetter unique;
    // Both getters hold an entry, so the empty results come from the untouched range and not from
    // an empty list.
    AddCards(random, {Cards::Aldero});
    AddCards(unique, {Cards::Aldero});
    EXPECT_THAT(random.Get().ToVector(), IsEmpty());
    EXPECT_THAT(unique.Get().ToVector(), IsEmpty());
}

TEST(EnumsGetters, RandomDrawsTheCountThenThePicksOnEachWalk) {
    ScriptedRandom rnd;
    // First walk: count 2, then indexes 2 and 0, giving Kaira and Aldero. Second walk: count 1,
    // then index 1, giving Dionl. A count kept from the first walk would shift the rest of the
    // script.
    rnd.Ints({2, 2, 0, /* second walk */ 1, 1});
    RandomEnumsGetter g;
    g.Range() = {1, 2};
    AddCards(g, {Cards::Aldero, Cards::Dionl, Cards::Kaira});
    EXPECT_EQ(g.Get().ToVector(), Values({Cards::Kaira, Cards::Aldero}));
    EXPECT_EQ(g.Get().ToVector(), Values({Cards::Dionl}));
}

TEST(EnumsGetters, RandomUniqueSkipsEntriesTakenAndRefusesTooManyWithTheStoredText) {
    ScriptedRandom rnd;
    rnd.Ints({2, 1, 1, 0});  // the count, then entries 1, 1 (taken), 0
    RandomUniqueEnumsGetter g;
    g.Range() = {2, 2};
    AddCards(g, {Cards::Aldero, Cards::Dionl, Cards::Kaira});
    EXPECT_EQ(g.Get().ToVector(), Values({Cards::Dionl, Cards::Aldero}));

    // The count of 2 exceeds the single entry, so the walk must fail instead of searching for a
    // free entry without end.
    rnd.Ints({2});
    RandomUniqueEnumsGetter one;
    one.Range() = {2, 2};
    AddCards(one, {Cards::Aldero});
    try {
        (void)one.Get().ToVector();
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "quantity > listUnique.Count");
    }
}

TEST(EnumsGetters, ByChanceNeverDrawsAZeroChanceAndUniqueTakesDrawnValuesOut) {
    ScriptedRandom rnd;
    // The script covers both ends and the middle of [0, 100]. A draw of 0 is the critical one,
    // because Dionl's slice at the low end has no width and must not win there.
    rnd.Floats({0.f, 50.f, 100.f});
    EXPECT_EQ(Chances(100, 0, 3, false).Get().ToVector(), Values({Cards::Aldero, Cards::Aldero, Cards::Aldero}));

    rnd.Floats({10.f, 25.f});  // 10 of [0, 100] is the lower slice (Dionl); then only Aldero is left
    EXPECT_EQ(Chances(50, 50, 2, true).Get().ToVector(), Values({Cards::Dionl, Cards::Aldero}));

    rnd.Floats({30.f});
    auto zeroLeftGetter = Chances(100, 0, 2, true);
    auto zeroLeft = zeroLeftGetter.Get();
    auto it = zeroLeft.begin();
    EXPECT_EQ(*it, Cards::Aldero);
    // Aldero was taken out by the first draw, and what remains has a total chance of 0. The second
    // of the two requested values therefore cannot be drawn, and the failure appears on the
    // advance, not in Get.
    EXPECT_THROW(++it, std::out_of_range);
}

TEST(EnumsGetters, TakingOnlyTheFirstValueDrawsOnce) {
    ScriptedRandom rnd;
    // The getter is asked for three values but one float is queued, so begin may draw just the
    // first value.
    rnd.Floats({10.f});
    auto getter = Chances(50, 50, 3, false);
    auto seq = getter.Get();
    EXPECT_EQ(*seq.begin(), Cards::Dionl);
    EXPECT_EQ(rnd.source->PendingFloats(), 0u);
}

TEST(EnumsGetters, ARandomPickOfALazyDrawWalksItOnce) {
    ScriptedRandom rnd;
    // The walk uses count 3 and picks 0, 1, 2; the last 2 then selects Kaira from the three
    // values. Walking once to count and again to fetch would need a second set of draws.
    rnd.Ints({3, 0, 1, 2, /* the pick */ 2});
    RandomEnumsGetter g;
    g.Range() = {3, 3};
    AddCards(g, {Cards::Aldero, Cards::Dionl, Cards::Kaira});
    EXPECT_EQ(CustomExtensions::Random(g.Get()), Cards::Kaira);
    EXPECT_EQ(rnd.source->PendingInts(), 0u);
}

TEST(EnumsGetterSerialize, BeforeStoreMakesADefineGetterWithTheOwnerTypes) {
    EnumsGetterSerialize holder(kCards);
    EXPECT_EQ(holder.Getter(), nullptr);
    // Check reports the absent getter and leaves it absent; Normalize below is what creates one.
    EXPECT_THAT(DesignerData::Check(holder, "Mission"), ElementsAre("Mission: no getter is chosen"));
    DesignerData::Normalize(holder);
    auto* define = dynamic_cast<DefineEnumsGetter*>(holder.Getter());
    ASSERT_NE(define, nullptr);
    EXPECT_THAT(define->Entries(), IsEmpty());
    EXPECT_EQ(define->TypesEnums(), kCards);
    EXPECT_THAT(holder.GetAllEnumsGettersTypes().ToVector(),
                ElementsAre("DefineEnumsGetter", "RandomEnumsGetter", "RandomUniqueEnumsGetter", "ByChanceEnumsGetter"));
    EXPECT_TRUE(engine::KindFactory<AbstractEnumsGetter>::Has("ByChanceEnumsGetter"));

    auto copy = holder;
    // Copying the holder makes a separate getter of the same kind, so the two holders do not share
    // one object.
    EXPECT_NE(copy.Getter(), holder.Getter());
    EXPECT_NE(dynamic_cast<DefineEnumsGetter*>(copy.Getter()), nullptr);
}

TEST(EnumsGetterSerialize, ByChanceMapIsCompletedByTheWalk) {
    EnumsGetterSerialize holder(kCards);
    // The new getter has neither types nor entries. Normalize has to pass the holder's types down
    // before the map can be completed to its three cards.
    holder.SetGetter(std::make_unique<ByChanceEnumsGetter>());
    DesignerData::Normalize(holder);
    auto* byChance = dynamic_cast<ByChanceEnumsGetter*>(holder.Getter());
    ASSERT_NE(byChance, nullptr);
    EXPECT_EQ(byChance->Map().Count(), 3);
    EXPECT_THAT(DesignerData::Check(holder), IsEmpty());
}
