/*
 * Keeps the player's rating in one shared ValueComponent, raises or lowers it when a battle ends
 * and copies each reported change into the saved progress. Run must come first to load the saved
 * rating and subscribe the handlers; Stop drops the subscriptions but leaves the rating in place.
 */
#include "ai/difficulty/MMRSystem.h"

#include <vector>

#include "battle/level/LevelController.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "progress/Progress.h"

namespace ai {
namespace {

struct State {
    std::vector<engine::ScopedSubscription> subscriptions;
    engine::Ref<progress::Progress> progress;  // where the rating is written back
};

State& Service() {
    static State state;
    return state;
}

}  // namespace

framework::ValueComponent& MMRSystem::ValueComponent() {
    static framework::ValueComponent value(0, 9999);
    return value;
}

void MMRSystem::Run() {
    State& state = Service();
    progress::Progress* saved = progress::Progress::Instance();
    if (!saved) return;  // the application is quitting
    state.progress = saved;
    // Loaded before the change handler is subscribed, so the saved rating is not written straight
    // back.
    ValueComponent().SetCurrent(static_cast<float>(saved->player.mmr));
    state.subscriptions.emplace_back(ValueComponent().OnChangeCurrent().Subscribe(&OnChangeMMR));
    state.subscriptions.emplace_back(
        battle::LevelController::OnFinishBattle().Subscribe(&LevelController_OnFinishBattle));
}

// Clearing the list also makes room for a new Run, which only appends to it.
void MMRSystem::Stop() { Service().subscriptions.clear(); }

void MMRSystem::OnChangeMMR(float value) {
    // The component works in float while the save holds an int, so the cast drops any fraction.
    if (progress::Progress* saved = Service().progress.TryGet()) saved->player.mmr = static_cast<int>(value);
}

void MMRSystem::LevelController_OnFinishBattle(data::Teams winner) {
    // A battle won by neither team changes nothing.
    if (winner == data::Teams::Team_1)
        OnVictoryBattle();
    else if (winner == data::Teams::Team_2)
        OnDefeatBattle();
}

void MMRSystem::OnVictoryBattle() { ValueComponent().Increase(INCREASE_ON_VICTORY); }

void MMRSystem::OnDefeatBattle() { ValueComponent().Decrease(DECREASE_ON_DEFEAT); }

}  // namespace ai
