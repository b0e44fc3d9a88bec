// The tier sequences of the balance scene and the designer's choice of their kind.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/balance/ArrayValuesGetter.h"
#include "ai/balance/RangeValuesGetter.h"
#include "ai/balance/TwoAIBattleLevel.h"
#include "ai/balance/ValuesGetterFactory.h"

namespace {

// Every value the sequence gives, from Init until it reports no further value, and where it then stands.
std::vector<int> Walk(ai::AbstractValuesGetter& getter, int& last) {
    std::vector<int> values;
    getter.Init();
    // The guard ends the walk after 100 values, so a sequence that never reports its end fails the
    // comparison instead of hanging the test.
    for (int guard = 0; getter.IsAvailableValue() && guard < 100; ++guard) {
        values.push_back(getter.GetCurrentValue());
        getter.Next();
    }
    // Read after the sequence has run out: for 2 to 4 the loop collects 2, 3, 4 and the getter
    // must still answer 4.
    last = getter.GetCurrentValue();
    return values;
}

// The case holds a function that makes the getter, because test parameters are copied and a
// unique_ptr cannot be. Each test thus starts with a new sequence.
struct WalkCase {
    const char* name;
    std::function<std::unique_ptr<ai::AbstractValuesGetter>()> make;
    std::vector<int> values;
    int last;
};
// Found by the test framework through the argument's namespace; it prints the case by name.
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class TierSequence : public ::testing::TestWithParam<WalkCase> {};

TEST_P(TierSequence, GivesItsValuesInOrderThenStaysOnTheLast) {
    auto getter = GetParam().make();
    // A value must be available even before Walk calls Init.
    EXPECT_TRUE(getter->IsAvailableValue());
    int last = 0;
    // Walk also fills last, so this check has to come before the one that reads it.
    EXPECT_EQ(Walk(*getter, last), GetParam().values);
    EXPECT_FALSE(getter->IsAvailableValue());
    EXPECT_EQ(last, GetParam().last);
}

// Both ends are included: {2, 4} gives three values and {5, 5} gives one.
std::unique_ptr<ai::AbstractValuesGetter> Range(int min, int max) {
    auto g = std::make_unique<ai::RangeValuesGetter>();
    g->SetRange({min, max});
    return g;
}
std::unique_ptr<ai::AbstractValuesGetter> Array(std::vector<int> values) {
    auto g = std::make_unique<ai::ArrayValuesGetter>();
    g->SetArray(std::move(values));
    return g;
}

// The cases of one value cover a sequence whose first value is also its last.
INSTANTIATE_TEST_SUITE_P(Kinds, TierSequence,
                         ::testing::Values(WalkCase{"RangeTwoToFour", [] { return Range(2, 4); }, {2, 3, 4}, 4},
                                           WalkCase{"RangeOfOne", [] { return Range(5, 5); }, {5}, 5},
                                           WalkCase{"ArrayThreeSeven", [] { return Array({3, 7}); }, {3, 7}, 7},
                                           WalkCase{"ArrayOfOne", [] { return Array({9}); }, {9}, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TierSequenceFactory, MakesEachKindAndRefusesAnUnknownOne) {
    EXPECT_EQ(ai::ValuesGetterFactory::Create(ai::ValuesGetters::Range)->Type(), ai::ValuesGetters::Range);
    EXPECT_EQ(ai::ValuesGetterFactory::Create(ai::ValuesGetters::Array)->Type(), ai::ValuesGetters::Array);
    try {
        // The cast gets a value past the type system that the factory must answer with an
        // exception.
        ai::ValuesGetterFactory::Create(static_cast<ai::ValuesGetters>(7));
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        // rfind with position 0 matches only at the start, so the text after the prefix is left
        // open.
        EXPECT_EQ(std::string(e.what()).rfind("Undefined type: ", 0), 0u) << e.what();
    }
}

TEST(TierSequenceOfTheScene, IsReplacedWhenMissingOrOfAnotherKindAndKeptOtherwise) {
    ai::TwoAIBattleLevel level;
    // Nothing has been assigned to the new level, so this call has to create the getter.
    level.OnBeforeSerialize();
    ASSERT_TRUE(level.TiersGetter());
    EXPECT_EQ(level.TiersGetter()->Type(), ai::ValuesGetters::Range);  // the default kind
    // The address is remembered to show that a second call with the same kind keeps the very same
    // object, not an equal new one.
    ai::AbstractValuesGetter* kept = level.TiersGetter();
    level.OnBeforeSerialize();
    EXPECT_EQ(level.TiersGetter(), kept);
    // The kind now differs from that of the held getter, and the next serialization has to replace
    // it.
    level.SetTiersGetterType(ai::ValuesGetters::Array);
    level.OnBeforeSerialize();
    ASSERT_TRUE(level.TiersGetter());
    EXPECT_EQ(level.TiersGetter()->Type(), ai::ValuesGetters::Array);
}

}  // namespace
