/*
 * Checks the settings shipped with the game, first as text and then against a running server
 * process. ServiceEndpoints::FromJson turns them into full URLs, and its second argument moves the
 * local ones to another base, which is how the second test reaches the server it started.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "GameServicesProcess.h"
#include "engine/core/World.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/JsonDocument.h"
#include "engine/platform/ServiceEndpoints.h"

namespace engine {
namespace {

// Reads the asset from the source tree, so an edit to the shipped file is what gets tested. A file
// that cannot be opened gives an empty string.
std::string ShippedSettings() {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/assets/" + ServiceEndpoints::ASSET);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ServiceEndpointsTest, ShippedSettingsPointAtTheLocalServer) {
    const auto e = ServiceEndpoints::FromJson(ShippedSettings());
    const std::string base = "http://127.0.0.1:" + std::to_string(ServiceEndpoints::DEFAULT_PORT);
    EXPECT_EQ(e.timeSource1, base + "/time/minutes");
    EXPECT_EQ(e.timeSource2, base + "/dlc/timer/time.php");
    EXPECT_EQ(e.probe, base + "/probe");
    EXPECT_EQ(e.offerFlags, base + "/offers.json");

    // The second argument wins over the base in the text, but an endpoint given as a full URL
    // keeps its own. The text has no timeSource2, so that one is the new base plus its default
    // path.
    const auto moved = ServiceEndpoints::FromJson(
        R"({"base": "http://127.0.0.1:9/", "probe": "https://example.org/"})", "http://127.0.0.1:4000");
    EXPECT_EQ(moved.timeSource2, "http://127.0.0.1:4000/dlc/timer/time.php");
    EXPECT_EQ(moved.probe, "https://example.org/");
}

// Every endpoint of the shipped settings answers, in the form the game reads, from the real server.
TEST(ServiceEndpointsTest, TheServerAnswersEveryEndpoint) {
    testing::GameServicesProcess server;
    World world;
    const auto e = ServiceEndpoints::FromJson(ShippedSettings(), server.Base());
    auto fetch = [&](const std::string& url) {
        auto r = HttpRequest::Get(url, {.timeoutSeconds = 10});
        world.RunUntil(
            [&] {
                // Lets real time pass between checks, so the server can answer while the world is
                // stepped.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return r->isDone();
            },
            30000);
        EXPECT_EQ(r->result(), HttpResult::Success) << url << ": " << r->error();
        return r->text();
    };
    // The clock is read on both sides of the requests, so the server's times must fall between the
    // readings. The lower bound for minutes allows 60000 ms, so an answer cut to whole minutes
    // still passes.
    const auto before = DateTime::UtcNow().ToUnixMilliseconds();
    const double minutes = std::stod(fetch(e.timeSource1));
    const long long seconds = std::stoll(fetch(e.timeSource2));
    const auto after = DateTime::UtcNow().ToUnixMilliseconds();
    EXPECT_GE(minutes * 60000.0, static_cast<double>(before) - 60000.0);
    EXPECT_LE(minutes * 60000.0, static_cast<double>(after) + 1.0);
    EXPECT_GE(seconds, before / 1000 - 1);
    EXPECT_LE(seconds, after / 1000);
    EXPECT_FALSE(fetch(e.probe).empty());
    const auto offers = JsonDocument::Parse(fetch(e.offerFlags));
    EXPECT_EQ(offers.KindOf("offers"), JsonKind::Array);
}

}  // namespace
}  // namespace engine
