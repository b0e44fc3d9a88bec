/*
 * Checks how an enum choice is stored as a type name plus a number, and the containers built on
 * that pair. A SerializedEnum resolves its name when asked, MultyEnums adds the list of allowed
 * types, and the list and map containers hold many such choices with values. The hook run before
 * storing refreshes type names and completes maps, while DesignerData walks nested records to
 * report problems or to run those hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "../TestEnums.h"
#include "framework/containers/DesignerData.h"
#include "framework/containers/InspectorMapMultyEnums.h"
#include "framework/containers/InspectorMap.h"
#include "framework/containers/ListMultyEnums.h"

using namespace framework;
using fwtest::Chests;
using fwtest::GameResources;
using fwtest::SeasonPoints;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Fills the stored form directly, with no lookup of the type name, so tests can build references
// that do not resolve.
SerializedEnum Stored(const std::string& type, int value) {
    SerializedEnum s;
    s.serializedType.strType = type;
    s.enumValue = value;
    return s;
}
// The order matters: stored type names follow it.
const EnumTypes kRewardTypes = EnumTypesOf<GameResources, Chests>();
}  // namespace

TEST(SerializedEnum, GenerateAndResolveRoundTrip) {
    auto s = SerializedEnum::Generate(GameResources::Coins);
    EXPECT_EQ(s.serializedType.strType, "GameResources");
    EXPECT_EQ(s.enumValue, 1);
    EXPECT_EQ(s.GetEnum(), GameResources::Coins);
    // Resolving looks up the type by name and carries the number 7 over as it is.
    EXPECT_EQ(Stored("GameResources", 7).GetEnum(), (EnumValue{&engine::EnumInfo<GameResources>(), 7}));
}

TEST(SerializedEnum, UnknownTypeNameIsAnArgumentError) {
    try {
        (void)Stored("Gone.Type", 1).GetEnum();
        // Reached only if GetEnum did not throw; the text below also pins that the message repeats
        // the stored name.
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Undefined type: Gone.Type");
    }
}

TEST(SerializedEnum, CompareToIsNotAnOrderButOrderLessIs) {
    const auto coins = Stored("GameResources", 1), gems = Stored("GameResources", 2), golden = Stored("Chests", 1);
    EXPECT_EQ(coins.CompareTo(gems), -1);
    EXPECT_EQ(gems.CompareTo(coins), 1);
    EXPECT_EQ(coins.CompareTo(coins), 0);
    EXPECT_EQ(coins.CompareTo(golden), -1);
    // Across types the answer is -1 in both directions, so each side claims to come first. Sorting
    // needs a consistent order, hence OrderLess below.
    EXPECT_EQ(golden.CompareTo(coins), -1);
    EXPECT_EQ(coins.CompareTo(nullptr), -1);
    EXPECT_EQ(coins.CompareTo(EnumValue::Of(GameResources::Gems)), -1);
    // A typed value of another enum is an error here, unlike a SerializedEnum of another type,
    // which gives -1.
    EXPECT_THROW((void)coins.CompareTo(EnumValue::Of(Chests::Golden)), std::invalid_argument);

    std::vector<SerializedEnum> list{gems, golden, coins};
    std::sort(list.begin(), list.end(), SerializedEnum::OrderLess);
    // Golden sorts ahead of Coins though both store 1, since the type name Chests comes before
    // GameResources; within GameResources the numbers 1 and 2 decide.
    EXPECT_THAT(list, ElementsAre(golden, coins, gems));
}

TEST(MultyEnums, BeforeStoreWritesAllowedTypeNamesAndLeavesTheChoice) {
    MultyEnums m(kRewardTypes);
    // SeasonPoints is not among the allowed types. The hook must still keep this choice, so that a
    // disallowed value can be reported instead of silently lost.
    m.SetCurrent(SeasonPoints::Points);
    m.OnBeforeSerialize();
    ASSERT_EQ(m.SerializedTypes().size(), 2u);
    EXPECT_EQ(m.SerializedTypes()[0].strType, "GameResources");
    EXPECT_EQ(m.SerializedTypes()[1].strType, "Chests");
    EXPECT_EQ(m.Current(), SeasonPoints::Points);

    MultyEnums noTypes;
    // Without allowed types there are no names to write, and the hook throws.
    EXPECT_THROW(noTypes.OnBeforeSerialize(), std::logic_error);
}

TEST(ListMultyEnums, CloneOwnsItsEntriesAndWritesNamesAfresh) {
    ListMultyEnums<int> empty(kRewardTypes);
    EXPECT_EQ(empty.Clone().Count(), 0);
    EXPECT_EQ(empty.Clone().TypesEnums(), kRewardTypes);

    ListMultyEnums<int> list(kRewardTypes);
    list.Add(EnumElementPair<int>(kRewardTypes, GameResources::Coins, 100));
    list.Add(EnumElementPair<int>(kRewardTypes, Chests::Ruby, 1));
    auto clone = list.Clone();
    // Adding to the clone leaves the source at two entries, so the two lists do not share storage.
    clone.Add(EnumElementPair<int>(kRewardTypes, Chests::Silver, 2));
    EXPECT_EQ(list.Count(), 2);
    ASSERT_EQ(clone.Count(), 3);
    EXPECT_EQ(clone[0].Current(), GameResources::Coins);
    EXPECT_EQ(clone[1].Current(), Chests::Ruby);
    EXPECT_EQ(clone[1].value, 1);

    // Plain auto copies the entry, so the change to 5 must not reach the list.
    auto copy = list[0];
    copy.value = 5;
    EXPECT_EQ(list[0].value, 100);
    // With two entries the valid indexes are 0 and 1.
    EXPECT_THROW(list.Item(2), std::out_of_range);
}

TEST(ListMultyEnums, WalkEndsAfterTheOldLastEntryWhenAddedToAndUntypedWalkYieldsValues) {
    ListMultyEnums<int> list(kRewardTypes);
    list.Add(EnumElementPair<int>(kRewardTypes, GameResources::Coins, 1));
    list.Add(EnumElementPair<int>(kRewardTypes, GameResources::Gems, 2));
    int walked = 0;
    for (const auto& pair : list) {
        (void)pair;
        // Adds a third entry during the first step. The end of the walk was set with two entries,
        // so walked stops at 2, while GetEnums afterwards yields all three.
        if (walked++ == 0) list.Add(EnumElementPair<int>(kRewardTypes, Chests::Ruby, 3));
    }
    EXPECT_EQ(walked, 2);
    EXPECT_THAT(list.GetEnums().ToVector(),
                ElementsAre(EnumValue::Of(GameResources::Coins), EnumValue::Of(GameResources::Gems),
                            EnumValue::Of(Chests::Ruby)));
}

TEST(ListMultyEnums, BeforeStoreGivesEveryEntryTheListTypes) {
    ListMultyEnums<int> list(kRewardTypes);
    // The entry arrives with the wrong allowed types but a choice the list does accept. Normalize
    // swaps the types for the list's own and must leave the choice and the value 4 alone.
    EnumElementPair<int> stray(EnumTypesOf<SeasonPoints>());
    stray.SetSerializedEnum(SerializedEnum::Generate(Chests::Golden));
    stray.value = 4;
    list.Add(stray);
    DesignerData::Normalize(list);
    EXPECT_EQ(list[0].Enums().TypesEnums(), kRewardTypes);
    ASSERT_EQ(list[0].Enums().SerializedTypes().size(), 2u);
    EXPECT_EQ(list[0].Current(), Chests::Golden);
    EXPECT_EQ(list[0].value, 4);
}

TEST(InspectorMapMultyEnums, CompletionAddsEveryValueOfEveryAllowedTypeOnce) {
    InspectorMapMultyEnums<float> map(EnumTypesOf<Chests, SeasonPoints>());
    map.OnBeforeSerialize();
    std::vector<std::string> names;
    for (const auto& k : map.Keys()) names.push_back(k.Name());
    // Completion goes type by type in the order given: five values of Chests, then the one of
    // SeasonPoints. The second run of the hook adds nothing.
    EXPECT_THAT(names, ElementsAre("Silver", "Golden", "Ruby", "Emerald", "Sapphire", "Points"));
    map.OnBeforeSerialize();
    EXPECT_EQ(map.Count(), 6);

    // Narrowing the types does not remove entries. Points stays and keeps its default value of 0,
    // so the count remains 6.
    map.SetEnumTypes(EnumTypesOf<Chests>());
    map.OnBeforeSerialize();
    EXPECT_EQ(map.Count(), 6);
    EXPECT_EQ(map.Item(EnumValue::Of(SeasonPoints::Points)), 0.f);
    EXPECT_FALSE(map.ContainsKey(EnumValue::Of(GameResources::Coins)));
    EXPECT_TRUE(map.ContainsKey(EnumValue::Of(Chests::Golden)));
}

TEST(InspectorMapMultyEnums, RepeatedKeyYieldsFirstValueAndUnknownTypeFailsLookups) {
    InspectorMapMultyEnums<float> map(EnumTypesOf<Chests>());
    map.AddEntry(SerializedEnum::Generate(Chests::Ruby), 1.f);
    map.AddEntry(SerializedEnum::Generate(Chests::Ruby), 2.f);
    std::vector<float> values;
    for (auto& [k, v] : map.Pairs()) values.push_back(v);
    EXPECT_THAT(values, ElementsAre(1.f, 1.f));

    map.AddEntry(Stored("Gone.Type", 0), 3.f);
    // Silver is not stored, so the search runs past both Ruby entries and reaches the name that
    // cannot be resolved. One bad entry thus breaks the lookup of a different key.
    EXPECT_THROW(map.Item(EnumValue::Of(Chests::Silver)), std::invalid_argument);
    std::vector<std::string> problems;
    map.ContentProblems("m", problems);
    // The unresolved name is the sole report, even though Ruby is repeated and other chests are
    // missing.
    EXPECT_THAT(problems, ElementsAre("m: Undefined type: Gone.Type"));
}

namespace {
// ENGINE_FIELDS exposes the member to the DesignerData walk, which also uses the field's name in
// problem paths.
struct RewardRecord {
    ListMultyEnums<int> rewards{kRewardTypes};
    ENGINE_FIELDS(rewards)
};
// Nests a map beside a vector of records, so a walk has to pass through each kind of container and
// build an indexed path.
struct ChestColors {
    InspectorMap<Chests, int> colors;
    std::vector<RewardRecord> records;
    ENGINE_FIELDS(colors, records)
};
}  // namespace

TEST(DesignerData, CheckWalksRecordsListsAndMapsAndNormalizeClearsWhatItFinds) {
    ChestColors data;
    data.colors.AddEntry(Chests::Silver, 1);
    RewardRecord record;
    // Built without allowed types and with a name that cannot be resolved, so it is reported for
    // its name and not for a disallowed type.
    EnumElementPair<int> bad;
    bad.SetSerializedEnum(Stored("Gone.Type", 1));
    record.rewards.Add(bad);
    EnumElementPair<int> seasonal;
    seasonal.SetSerializedEnum(SerializedEnum::Generate(SeasonPoints::Points));
    record.rewards.Add(seasonal);
    data.records.push_back(record);

    auto problems = DesignerData::Check(data, "ChestColors");
    // Silver is present, so four of the five chests are missing. The list's own complaint about
    // entry 1 comes before the deeper one about entry 0, because the list is checked before its
    // elements are entered.
    EXPECT_THAT(problems, ElementsAre("ChestColors.colors: missing key Chests.Golden", "ChestColors.colors: missing key Chests.Ruby",
                                      "ChestColors.colors: missing key Chests.Emerald",
                                      "ChestColors.colors: missing key Chests.Sapphire",
                                      "ChestColors.records[0].rewards[1]: SeasonPoints is not an allowed type here",
                                      "ChestColors.records[0].rewards._array[0]._multyEnums: Undefined type: Gone.Type"));

    // The bad records are removed by hand; what Normalize repairs here is the map with its four
    // missing colors.
    data.records.clear();
    DesignerData::Normalize(data);
    EXPECT_THAT(DesignerData::Check(data), IsEmpty());
}
