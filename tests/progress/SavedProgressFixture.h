#pragma once
// The card and reward tests' world: small data sets in a temporary asset folder (ModelsFixture), and the
// run's progress on the manual clock saved to a settings store in a fresh temporary data folder. The
// progress object, the store and the data sets are forgotten after each test.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "progress/Progress.h"
#include "tests/engine/platform/TempFolder.h"
#include "tests/progress/ModelsFixture.h"

namespace progresstest {

class SavedProgressFixture : public ModelsFixture {
protected:
    static constexpr double FRAME_SECONDS = 0.02;

    SavedProgressFixture() : world(std::make_unique<engine::ManualClock>(FRAME_SECONDS)) {}
    void SetUp() override {
        ModelsFixture::SetUp();
        engine::DataFolder::SetOverride(folder.path());
        progress::Progress::Forget();
    }
    void TearDown() override {
        progress::Progress::Forget();
        engine::SettingsStore::CloseDefault();
        engine::DataFolder::SetOverride({});
        ModelsFixture::TearDown();
    }

    static progress::Progress& P() { return *progress::Progress::Instance(); }

    // A shop of a VIP offer (id 1), the free, crystal and real-money offers of every hero (ids 2-16, 17-31,
    // 32-46), one chest offer (50), one resource offer (60) and the four time-limited offers (70-73).
    static nlohmann::json ShopDoc() {
        nlohmann::json doc;
        doc["vipOffer"] = {{"id", 1}};
        nlohmann::json free = nlohmann::json::array(), crystal = nlohmann::json::array(), money = nlohmann::json::array();
        int id = 2;
        for (const auto& name : engine::Enum<data::Cards>::Names()) {
            free.push_back({{"_key", name}, {"_value", {{"id", id}}}});
            crystal.push_back({{"_key", name}, {"_value", {{"id", id + 15}}}});
            money.push_back({{"_key", name}, {"_value", {{"id", id + 30}}}});
            ++id;
        }
        doc["freeCardsOffers"] = {{"_keyValuePairs", free}};
        doc["cardsOffers"] = {{"_keyValuePairs", crystal}};
        doc["cardsByRealMoneyOffers"] = {{"_keyValuePairs", money}};
        doc["chestsOffers"] = {{{"id", 50}, {"chest", "Golden"}}};
        doc["resourcesOffers"] = {{{"id", 60}}};
        nlohmann::json temporary = nlohmann::json::array();
        int tid = 70;
        for (const char* kind : {"StarterPack", "CardsPack", "MegaPack", "ResourcesPack"})
            temporary.push_back({{"_key", kind}, {"_value", {{"id", tid++}}}});
        doc["mapTemporaryOffers"] = {{"_keyValuePairs", temporary}};
        return doc;
    }
    // Seasons by id, each with its number of stages.
    static nlohmann::json SeasonsDoc(const std::vector<std::pair<int, int>>& seasons) {
        nlohmann::json list = nlohmann::json::array();
        for (const auto& [id, stages] : seasons) {
            nlohmann::json s{{"_id", id}, {"_stages", nlohmann::json::array()}};
            for (int i = 0; i < stages; ++i) s["_stages"].push_back(nlohmann::json::object());
            list.push_back(s);
        }
        return {{"tokenIco", "Icons/Token"}, {"_seasons", list}};
    }
    static nlohmann::json MissionsDoc(const std::vector<int>& ids) {
        nlohmann::json list = nlohmann::json::array();
        for (int id : ids) list.push_back({{"_id", id}});
        return {{"_missions", list}};
    }
    // Every data set the start-up reconciliation reads: two seasons (ids 1 and 2, of 3 and 2 stages), icons
    // 0, 1 and 2, the shop above, and missions 10, 11 and 12.
    void WriteReconciliationDataSets() {
        WriteCatalogues();
        Write("SeasonsConfig", SeasonsDoc({{1, 3}, {2, 2}}));
        WriteIcons({0, 1, 2});
        Write("PremiumShopConfig", ShopDoc());
        Write("DailyMissionsConfig", MissionsDoc({10, 11, 12}));
    }

    engine::LogCapture log;
    engine::testing::TempFolder folder;
    engine::World world;
};

}  // namespace progresstest
