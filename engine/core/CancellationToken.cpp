#include "engine/core/CancellationToken.h"

#include <algorithm>

namespace engine {

std::uint64_t CancellationToken::Register(std::function<void()> fn) const {
    if (!_state) return 0;
    if (_state->cancelled) {
        fn();
        return 0;
    }
    auto id = _state->nextId++;
    _state->callbacks.emplace_back(id, std::move(fn));
    return id;
}

void CancellationToken::Unregister(std::uint64_t id) const {
    if (!_state || id == 0) return;
    std::erase_if(_state->callbacks, [id](const auto& c) { return c.first == id; });
}

void CancellationTokenSource::Cancel() {
    if (_state->cancelled) return;
    auto state = _state;  // a callback may destroy this source
    state->cancelled = true;
    // One at a time: a callback may unregister the ones after it (a task it ends takes its own with it).
    while (!state->callbacks.empty()) {
        auto fn = std::move(state->callbacks.front().second);
        state->callbacks.erase(state->callbacks.begin());
        fn();
    }
}

}  // namespace engine
