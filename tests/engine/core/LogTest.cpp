// The engine log's console: what a terminal or a redirected file receives. Colour tags are for the game's
// rich text; the console shows the words without them, while sinks (the game's own views of the log, test
// captures) receive the line as written.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Log.h"

namespace {

using engine::Log;

struct ConsoleCase {
    const char* name;
    const char* written;
    const char* shown;
};
void PrintTo(const ConsoleCase& c, std::ostream* os) { *os << c.name; }

class LogConsole : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(LogConsole, ShowsTheLineWithoutColourTagsWhileSinksGetItAsWritten) {
    std::string sunk;
    const int sink = Log::AddSink([&](engine::LogLevel, std::string_view text) { sunk = text; });
    ::testing::internal::CaptureStderr();
    Log::Warning(GetParam().written);
    const std::string console = ::testing::internal::GetCapturedStderr();
    Log::RemoveSink(sink);
    EXPECT_EQ(console, std::string("[warning] ") + GetParam().shown + "\n");
    EXPECT_EQ(sunk, GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LogConsole,
    ::testing::Values(
        ConsoleCase{"Plain", "no tags here", "no tags here"},
        ConsoleCase{"OneColour", " - AI: <color=#FF2ACE>HardAIModel</color>", " - AI: HardAIModel"},
        ConsoleCase{"NamedColourAndNewline", "<color=red>[Hero Cards]\n</color> - Dionl",
                    "[Hero Cards]\n - Dionl"},
        ConsoleCase{"Nested", "<color=#00FFFF>a<color=#FF00FF>b</color>c</color>", "abc"},
        ConsoleCase{"OtherTagsStay", "<b>bold</b> <size=20>big</size>", "<b>bold</b> <size=20>big</size>"},
        ConsoleCase{"UnclosedTagStays", "a <color=#fff b", "a <color=#fff b"},
        ConsoleCase{"LessThanInText", "1 < 2 and <colour> 3", "1 < 2 and <colour> 3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
