// Numbers the game writes into texts keep a decimal point and no grouping on a device whose language writes
// "1.200,5": size markup, settings labels, messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../CommaLocale.h"
#include "../ScriptedRandom.h"
#include "../TestEnums.h"
#include "engine/core/Log.h"
#include "framework/containers/InspectorMap.h"
#include "framework/ui/SmoothBarUI.h"
#include "framework/ui/UIParamValue.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/TextDecorator.h"

using namespace framework;

namespace {
struct Case {
    const char* name;
    // Held as a call and not as finished text, so that the number is formatted inside ExpectAll,
    // under the locale the test has set.
    std::function<std::string()> write;
    std::string expected;
};

// Gives the last error logged while the action runs, or an empty text if there was none, which
// then fails the comparison.
std::string LoggedError(const std::function<void()>& action) {
    engine::LogCapture log;
    action();
    std::string error;
    for (const auto& line : log.Lines())
        if (line.level == engine::LogLevel::Error) error = line.text;
    return error;
}

// 36.5 and 2.5 show the decimal point, 1200 the absence of grouping.
std::vector<Case> Cases() {
    return {
        {"fractional size", [] { return TextDecorator::TagSize("x", 36.5f); }, "<size=36.5>x</size>"},
        {"large size", [] { return TextDecorator::TagSize("x", 1200); }, "<size=1200>x</size>"},
        {"settings label", [] { return FormatParamValue(2.5f); }, "2.5"},
        {"whole settings label", [] { return FormatParamValue(1200); }, "1200"},
        {"fill out of range", [] { return LoggedError([] { SmoothBarUI::CheckRange(1.5f); }); }, "1.5 percent > 1"},
        {"weights short of the draw",
         [] {
             // The draw of 90.5 lies above 0 + 12.5, so an error with both numbers is logged. The
             // script and the weights are made inside the call, so each test gets fresh ones.
             fwtest::ScriptedRandom rnd;
             rnd.Floats({90.5f});
             InspectorMap<fwtest::Drops, float> weights;
             weights.AddEntry(fwtest::Drops::A, 0);
             weights.AddEntry(fwtest::Drops::B, 12.5f);
             return LoggedError([&] { GameFuncs::GetRandomByPercentDrops<fwtest::Drops>(weights); });
         },
         "GetRandomByPercentDrops: the weights add up to 12.5, below the draw 90.5; the zero value is taken"},
    };
}

void ExpectAll() {
    for (const auto& c : Cases()) EXPECT_EQ(c.write(), c.expected) << c.name;
}
}  // namespace

TEST(NumbersInText, DecimalPointAndNoGroupingUnderACommaStreamLocale) {
    fwtest::CommaNumpunct comma;
    ExpectAll();
}

TEST(NumbersInText, DecimalPointAndNoGroupingUnderACommaCLocale) {
    fwtest::CommaCLocale comma;
    // Which C locales exist depends on the machine; without a decimal comma the checks would pass
    // and prove nothing.
    if (!comma.active()) GTEST_SKIP() << "no installed locale writes a decimal comma";
    ExpectAll();
}
