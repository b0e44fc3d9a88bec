/*
 * Checks two key-value containers that keep their entries as a plain list, so repeated and
 * undefined keys can be stored. InspectorMap adds a hook run before storing, which repairs the
 * list against the enum's defined values, and a check that reports the same differences without
 * repairing them. InspectorDictionary leaves repeats in place and resolves a key to its first
 * entry. Keys, Values and Pairs are views over the live list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../TestEnums.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/containers/InspectorMap.h"

using namespace framework;
using fwtest::Signed;
using fwtest::Teams;
using fwtest::Three;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Returns the raw key numbers in stored order, which lets a test see undefined keys and the exact
// effect of the hook.
template <class M>
auto StoredKeys(const M& map) {
    std::vector<int> keys;
    for (auto& p : map.Entries()) keys.push_back(static_cast<int>(p.Key()));
    return keys;
}
}  // namespace

TEST(InspectorMap, BeforeStoreKeepsFirstOfRepeatsAppendsMissingAndDropsUndefined) {
    InspectorMap<Three, std::string> map;
    map.AddEntry(Three::C, "first");
    map.AddEntry(Three::C, "second");
    map.AddEntry(static_cast<Three>(5), "stale");
    map.OnBeforeSerialize();
    // C (2) keeps its place at the front, the second C and the undefined 5 are gone, and the
    // missing A (0) and B (1) follow in value order.
    EXPECT_THAT(StoredKeys(map), ElementsAre(2, 0, 1));
    EXPECT_EQ(map.Item(Three::C), "first");
    // A key added by the hook gets a default-constructed value.
    EXPECT_EQ(map.Item(Three::A), "");

    // Running the hook on an already repaired map must change nothing, or each store would alter
    // the data.
    auto again = map;
    again.OnBeforeSerialize();
    EXPECT_THAT(StoredKeys(again), ElementsAre(2, 0, 1));
}

TEST(InspectorMap, CompletionFollowsUnsignedValueOrder) {
    InspectorMap<Signed, int> map;
    map.OnBeforeSerialize();
    // Seen as unsigned, -1 is the largest number, so it comes after 0 and 10.
    EXPECT_THAT(StoredKeys(map), ElementsAre(0, 10, -1));
}

TEST(InspectorMap, ContentProblemsNameWhatTheHookWouldChangeAndLeaveTheMapAsStored) {
    InspectorMap<Three, int> map;
    map.AddEntry(Three::C, 1);
    map.AddEntry(Three::C, 2);
    map.AddEntry(static_cast<Three>(5), 3);
    std::vector<std::string> problems;
    map.ContentProblems("ChestsConfig.colors", problems);
    // Problems are grouped as missing, repeated, then undefined. Missing keys are given by name,
    // the other two by number, so the repeated C appears as Three.2.
    EXPECT_THAT(problems, ElementsAre("ChestsConfig.colors: missing key Three.A", "ChestsConfig.colors: missing key Three.B",
                                      "ChestsConfig.colors: repeated key Three.2",
                                      "ChestsConfig.colors: undefined key Three.5"));
    EXPECT_EQ(map.Count(), 3);

    map.OnBeforeSerialize();
    problems.clear();
    map.ContentProblems("m", problems);
    EXPECT_THAT(problems, IsEmpty());
}

TEST(InspectorMap, ViewsReadTheListWhenWalkedAndFailWhenEntriesChangeDuringAWalk) {
    InspectorMap<Three, int> map;
    map.OnBeforeSerialize();
    // The view is taken before B changes, yet it yields 7, since it reads the entries at the time
    // of the walk.
    auto values = map.Values();
    map.SetItem(Three::B, 7);
    EXPECT_THAT(values.ToVector(), ElementsAre(0, 7, 0));

    auto it = map.Keys().begin();
    // AddEntry accepts a key that is already there; any added entry makes a running walk fail at
    // its next advance.
    map.AddEntry(Three::A, 1);
    EXPECT_THROW(++it, std::logic_error);
}

TEST(InspectorDictionary, RepeatedKeyCountsTwiceYieldsFirstValueAndWritesOnlyTheFirst) {
    InspectorDictionary<Teams, int> dict;
    dict.AddEntry(Teams::Team_1, 1);
    dict.AddEntry(Teams::Team_1, 2);
    EXPECT_EQ(dict.Count(), 2);
    EXPECT_THAT(dict.Keys().ToVector(), ElementsAre(Teams::Team_1, Teams::Team_1));
    std::vector<int> pairValues;
    for (auto& [k, v] : dict.Pairs()) pairValues.push_back(v);
    // Pairs looks each key up again, so the second entry also shows 1 although it stores 2.
    EXPECT_THAT(pairValues, ElementsAre(1, 1));
    dict.SetItem(Teams::Team_1, 9);
    EXPECT_EQ(dict.Entries()[0].Value(), 9);
    EXPECT_EQ(dict.Entries()[1].Value(), 2);
}

TEST(InspectorDictionary, AbsentKeyFailsOnItemAndGivesDefaultOnTryGet) {
    InspectorDictionary<Teams, int> dict;
    dict.AddEntry(Teams::Team_1, 4);
    int value = -1;
    EXPECT_FALSE(dict.TryGetValue(Teams::Team_2, value));
    // A failed TryGetValue overwrites the output, so a caller cannot use its earlier content as a
    // fallback.
    EXPECT_EQ(value, 0);
    EXPECT_THROW(dict.Item(Teams::Team_2), std::out_of_range);
    // SetItem changes existing keys only; it does not insert.
    EXPECT_THROW(dict.SetItem(Teams::Team_2, 1), std::out_of_range);
    EXPECT_TRUE(dict.TryGetValue(Teams::Team_1, value));
    EXPECT_EQ(value, 4);
}

TEST(InspectorDictionary, EmptyMapHasNothingToWalk) {
    InspectorDictionary<Teams, int> dict;
    EXPECT_EQ(dict.Count(), 0);
    EXPECT_THAT(dict.Keys().ToVector(), IsEmpty());
    EXPECT_THAT(dict.Values().ToVector(), IsEmpty());
    EXPECT_EQ(dict.Pairs().Count(), 0);
}
