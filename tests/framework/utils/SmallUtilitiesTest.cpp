/*
 * Covers small helpers: sequences that are read anew or copied, markup and colour texts, the log
 * switch, frame counters, list edits, and random draws from ranges, lists, chances and percents.
 * They are called directly and no world is run. Where chance is involved, a ScriptedRandom queues
 * the numbers first and the calls take them in that order, so a changed number of draws shifts the
 * results that follow. The log switch is static and has to be put back by the test that turns it
 * off.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "../ScriptedRandom.h"
#include "../TestEnums.h"
#include "engine/core/Log.h"
#include "framework/utils/ColorUtility.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/CustomExtensions.h"
#include "framework/utils/NumberRange.h"
#include "framework/utils/RandomizeByChancesGetter.h"
#include "framework/utils/Randomizer.h"
#include "framework/utils/RepeatersFramesToAction.h"
#include "framework/utils/Sequence.h"
#include "framework/utils/TextDecorator.h"

using namespace framework;
using fwtest::ScriptedRandom;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A sequence read whole (ToVector, Count) gives what a walk gives, at the moment it is read: a sequence
// made by Whole reads its source anew each time, one made by From keeps its copy.
TEST(Sequence, ReadWholeOrWalkedTheSameAtEachRead) {
    std::vector<int> source{1, 2, 3};
    // The lambda holds source by reference, so source has to outlive whole; this is also why the
    // change to {4, 5} shows up here and not in copied.
    const auto whole = Sequence<int>::Whole([&source] { return source; });
    const auto copied = Sequence<int>::From(source);
    const auto walked = [](const Sequence<int>& seq) {
        std::vector<int> out;
        for (int v : seq) out.push_back(v);
        return out;
    };
    EXPECT_THAT(whole.ToVector(), ElementsAre(1, 2, 3));
    source = {4, 5};
    EXPECT_THAT(whole.ToVector(), ElementsAre(4, 5));
    EXPECT_THAT(walked(whole), ElementsAre(4, 5));
    EXPECT_EQ(whole.Count(), 2);
    EXPECT_THAT(whole.Where([](int v) { return v > 4; }).ToVector(), ElementsAre(5));
    // Items points to a stored vector. A sequence made by Whole has none and gives null, so
    // callers have to check before dereferencing.
    EXPECT_EQ(whole.Items(), nullptr);
    EXPECT_THAT(copied.ToVector(), ElementsAre(1, 2, 3));
    EXPECT_THAT(walked(copied), ElementsAre(1, 2, 3));
    EXPECT_EQ(copied.Count(), 3);
    ASSERT_NE(copied.Items(), nullptr);
    EXPECT_THAT(*copied.Items(), ElementsAre(1, 2, 3));
    EXPECT_THAT(copied.Concat(whole).ToVector(), ElementsAre(1, 2, 3, 4, 5));
}

TEST(TextDecorator, TagsWriteTheRendererMarkup) {
    const auto blue = ColorUtility::ToColor("#7AE2FF");
    EXPECT_EQ(TextDecorator::TagColor("1200", blue), "<color=#7AE2FF>1200</color>");
    // Alpha is left out of the tag: half opacity gives the same six digits.
    EXPECT_EQ(TextDecorator::TagColor("1200", {blue.r, blue.g, blue.b, 0.5f}), "<color=#7AE2FF>1200</color>");
    EXPECT_EQ(TextDecorator::TagSize("x", 40), "<size=40>x</size>");
    EXPECT_EQ(TextDecorator::TagSize("x", 36.5f), "<size=36.5>x</size>");
}

TEST(ColorUtility, HexTextsStepsAndFailures) {
    const auto c = ColorUtility::ToColor("#FF2ACE");
    EXPECT_NEAR(c.r, 1, 1e-3);
    EXPECT_NEAR(c.g, 0.165, 1e-3);
    EXPECT_NEAR(c.b, 0.808, 1e-3);
    EXPECT_EQ(c.a, 1);
    // The # may be missing, and a text of eight digits carries alpha last: 0x80 is 128 / 255 =
    // 0.502.
    EXPECT_NEAR(ColorUtility::ToColor("FF2ACE80").a, 0.502, 1e-3);
    EXPECT_EQ(ColorUtility::Toward(engine::Color::Black(), engine::Color::White(), 0.25f), (engine::Color{0.25f, 0.25f, 0.25f, 1}));
    EXPECT_EQ(ColorUtility::Toward(engine::Color::Black(), engine::Color::White(), 2), engine::Color::White());
    EXPECT_THROW(ColorUtility::ToColor("#GG0000"), std::invalid_argument);
    EXPECT_THROW(ColorUtility::ToColor("123456789"), std::out_of_range);
}

TEST(CustomDebug, SwitchesSilenceMessagesAndErrorsApart) {
    engine::LogCapture log;
    CustomDebug::isActiveLogs = false;
    CustomDebug::Log("hidden");
    CustomDebug::LogError("still shown");
    CustomDebug::isActiveLogs = true;
    EXPECT_FALSE(log.Contains("hidden"));
    EXPECT_TRUE(log.ContainsError("still shown"));
}

TEST(FramesToAction, OnceReachedRunsEveryCallUntilResetAndTheRepeaterRunsEveryNth) {
    std::vector<int> once, repeated;
    int call = 0;
    FramesToAction f(3, [&] { once.push_back(call); });
    RepeatersFramesToAction r(3, [&] { repeated.push_back(call); });
    for (call = 1; call <= 7; ++call) {
        f.NextFrame();
        r.NextFrame();
        if (call == 4) f.Reset();
    }
    // f reaches its count on call 3 and stays there, so it runs on 3 and 4; after the Reset in
    // call 4 the count starts again and call 7 is the third. r starts again by itself and runs on
    // 3 and 6.
    EXPECT_THAT(once, ElementsAre(3, 4, 7));
    EXPECT_THAT(repeated, ElementsAre(3, 6));
    std::vector<int> every;
    RepeatersFramesToAction one(1, [&] { every.push_back(1); });
    one.NextFrame();
    one.NextFrame();
    EXPECT_EQ(every.size(), 2u);
}

TEST(NumberRange, DrawsIncludeBothEnds) {
    ScriptedRandom rnd;
    rnd.Ints({3, 2, 0}).Floats({0.2f});
    EXPECT_EQ((NumberRange<int>{3, 3}.Random()), 3);
    EXPECT_EQ((NumberRange<int>{0, 2}.Random()), 2);
    EXPECT_EQ(NumberRange<int>().Random(), 0);
    EXPECT_FLOAT_EQ((NumberRange<float>{0.2f, 0.2f}.Random()), 0.2f);
    // The template compiles for double but refuses it at run time.
    EXPECT_THROW(NumberRange<double>().Random(), std::invalid_argument);
}

TEST(RandomizeByChancesGetter, LargestChanceOwnsTheTopSlice) {
    // The slices lie on the draw from the smallest chance to the largest: c from 0 to 10, b up to
    // 30, a up to 100. A boundary belongs to the slice above it, so 30 gives a and 29.9 gives b.
    std::vector<ChanceElement<std::string>> list{{10, "c"}, {20, "b"}, {70, "a"}};
    RandomizeByChancesGetter<std::string> getter(list);
    struct Case {
        float r;
        const char* drawn;
    } cases[] = {{100, "a"}, {30, "a"}, {29.9f, "b"}, {10, "b"}, {9.9f, "c"}, {0, "c"}};
    for (const auto& c : cases) {
        ScriptedRandom rnd;
        rnd.Floats({c.r});
        EXPECT_EQ(getter.GetRandomByChance(), c.drawn) << c.r;
    }
    EXPECT_EQ(getter.IndexOf("a"), 2);
    EXPECT_EQ(getter.IndexOf("z"), -1);

    ScriptedRandom rnd;
    rnd.Floats({0, 50, 0});
    // A chance of 0 is passed over even on a draw of 0 while another element has a chance; alone
    // in the list it is still returned.
    RandomizeByChancesGetter<int> zeroAndFifty({{0, 1}, {50, 2}});
    EXPECT_EQ(zeroAndFifty.GetRandomByChance(), 2);
    EXPECT_EQ(zeroAndFifty.GetRandomByChance(), 2);
    EXPECT_EQ(RandomizeByChancesGetter<int>({{0, 7}}).GetRandomByChance(), 7);
    EXPECT_THROW(RandomizeByChancesGetter<int>({}).GetRandomByChance(), std::out_of_range);
}

TEST(Randomizer, DropIsAtMostThePercentAndNoneAndAllHoldAtBothEndsOfTheDraw) {
    // A drop needs a draw no higher than the percent, so 50 on 50 drops and 50.01 does not. A
    // percent of 0 needs a rule of its own, because a draw of 0 would otherwise drop.
    struct Case {
        float percent, draw;
        bool drops;
    } cases[] = {
        {0, 0, false},    {0, 100, false},    {-1, 0, false},  {100, 0, true},   {100, 100, true},
        {150, 100, true}, {50, 50, true},     {50, 50.01f, false}, {0.01f, 0, true}, {99.99f, 100, false},
    };
    for (const auto& c : cases) {
        ScriptedRandom rnd;
        rnd.Floats({c.draw});
        EXPECT_EQ(Randomizer::Drop(c.percent), c.drops) << c.percent << "% on a draw of " << c.draw;
        EXPECT_EQ(rnd.source->PendingFloats(), 0u) << "one number is drawn whatever the percent";
    }
}

TEST(CustomExtensions, RandomPicksAndTheirRefusals) {
    ScriptedRandom rnd;
    rnd.Ints({2, 4, 4, 0, 1, 3, 2});
    const std::vector<int> five{10, 20, 30, 40, 50};
    EXPECT_EQ(CustomExtensions::Random(five), 30);
    // The scripted indexes are 4, 4, 0, 1, 3, 2: the second 4 repeats 50 and is drawn again, which
    // leaves 50, 10, 20, 40, 30.
    EXPECT_THAT(CustomExtensions::RandomUnique(five, 5), ElementsAre(50, 10, 20, 40, 30));
    EXPECT_THAT(CustomExtensions::RandomUnique(five, 0), IsEmpty());
    EXPECT_THAT(CustomExtensions::Random(five, 0), IsEmpty());
    auto message = [](auto f) {
        try {
            f();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { CustomExtensions::RandomUnique(five, 6); }), "quantity > listUnique.Count");
    const std::vector<int> repeats{1, 1, 2};
    // The count of 3 is enough, but there are two distinct values, and redrawing repeats could not
    // find a third.
    EXPECT_EQ(message([&] { CustomExtensions::RandomUnique(repeats, 3); }), "quantity > distinct elements of listUnique");
    EXPECT_THROW(CustomExtensions::Random(std::vector<int>{}), std::out_of_range);
    int item = 9;
    EXPECT_FALSE(CustomExtensions::TryRandom(Sequence<int>(), item));
    // On failure the output is overwritten with the default value, so the 9 is lost.
    EXPECT_EQ(item, 0);
    EXPECT_FALSE(CustomExtensions::TryGetFirst(std::vector<int>{}, item));
}

TEST(CustomExtensions, FindsEditsAndTexts) {
    const std::vector<int> list{4, 7, 7};
    EXPECT_EQ(CustomExtensions::IndexOf(list, 7), 1);
    EXPECT_EQ(CustomExtensions::IndexOf(list, 5), -1);
    EXPECT_EQ(CustomExtensions::Find(list, [](int v) { return v > 5; }), 7);
    EXPECT_EQ(CustomExtensions::Last(list), 7);
    // Names match whatever their case, and a text of digits is read as the number of the value.
    EXPECT_EQ(CustomExtensions::ToEnum<fwtest::Teams>("team_2"), fwtest::Teams::Team_2);
    EXPECT_EQ(CustomExtensions::ToEnum<fwtest::Teams>("1"), fwtest::Teams::Team_1);
    EXPECT_THROW(CustomExtensions::ToEnum<fwtest::Teams>("Team_9"), std::invalid_argument);
    auto p = CustomExtensions::RotatePoint({1, 0}, {0, 0}, 90);
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, 1, 1e-6);
    std::string text = "5m ";
    EXPECT_EQ(CustomExtensions::TrimEnd(text), "5m");
    std::string blanks = "   ";
    EXPECT_EQ(CustomExtensions::TrimEnd(blanks), "");
    int field = 0;
    CustomExtensions::SetValueWithConvert(field, 2.5);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4, where a plain cast would
    // give 3.
    EXPECT_EQ(field, 2);
    CustomExtensions::SetValueWithConvert(field, 3.5);
    EXPECT_EQ(field, 4);
}
