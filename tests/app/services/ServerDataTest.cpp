// The remote offer flags against the local game services on loopback: which marks reach the saved offers,
// and that a broken, failing, slow, stopped or untrusted source leaves them as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/services/ServerData.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "framework/services/GameServicesEndpoints.h"
#include "progress/Progress.h"
#include "tests/engine/platform/GameServicesProcess.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/framework/services/ScriptedWebRequests.h"

namespace apptest {
namespace {

using app::ServerData;
using engine::testing::GameServicesProcess;
using Offer = progress::PremiumShop::Offers::Offer;

// Four saved offers, two of them marked already, one of them a time-limited record that was taken.
constexpr const char* SAVED_MARKS = "1:-- 2:-P 3:-P 4:D-";

class ServerDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(GameServicesProcess::BinaryPath()))
            GTEST_SKIP() << "the game-services binary is not built: " << GameServicesProcess::BinaryPath();
        engine::DataFolder::SetOverride(data.path());
        progress::Progress::Forget();
        SaveOffers();
        Serve(R"({"offers": []})");
    }
    void TearDown() override {
        ServerData::Stop();
        framework::GameServicesEndpoints::Reset();
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }

    // The saved offers as every case begins with them.
    void SaveOffers() {
        auto& datas = P().premiumShop.offers.datas;
        datas.clear();
        struct Saved {
            int id;
            bool isDiscount, isPopular;
        };
        for (const Saved s : {Saved{1, false, false}, Saved{2, false, true}, Saved{3, false, true}, Saved{4, true, false}}) {
            Offer& offer = datas.emplace_back();
            offer.id = s.id;
            offer.isDiscount = s.isDiscount;
            offer.isPopular = s.isPopular;
        }
        Offer& taken = *P().premiumShop.offers.FindById(2);
        taken.type = Offer::Types::Temporary;
        taken.isEnable = false;
        taken.dateTimeEnd = framework::DateTime(2026, 5, 1, 12, 0, 0);
        savedRest = Rest();
    }

    // The document the served assets' offer flags hold from now on.
    void Serve(const std::string& document) {
        std::filesystem::create_directories(assets / "Services");
        std::ofstream(assets / "Services" / "offers.json", std::ios::binary | std::ios::trunc) << document;
    }
    // A server of the test's assets, with the given misbehaviour.
    std::unique_ptr<GameServicesProcess> Server(std::vector<std::string> options = {}) {
        options.insert(options.end(), {"--assets", assets.path().string()});
        return std::make_unique<GameServicesProcess>(options);
    }

    // Runs frames (the server answers in real time) while a fetch runs; false when it still runs at the end.
    bool RunWhileRefreshing(double seconds = 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (ServerData::IsRefreshing() && std::chrono::steady_clock::now() < end) {
            world->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return !ServerData::IsRefreshing();
    }
    void RunRealSeconds(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            world->RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // One whole fetch from the settings' endpoint under `base`.
    void Fetch(const std::string& base) {
        framework::GameServicesEndpoints::SetBaseUrl(base);
        ServerData::Refresh();
        ASSERT_TRUE(RunWhileRefreshing()) << "the fetch never ended";
    }

    // The two marks of every saved offer in order: "3:D-" is discounted and not popular.
    static std::string Marks() {
        std::string text;
        for (const auto& offer : P().premiumShop.offers.datas)
            text += (text.empty() ? "" : " ") + std::to_string(offer.id) + ":" + (offer.isDiscount ? "D" : "-") +
                    (offer.isPopular ? "P" : "-");
        return text;
    }
    // Everything else of every saved offer, which the document never changes.
    static std::string Rest() {
        std::string text;
        for (const auto& offer : P().premiumShop.offers.datas)
            text += std::to_string(offer.id) + " " + engine::Enum<Offer::Types>::Name(offer.type) +
                    (offer.isEnable ? " enabled" : " disabled") + (offer.isNeedVisualizeOnLobbyLoad ? " shown" : "") +
                    " " + offer.dateTimeEnd.ToXmlString() + "; ";
        return text;
    }

    engine::LogCapture log;
    engine::testing::TempFolder data;
    engine::testing::TempFolder assets;
    std::optional<engine::World> world{std::in_place, std::make_unique<engine::ManualClock>(0.02)};
    std::string savedRest;
};

TEST_F(ServerDataTest, TheDocumentsMarksReachTheSavedOffers) {
    struct Case {
        const char* name;
        const char* document;
        const char* marks;
    };
    const Case cases[] = {
        {"one offer discounted, its missing mark read as false", R"({"offers": [{"id": 3, "isDiscount": true}]})",
         "1:-- 2:-P 3:D- 4:D-"},
        {"a later record of an id wins",
         R"({"offers": [{"id": 1, "isDiscount": true, "isPopular": true}, {"id": 1, "isPopular": true}]})",
         "1:-P 2:-P 3:-P 4:D-"},
        {"an id of no saved offer changes nothing", R"({"offers": [{"id": 99, "isDiscount": true, "isPopular": true}]})",
         SAVED_MARKS},
        {"only the two marks are copied",
         R"({"offers": [{"id": 2, "type": 0, "isDiscount": true, "isPopular": false, "isEnable": true,
             "isNeedVisualizeOnLobbyLoad": true, "dateTimeEnd": "2031-01-01T00:00:00"}]})",
         "1:-- 2:D- 3:-P 4:D-"},
        {"unknown fields are ignored",
         R"({"version": 2, "offers": [{"id": 4, "isPopular": true, "colour": "gold"}, {"id": 1, "extra": [1, 2]}]})",
         "1:-- 2:-P 3:-P 4:-P"},
        {"an empty list changes nothing", R"({"offers": []})", SAVED_MARKS},
    };
    const auto server = Server();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveOffers();
        Serve(c.document);
        Fetch(server->Base());
        EXPECT_EQ(Marks(), c.marks);
        EXPECT_EQ(Rest(), savedRest);
        EXPECT_EQ(log.CountErrors(), 0) << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_EQ(P().premiumShop.offers.datas.size(), 4u) << "no record is made for an unknown id";
    }
}

