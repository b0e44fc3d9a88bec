/*
 * Holds what the slot looks share: the link to their machine, the slot id and lookups of the saved
 * slot and its chest. Init has to run before a look is used, because Slot searches by the id it
 * stores.
 */
#include "lobby/chests/AbstractState.h"

#include <stdexcept>

#include "economy/chests/ChestsHandler.h"
#include "framework/containers/EnumValue.h"
#include "lobby/chests/ChestIcons.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/TimeSpan.h"
#include "progress/Progress.h"
#include "progress/models/ChestModel.h"

namespace lobby::SlotsBoxUnlocking {

void AbstractState::Init(framework::IStateSwitcher<AbstractState>* stateSwitcher, int slotId) {
    _stateSwitcher = stateSwitcher;
    _slotId = slotId;
}

void AbstractState::Stop() {
    Hide();
    // Dropped here so that a stopped look no longer reacts to changes of the saved slot.
    _slotSubscription.Reset();
}

progress::SlotBoxUnlocking& AbstractState::Slot() const {
    auto* slot = progress::Progress::Instance()->slotsBoxUnlocking.FindById(_slotId);
    // Thrown because callers get a reference, which cannot stand for a missing slot.
    if (!slot) throw std::logic_error("Undefined chest slot in progress by Id " + std::to_string(_slotId));
    return *slot;
}

void AbstractState::ShowChestIco(engine::Image* image) const {
    const progress::ChestModel chest(Slot().containtsChestId);
    image->SetSprite(LoadIcon(framework::EnumValue::Of(chest.progress.Type())));
}

// Computed from the chest's config alone, so it is the full duration and not the time left of a
// running unlock.
std::string AbstractState::UnlockingTimeText() const {
    const progress::ChestModel chest(Slot().containtsChestId);
    const int seconds = economy::ChestsHandler::CalcAllSecondToUnlock(*chest.configData);
    return framework::GameFuncs::GetStrTimeLeft(framework::TimeSpan::FromSeconds(seconds));
}

}  // namespace lobby::SlotsBoxUnlocking
