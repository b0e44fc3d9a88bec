/*
 * Gives a test its own directory on disk and points the engine's resource root at it, so the data
 * sets load documents the test has just written. SetUp creates the directory, redirects the root
 * and drops data left from earlier; a test then writes its documents before it first asks a data
 * set for its instance. TearDown runs the same steps backwards. The static helpers build the
 * nested JSON shapes in which enum maps and enum-tagged values are stored.
 */
#pragma once
// A temporary asset folder for data-set tests: each test writes the JSON documents it needs under
// "DataSets/" and reads them through the data sets' own loader; every data set is forgotten afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/SpellCardsConfig.h"
#include "data/configs/FakeUsersConfig.h"
#include "data/configs/GameResourcesConfig.h"
#include "data/configs/ImagesConfig.h"
#include "data/configs/LanguagesConfig.h"
#include "data/configs/PlayerConfig.h"
#include "data/configs/RanksConfig.h"
#include "data/configs/RarityConfig.h"
#include "data/configs/SeasonsConfig.h"
#include "data/configs/SpellsConfig.h"
#include "data/configs/UsersIconsConfig.h"
#include "data/economy/ChestsConfig.h"
#include "data/economy/DailyMissionsConfig.h"
#include "data/economy/DefaultPricesConfig.h"
#include "data/economy/PremiumShopConfig.h"
#include "data/economy/PurchaseConfig.h"
#include "engine/core/Resources.h"

namespace datatest {

class DataSetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> counter{0};
        // The process id separates test programs running side by side, and the counter separates
        // tests within one program: process 4242 uses "data_sets_4242_0", then "data_sets_4242_1".
        _root = std::filesystem::temp_directory_path() /
                ("data_sets_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(_root / "DataSets");
        engine::Resources::SetRoot(_root);
        UnloadAll();
    }
    void TearDown() override {
        UnloadAll();
        engine::Resources::SetRoot({});
        std::filesystem::remove_all(_root);
    }

    void Write(const std::string& assetName, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the document is complete on
        // disk before the test goes on. Writing a name again replaces the old text, but a data set
        // already loaded needs Unload to see it.
        std::ofstream(_root / "DataSets" / (assetName + ".json")) << text;
    }
    void Write(const std::string& assetName, const nlohmann::json& doc) { Write(assetName, doc.dump()); }
    void Remove(const std::string& assetName) {
        std::filesystem::remove(_root / "DataSets" / (assetName + ".json"));
    }

    // Loaded data sets are static and outlive a test, so one missing from this list would carry
    // its content into the next test.
    static void UnloadAll() {
        data::GameResourcesConfig::Unload();
        data::RarityConfig::Unload();
        data::RanksConfig::Unload();
        data::PlayerConfig::Unload();
        data::SeasonsConfig::Unload();
        data::SpellsConfig::Unload();
        data::UsersIconsConfig::Unload();
        data::FakeUsersConfig::Unload();
        data::ImagesConfig::Unload();
        data::LanguagesConfig::Unload();
        data::HeroesCardsConfig::Unload();
        data::SpellCardsConfig::Unload();
        data::ChestsConfig::Unload();
        data::DailyMissionsConfig::Unload();
        data::PremiumShopConfig::Unload();
        data::DefaultPricesConfig::Unload();
        data::PurchaseConfig::Unload();
    }

    // An enum map entry list {"_keyValuePairs": [...]} from (key, value) pairs.
    static nlohmann::json Map(std::initializer_list<std::pair<std::string, nlohmann::json>> entries) {
        nlohmann::json list = nlohmann::json::array();
        // An array keeps the given order and any repeated keys, and an empty argument gives []
        // rather than null.
        for (const auto& [k, v] : entries) list.push_back({{"_key", k}, {"_value", v}});
        return {{"_keyValuePairs", list}};
    }
    // A stored enum value {"serializedType": {"strType": type}, "enumValue": value}.
    static nlohmann::json Enum(const std::string& type, int value) {
        return {{"serializedType", {{"strType", type}}}, {"enumValue", value}};
    }
    // An enum-element pair of the chosen value and its payload.
    static nlohmann::json Pair(const std::string& type, int value, const nlohmann::json& payload) {
        // Pair("GameResources", 1, 100) puts enum value 1 under "_multyEnums"/"_current" and 100
        // under "value".
        return {{"_multyEnums", {{"_current", Enum(type, value)}}}, {"value", payload}};
    }

private:
    std::filesystem::path _root;
};

}  // namespace datatest
