/*
 * Moves a chest slot through its states: a chest goes in, its unlocking starts with a time range
 * on the server clock, it becomes unlocked and it is taken out. Each step stores the slot's new
 * state before raising its event, so handlers see the slot as it now stands.
 */
#include "progress/sections/SlotBoxUnlocking.h"

#include <stdexcept>
#include <string>

#include "data/economy/ChestsConfig.h"
#include "engine/core/Log.h"
#include "framework/services/ServerClock.h"
#include "progress/Progress.h"

namespace progress {

void SlotBoxUnlocking::InsertChest(int chestId) {
    containtsChestId = chestId;
    unlockingState = UnlockingStates::NoUnlocking;
    onInsertedChest.Raise(chestId);
}

void SlotBoxUnlocking::ExtractChest() {
    // Kept because the field is reset before the event that reports the chest.
    const int chestId = containtsChestId;
    containtsChestId = -1;
    unlockingState = UnlockingStates::NoUnlocking;
    onExtractedChest.Raise(chestId);
}

void SlotBoxUnlocking::StartUnlocking() {
    Progress* progress = Progress::Instance();
    // Having no current progress counts as a missing chest record, so that slot is emptied too.
    const Chest* chest = progress ? progress->chests.FindById(containtsChestId) : nullptr;
    if (!chest) {
        engine::Log::Error("Progress: chest slot " + std::to_string(_id) + " holds chest " +
                           std::to_string(containtsChestId) + ", which the player does not own; the slot is emptied");
        ExtractChest();
        return;
    }
    if (!calcSecondsToUnlock)
        throw std::logic_error("SlotBoxUnlocking: chest slot " + std::to_string(_id) +
                               " can not start unlocking before the unlock length rule is plugged in");
    const int seconds = calcSecondsToUnlock(data::ChestsConfig::Instance().Get(chest->type));
    unlockingState = UnlockingStates::Unlocking;
    const auto now = framework::ServerClock::Now();
    progressRangeTime.from = now;
    // Widened to 64 bits before multiplying, so that the tick count is not held to the range of an
    // int.
    progressRangeTime.to = now.AddTicks(static_cast<std::int64_t>(seconds) * engine::DateTime::TICKS_PER_SECOND);
    ++progress->slotsBoxUnlocking.quantityStartedUnlocking;
    onStartUnlocking.Raise(*this);
}

void SlotBoxUnlocking::Unlock() {
    unlockingState = UnlockingStates::Unlocked;
    onUnlocked.Raise(containtsChestId);
}

}  // namespace progress
