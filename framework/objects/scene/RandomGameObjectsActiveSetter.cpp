/*
 * Makes one-off random choices on Awake: which listed objects get the chosen state, and which
 * point each target is placed on. Empty references are passed over.
 */
#include "framework/objects/scene/RandomGameObjectsActiveSetter.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace framework {

void RandomGameObjectsActiveSetter::Awake() {
    const int count = static_cast<int>(_gameObjects.size());
    // Capped by the list's length, empty references included: with five listed, two of them gone
    // and a draw of 4, the loop below stops at three when the pool runs out.
    const int n = std::min(_range.Random(), count);
    std::vector<engine::GameObject*> pool;
    for (auto& g : _gameObjects)
        if (auto* go = g.TryGet()) pool.push_back(go);
    // A random order of distinct objects; the first n are set (the range's minimum first, then the rest).
    for (int set = 0; set < n && !pool.empty(); ++set) {
        const int i = engine::Random::Range(0, static_cast<int>(pool.size()));
        pool[static_cast<std::size_t>(i)]->SetActive(_state);
        pool.erase(pool.begin() + i);
    }
}

void RandomizePositionSetter::Awake() {
    if (_positions.empty()) return;
    for (auto& t : _targets) {
        auto* target = t.TryGet();
        if (!target) continue;
        const int i = engine::Random::Range(0, static_cast<int>(_positions.size()));
        // An empty point leaves the target where it stands; no other point is picked for it.
        if (auto* p = _positions[static_cast<std::size_t>(i)].TryGet()) target->SetPosition(p->position());
    }
}

}  // namespace framework