TEST_F(ServerDataTest, AnUnreadableDocumentChangesNothing) {
    struct Case {
        const char* name;
        std::string document;
        const char* logged;
    };
    // A whole, valid document that marks offer 3, made too long by white space.
    std::string tooLong = R"({"offers": [{"id": 3, "isDiscount": true}]})";
    tooLong.insert(1, std::string(ServerData::MAX_BODY_BYTES, ' '));
    const Case cases[] = {
        {"garbage", "\x7f<<garbage>> 12:ab;;{\"offers\": [", "cannot be read"},
        {"not an object", R"([{"id": 3, "isDiscount": true}])", "not an object with an offers array"},
        {"no offers array", R"({"offer": [{"id": 3, "isDiscount": true}]})", "not an object with an offers array"},
        {"offers not an array", R"({"offers": {"id": 3, "isDiscount": true}})", "not an object with an offers array"},
        // One bad record spoils the whole document, also the good record before it.
        {"a mark of the wrong type",
         R"({"offers": [{"id": 3, "isDiscount": true}, {"id": 1, "isDiscount": "yes"}]})", "offers[1].isDiscount"},
        {"larger than taken", tooLong, "more than the"},
    };
    const auto server = Server();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveOffers();
        log.Clear();
        Serve(c.document);
        Fetch(server->Base());
        EXPECT_EQ(Marks(), SAVED_MARKS);
        EXPECT_EQ(Rest(), savedRest);
        EXPECT_TRUE(log.ContainsError(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
        EXPECT_FALSE(log.Contains("Task failed"));
    }
}

// A failed fetch leaves the marks, clears IsRefreshing, and the next start-up's fetch is taken.
TEST_F(ServerDataTest, AFailedFetchChangesNothingAndTheNextOneIsTaken) {
    Serve(R"({"offers": [{"id": 3, "isDiscount": true}]})");
    const auto failing = Server({"--status", "500"});
    const auto garbage = Server({"--garbage"});
    const auto dropping = Server({"--drop"});
    const auto redirecting = Server({"--status", "302"});
    std::string dead;
    {
        const auto gone = Server();
        dead = gone->Base();
    }
    struct Case {
        const char* name;
        std::string base;
        const char* logged;
    };
    const Case cases[] = {
        {"error status", failing->Base(), "ProtocolError, status 500"},
        {"garbage", garbage->Base(), "cannot be read"},
        {"connection dropped", dropping->Base(), "ConnectionError"},
        {"nothing listens", dead, "ConnectionError"},
        // The redirect's body is the ordinary document, but a redirect is no answer.
        {"redirect", redirecting->Base(), "status 302"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        Fetch(c.base);
        EXPECT_FALSE(ServerData::IsRefreshing());
        EXPECT_EQ(Marks(), SAVED_MARKS);
        EXPECT_TRUE(log.ContainsError(c.logged)) << (log.Lines().empty() ? "" : log.Lines().back().text);
    }
    const auto ok = Server();
    Fetch(ok->Base());
    EXPECT_EQ(Marks(), "1:-- 2:-P 3:D- 4:D-");
}

TEST_F(ServerDataTest, ASecondRefreshWhileOneRunsThrowsAndLeavesItAlone) {
    Serve(R"({"offers": [{"id": 3, "isDiscount": true}]})");
    const auto slow = Server({"--slow", "1000"});
    framework::GameServicesEndpoints::SetBaseUrl(slow->Base());
    ServerData::Refresh();
    world->RunFrames(3);
    ASSERT_TRUE(ServerData::IsRefreshing());
    try {
        ServerData::Refresh();
        ADD_FAILURE() << "a second Refresh was taken";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ServerData IsRefreshing == true");
    }
    EXPECT_TRUE(ServerData::IsRefreshing());
    ASSERT_TRUE(RunWhileRefreshing());
    EXPECT_EQ(Marks(), "1:-- 2:-P 3:D- 4:D-") << "the running fetch went on";
}

TEST_F(ServerDataTest, StopDuringTheFetchCopiesNothing) {
    Serve(R"({"offers": [{"id": 3, "isDiscount": true}]})");
    const auto slow = Server({"--slow", "1500"});
    framework::GameServicesEndpoints::SetBaseUrl(slow->Base());
    ServerData::Refresh();
    world->RunFrames(3);
    ServerData::Stop();
    EXPECT_FALSE(ServerData::IsRefreshing());
    // Past the moment the server answers.
    RunRealSeconds(2.5);
    EXPECT_EQ(Marks(), SAVED_MARKS);
    EXPECT_FALSE(ServerData::IsRefreshing());
    EXPECT_EQ(log.CountErrors(), 0) << (log.Lines().empty() ? "" : log.Lines().back().text);
    EXPECT_FALSE(log.Contains("Task failed"));
}

// The stopped fetch ends after a new one began: it must not clear the new one's IsRefreshing, or a third
// Refresh would run two fetches at once.
TEST_F(ServerDataTest, AStoppedFetchThatEndsLaterLeavesTheNextFetchRunning) {
    Serve(R"({"offers": [{"id": 3, "isDiscount": true}]})");
    const auto slow = Server({"--slow", "1000"});
    framework::GameServicesEndpoints::SetBaseUrl(slow->Base());
    ServerData::Refresh();
    world->RunFrames(3);
    ServerData::Stop();
    ServerData::Refresh();
    world->RunFrames(3);  // the stopped one ends on these frames
    EXPECT_TRUE(ServerData::IsRefreshing());
    EXPECT_THROW(ServerData::Refresh(), std::logic_error);
    ASSERT_TRUE(RunWhileRefreshing());
    EXPECT_EQ(Marks(), "1:-- 2:-P 3:D- 4:D-");
}

// The fetch waits for the server when the world goes: it goes with the world and touches nothing after.
TEST_F(ServerDataTest, AWorldThatGoesTakesTheFetchWithIt) {
    const auto slow = Server({"--slow", "1500"});
    framework::GameServicesEndpoints::SetBaseUrl(slow->Base());
    ServerData::Refresh();
    world->RunFrames(3);
    ASSERT_TRUE(ServerData::IsRefreshing());
    world.reset();
    EXPECT_FALSE(ServerData::IsRefreshing());
    EXPECT_FALSE(log.Contains("Task failed"));
}

// The source must be https; plain http is taken only from the loopback host. A refused address is never
// asked, and a redirect is never followed (it could lead away from https).
TEST_F(ServerDataTest, OnlyHttpsOrLoopbackIsAsked) {
    struct Case {
        const char* base;
        bool asked;
    };
    const Case cases[] = {
        {"http://offers.example.com", false},
        {"http://127.0.0.1.example.com", false},
        {"ftp://127.0.0.1", false},
        {"https://offers.example.com", true},
        {"http://127.0.0.1:9", true},
        {"http://localhost:9", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        testing_web::ScriptedWebRequests web;
        const std::string url = std::string(c.base) + "/offers.json";
        web.script[url] = testing_web::Answer(R"({"offers": [{"id": 3, "isDiscount": true}]})");
        SaveOffers();
        log.Clear();
        Fetch(c.base);
        EXPECT_EQ(web.CountTo(url), c.asked ? 1 : 0);
        EXPECT_EQ(Marks(), c.asked ? "1:-- 2:-P 3:D- 4:D-" : SAVED_MARKS);
        EXPECT_EQ(log.ContainsError("refused"), !c.asked);
        for (const auto& sent : web.sent) EXPECT_EQ(sent.options.maxRedirects, 0);
    }
}

}  // namespace
}  // namespace apptest
