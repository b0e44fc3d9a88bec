#include "progress/RecordEvent.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace progress {

namespace {

struct HoldState {
    int depth = 0;
    std::vector<std::function<void()>> held;
};

HoldState& State() {
    thread_local HoldState state;
    return state;
}

void RaiseLogged(std::function<void()>& raise) {
    try {
        raise();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Progress: a listener failed after its step was entered (the step stays): ") +
                           e.what());
    } catch (...) {
        engine::Log::Error("Progress: a listener failed after its step was entered (the step stays)");
    }
}

}  // namespace

RecordEventsHold::RecordEventsHold() { ++State().depth; }

RecordEventsHold::~RecordEventsHold() {
    HoldState& state = State();
    if (--state.depth > 0) return;
    // The handlers run with no hold alive, so what they raise is raised at once; a hold of their own
    // releases its raises itself when it ends.
    while (!state.held.empty()) {
        std::vector<std::function<void()>> round = std::move(state.held);
        state.held.clear();
        for (auto& raise : round) RaiseLogged(raise);
    }
}

bool RecordEventsHold::IsHolding() { return State().depth > 0; }

void RecordEventsHold::Hold(std::function<void()> raise) { State().held.push_back(std::move(raise)); }

}  // namespace progress
