/*
 * Checks the services reached through PlatformServices: analytics written as one JSON object per
 * line, a local sign-in, the rating request and the replacing of a service. The fixture points
 * DataFolder at a fresh temporary folder, so the analytics file is created there and goes away
 * with the test. The services are shared between tests through static accessors, so a test that
 * replaces one has to take it out again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/PlatformServices.h"

namespace engine {
namespace {

// The override is shared state, so it is cleared in TearDown. That runs before the member dir is
// destroyed, and the setting does not outlive its folder.
class PlatformServicesTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::SetOverride(dir.path()); }
    void TearDown() override { DataFolder::SetOverride({}); }
    testing::TempFolder dir;
};

TEST_F(PlatformServicesTest, AnalyticsEventsAreJsonLinesInTheDataFolderAndTheLog) {
    LogCapture log;
    auto& analytics = PlatformServices::analytics();
    analytics.LogEvent("level_battle_default", "level", "victory");
    // The newline must be escaped, or the event would take two lines and the parse below would
    // throw. The byte \xff is not valid UTF-8 and must not cost the event either.
    analytics.LogEvent("lobby", "level", "quote \" backslash \\ newline \n bad \xff utf-8");
    std::ifstream in(dir / LocalAnalytics::FILE_NAME);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "level_battle_default");
    EXPECT_EQ(lines[0]["parameters"]["level"], "victory");
    EXPECT_TRUE(lines[0]["time"].is_string());
    EXPECT_EQ(lines[1]["event"], "lobby");
    EXPECT_TRUE(log.Contains("level_battle_default"));
}

TEST_F(PlatformServicesTest, AnUnwritableAnalyticsFileCostsOnlyTheEvent) {
    LogCapture log;
    LocalAnalytics analytics(dir.path());  // a folder, not a file
    EXPECT_NO_THROW(analytics.LogEvent("lobby", "level", "1"));
    EXPECT_TRUE(log.Contains("not written"));
}

TEST_F(PlatformServicesTest, LocalSignInAndRatingDialog) {
    LogCapture log;
    auto& account = PlatformServices::gameServices();
    // A null callback is allowed. The second call shows that the callback also runs when already
    // signed in, and before Authenticate returns, as status is checked with no waiting.
    account.Authenticate(nullptr);
    EXPECT_TRUE(account.IsAuthenticated());
    std::optional<SignInStatus> status;
    account.Authenticate([&](SignInStatus s) { status = s; });
    EXPECT_EQ(status, SignInStatus::Valid);
    EXPECT_NO_THROW(account.ShowAchievementsUI());

    int shown = 0;
    // The handler refers to the local shown, so the subscription has to end, through Remove,
    // before this test returns.
    auto token = PlatformServices::appRating().OnShowRequested().Subscribe([&] { ++shown; });
    PlatformServices::appRating().Show();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(log.Contains("App rating dialog requested"));
    token.Remove();
}

TEST_F(PlatformServicesTest, AServiceCanBeReplaced) {
    // Holds a pointer to the test's vector, so what was logged can be read after ownership of the
    // recorder has moved to PlatformServices.
    struct Recorder : IAnalyticsService {
        std::vector<std::string>* seen;
        explicit Recorder(std::vector<std::string>* s) : seen(s) {}
        void LogEvent(const std::string& n, const std::string& p, const std::string& v) override {
            seen->push_back(n + " " + p + " " + v);
        }
    };
    std::vector<std::string> seen;
    PlatformServices::SetAnalytics(std::make_unique<Recorder>(&seen));
    PlatformServices::analytics().LogEvent("lobby", "level", "3");
    // Takes the recorder out while seen still exists, so a later test does not log through a
    // dangling pointer.
    PlatformServices::SetAnalytics(nullptr);
    EXPECT_EQ(seen, (std::vector<std::string>{"lobby level 3"}));
    // The absent file shows that the event went to the recorder instead of the local file, not to
    // both.
    EXPECT_FALSE(std::filesystem::exists(dir / LocalAnalytics::FILE_NAME));
}

}  // namespace
}  // namespace engine
