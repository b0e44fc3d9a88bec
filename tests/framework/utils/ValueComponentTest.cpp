/*
 * Pins down a bounded value and its events, the conversion of numbers between ranges, and the
 * progress of a time range. The value tests attach handlers that append text to one list, so a
 * single comparison covers which events fired, with what argument and in what order. The time
 * tests install a manual clock as the server clock before each case and reset it afterwards, so a
 * case moves time by hand and nothing waits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "framework/services/ManualServerClock.h"
#include "framework/services/ServerClock.h"
#include "framework/utils/ConverterValue.h"
#include "framework/utils/ProgressRangeTime.h"
#include "framework/utils/ValueComponent.h"

using namespace framework;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Records every event of a value as text.
struct Transcript {
    std::vector<std::string> lines;
    // Members are destroyed in reverse order, so these go before the lines their handlers write
    // to.
    std::vector<engine::ScopedSubscription> subscriptions;
    // The handlers capture this, so a Transcript has to stay where it was built: a copy would not
    // receive the events.
    explicit Transcript(ValueComponent& v) {
        // The cast drops any fraction, so cases with whole numbers read exactly.
        auto num = [](float f) { return std::to_string(static_cast<int>(f)); };
        auto record = [this, num](const char* what) {
            // The inner parentheses make a std::string first; adding " " straight to the const
            // char* would not compile.
            return [this, num, what](float f) { lines.push_back(what + (" " + num(f))); };
        };
        subscriptions.emplace_back(v.OnChangeCurrent() += record("current"));
        subscriptions.emplace_back(v.OnChangeMin() += record("min"));
        subscriptions.emplace_back(v.OnChangeMax() += record("max"));
        subscriptions.emplace_back(v.OnIncrease() += record("increase"));
        subscriptions.emplace_back(v.OnDecrease() += record("decrease"));
        subscriptions.emplace_back(v.OnCurrentIsOver() += [this] { lines.push_back("over"); });
    }
};
// Returns the text of a thrown std::exception, or "no error" when f returns normally, so a refusal
// that fails to happen shows up as a plain text mismatch.
std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no error";
}
}  // namespace

// The change of the value is told first, then "over" if it stands at zero, then the event of the
// call itself. Increase and Decrease tell the amount asked for, not the amount applied: 0 plus 9
// with a max of 8 gives "current 8" and "increase 9". Assigning the same value again still tells
// it.
TEST(ValueComponent, EventOrderOfEveryChange) {
    struct Case {
        const char* name;
        float min, max, start;
        std::function<void(ValueComponent&)> act;
        std::vector<std::string> events;
        float after;
    } cases[] = {
        {"no bounds", 0, 0, 0, [](auto& v) { v.SetCurrent(5); }, {"current 0", "over"}, 0},
        {"increase past max", 0, 8, 0, [](auto& v) { v.Increase(9); }, {"current 8", "increase 9"}, 8},
        {"decrease past zero", 0, 10, 3, [](auto& v) { v.Decrease(5); }, {"current 0", "over", "decrease 5"}, 0},
        {"decrease to zero", 0, 10, 3, [](auto& v) { v.Decrease(3); }, {"current 0", "over", "decrease 3"}, 0},
        {"decrease stops at min", 2, 10, 3, [](auto& v) { v.Decrease(5); }, {"current 2", "decrease 5"}, 2},
        {"same value twice", 0, 10, 4, [](auto& v) { v.SetCurrent(4), v.SetCurrent(4); }, {"current 4", "current 4"}, 4},
        {"zero twice", 0, 10, 4, [](auto& v) { v.SetCurrent(0), v.SetCurrent(0); }, {"current 0", "over", "current 0", "over"}, 0},
        {"max lowers the value", 0, 10, 8, [](auto& v) { v.SetMax(5); }, {"current 5", "max 5"}, 5},
        {"max above the value", 0, 10, 3, [](auto& v) { v.SetMax(5); }, {"max 5"}, 3},
        {"min lifts the value", 0, 10, 1, [](auto& v) { v.SetMin(4); }, {"current 4", "min 4"}, 4},
    };
    for (auto& c : cases) {
        ValueComponent v(c.min, c.max);
        v.SetCurrent(c.start);
        // Attached after the starting value is set, so that assignment leaves no lines in the
        // expected events.
        Transcript t(v);
        c.act(v);
        EXPECT_EQ(t.lines, c.events) << c.name;
        EXPECT_EQ(v.Current(), c.after) << c.name;
    }
}

TEST(ValueComponent, HandlerAssigningInsideTheChangeRunsANestedAssignmentFirst) {
    ValueComponent v(0, 10);
    std::vector<std::string> lines;
    // The handlers live as long as the value.
    (void)(v.OnChangeCurrent() += [&](float f) {
        lines.push_back("current " + std::to_string(static_cast<int>(f)));
        // The nested call brings f as 0, so this condition also ends the recursion.
        if (f == 5) v.SetCurrent(0);
    });
    (void)(v.OnCurrentIsOver() += [&] { lines.push_back("over"); });
    v.SetCurrent(5);
    // The inner assignment finishes first with "current 0" and "over". The outer one then finds
    // the value at zero, not at its own 5, and tells "over" again.
    EXPECT_THAT(lines, ElementsAre("current 5", "current 0", "over", "over"));
}

TEST(ValueComponent, InconsistentBoundsAreRefusedWhereTheyAreSet) {
    ValueComponent v(0, 10);
    v.SetCurrent(6);
    Transcript t(v);
    // -1 is below zero and also below the Min of 0; the message shows that the zero rule is tested
    // first.
    EXPECT_EQ(Message([&] { v.SetMax(-1); }), "Max value can not be smaller than zero");
    EXPECT_EQ(Message([&] { v.SetMin(11); }), "Min value can not be bigger than Max");
    // Raising Min to 3 makes 2 a max that passes the zero rule and fails only against Min.
    v.SetMin(3);
    EXPECT_EQ(Message([&] { v.SetMax(2); }), "Max value can not be smaller than Min");
    EXPECT_EQ(v.Max(), 10);
    EXPECT_EQ(v.Min(), 3);
    EXPECT_EQ(v.Current(), 6);
    // The refused calls told nothing, and 6 already lies above the new Min, so no "current" line
    // appears either.
    EXPECT_THAT(t.lines, ElementsAre("min 3"));
    EXPECT_EQ(Message([] { ValueComponent(5); }), "Min value can not be bigger than Max");
    EXPECT_EQ(Message([] { ValueComponent(5, 2); }), "Min value can not be bigger than Max");
    EXPECT_EQ(Message([] { ValueComponent(0, -2); }), "Max value can not be smaller than zero");
}

TEST(ValueComponent, ReadOnlyViewListensAndStopsListening) {
    ValueComponent v(0, 5);
    IReadOnlyValueComponent& view = v;
    int heard = 0;
    auto token = view.OnChangeCurrent().Subscribe([&](float) { ++heard; });
    v.Increase(1);
    view.OnChangeCurrent().Unsubscribe(token);
    v.Increase(1);
    // The second Increase came after Unsubscribe: the value reaches 2, but one change was heard.
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(view.Current(), 2);
    EXPECT_EQ(view.Max(), 5);
}

TEST(ConverterValue, LinearAndUnclampedAndAnEmptyRangeIsComplete) {
    EXPECT_FLOAT_EQ(ConverterValue::ConvertValFromRange2Range(4.f, 0.f, 8.f, 30.f, 70.f), 50);
    // 16 is twice the source range, so the result is 30 + 2 * 40 = 110, beyond the target's 70.
    EXPECT_FLOAT_EQ(ConverterValue::ConvertValFromRange2Range(16.f, 0.f, 8.f, 30.f, 70.f), 110);
    EXPECT_DOUBLE_EQ(ConverterValue::ConvertValFromRange2Range(4.0, 0.0, 8.0, 30.0, 70.0), 50);
    EXPECT_FLOAT_EQ(ConverterValue::Normalize01(15, 10, 20), 0.5f);
    EXPECT_FLOAT_EQ(ConverterValue::Normalize01(30, 10, 20), 2);
    EXPECT_FLOAT_EQ(ConverterValue::UnNormalize(0.25f, 10, 20), 12.5f);
    // A range of zero width would divide by zero; it counts as complete and gives 1.
    EXPECT_FLOAT_EQ(ConverterValue::Normalize01(3, 3, 3), 1);
    EXPECT_FLOAT_EQ(ConverterValue::ConvertValFromRange2Range(3.f, 3.f, 3.f, 0.f, 100.f), 100);
    EXPECT_TRUE(std::isfinite(ConverterValue::ConvertValFromRange2Range(1.0, 2.0, 2.0, 0.0, 1.0)));
}

class ProgressRangeTimeTest : public ::testing::Test {
protected:
    std::shared_ptr<ManualServerClock> clock = std::make_shared<ManualServerClock>(DateTime(2024, 3, 1, 12, 0, 0));
    // Initialised from clock, so it must stay declared after it.
    ProgressRangeTime range{clock->Now(), clock->Now().AddSeconds(600)};
    void SetUp() override { ServerClock::Set(clock); }
    void TearDown() override { ServerClock::Reset(); }
};

TEST_F(ProgressRangeTimeTest, ReadsTheServerClockAtEachCall) {
    clock->Advance(TimeSpan::FromSeconds(300));
    EXPECT_DOUBLE_EQ(range.ProgressNormalized(), 0.5);
    EXPECT_FALSE(range.IsTimeUp());
    clock->Set(range.to.AddSeconds(-90));
    EXPECT_EQ(range.StrTimeLeft(), "1m 30s");
    // 400 ms are still left here, yet the time counts as up and the text is empty.
    clock->Set(range.to.AddMilliseconds(-400));
    EXPECT_TRUE(range.IsTimeUp());
    EXPECT_EQ(range.StrTimeLeft(), "");
    clock->Set(range.to.AddSeconds(60));
    EXPECT_TRUE(range.IsTimeUp());
    // 660 of 600 seconds have passed, about 1.1: the progress is not clamped at either end.
    EXPECT_GT(range.ProgressNormalized(), 1);
    clock->Set(range.from.AddSeconds(-60));
    EXPECT_LT(range.ProgressNormalized(), 0);
}

TEST_F(ProgressRangeTimeTest, EmptyPeriodIsComplete) {
    ProgressRangeTime empty{clock->Now(), clock->Now()};
    EXPECT_DOUBLE_EQ(empty.ProgressNormalized(), 1);
    EXPECT_TRUE(empty.IsTimeUp());
}
