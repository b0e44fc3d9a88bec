#pragma once
// Empty scenes under the names of some of the game's scenes (the lobby, the preloader) for a test's life;
// the scenes registered under those names before come back afterwards.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/SceneRegistry.h"

namespace apptest {

class SceneStandIns {
public:
    explicit SceneStandIns(const std::vector<std::string>& names) {
        for (const auto& name : names) {
            const engine::SceneBuilder* builder = engine::SceneRegistry::Find(name);
            _saved.emplace_back(name, builder ? std::optional<engine::SceneBuilder>(*builder) : std::nullopt);
            engine::SceneRegistry::Register(name, [] {});
        }
    }
    ~SceneStandIns() {
        for (auto& [name, builder] : _saved)
            if (builder) engine::SceneRegistry::Register(name, *builder);
    }
    SceneStandIns(const SceneStandIns&) = delete;
    SceneStandIns& operator=(const SceneStandIns&) = delete;

private:
    std::vector<std::pair<std::string, std::optional<engine::SceneBuilder>>> _saved;
};

}  // namespace apptest
