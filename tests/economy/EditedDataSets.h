#pragma once
// A test's own copy of the game's data sets, read by the game while the object lives: a data set may be
// edited (read from the shipped one, changed, written back) or replaced whole, and every other asset is the
// shipped one. Each data set it changed is read anew after each change and once more when the object goes,
// when the game reads the shipped assets again.
//
//   EditedDataSets sets;
//   sets.Edit<data::DailyMissionsConfig>([](nlohmann::json& d) { d["_missions"].erase(0); });
//   sets.Replace<data::DailyBonusConfig>(R"({"_days": []})");
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/engine/platform/TempFolder.h"

namespace economytest {

class EditedDataSets {
public:
    EditedDataSets() {
        namespace fs = std::filesystem;
        const fs::path shipped = fs::path(GAME_SOURCE_DIR) / "assets";
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "DataSets")
                fs::create_symlink(entry.path(), _folder.path() / entry.path().filename());
        fs::copy(shipped / "DataSets", _folder.path() / "DataSets", fs::copy_options::recursive);
        engine::Resources::SetRoot(_folder.path());
    }
    ~EditedDataSets() {
        for (const auto& unload : _unload) unload();
        engine::Resources::SetRoot({});
    }
    EditedDataSets(const EditedDataSets&) = delete;
    EditedDataSets& operator=(const EditedDataSets&) = delete;

    template <class TConfig>
    void Edit(const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json doc;
        {
            std::ifstream in(File<TConfig>());
            doc = nlohmann::json::parse(in);
        }
        edit(doc);
        Replace<TConfig>(doc);
    }
    template <class TConfig>
    void Replace(const nlohmann::json& doc) {
        std::ofstream(File<TConfig>()) << doc.dump(1);
        TConfig::Unload();
        _unload.push_back([] { TConfig::Unload(); });
    }
    // The data set as JSON text (parsed here, so that text is never written as one JSON string).
    template <class TConfig>
    void Replace(const char* text) {
        Replace<TConfig>(nlohmann::json::parse(text));
    }

private:
    template <class TConfig>
    std::filesystem::path File() const {
        return _folder.path() / (TConfig::AssetPath() + ".json");
    }

    engine::testing::TempFolder _folder;
    std::vector<std::function<void()>> _unload;
};

}  // namespace economytest
