#include "progress/sections/SlotBoxUnlocking.h"

#include <string>

#include "data/economy/ChestsConfig.h"
#include "engine/core/Log.h"
#include "framework/services/ServerClock.h"
#include "progress/Progress.h"

namespace progress {

namespace {
// The unlocking length of a chest: 3 seconds for the player's very first unlocking, then the chest kind's
// minutes.
int SecondsToUnlock(const Progress& progress, data::Chests chest) {
    if (progress.slotsBoxUnlocking.quantityStartedUnlocking == 0) return 3;
    return data::ChestsConfig::Instance().Get(chest).minuteToUnlock * 60;
}
}  // namespace

void SlotBoxUnlocking::InsertChest(int chestId) {
    containtsChestId = chestId;
    unlockingState = UnlockingStates::NoUnlocking;
    onInsertedChest.Raise(chestId);
}

void SlotBoxUnlocking::ExtractChest() {
    const int chestId = containtsChestId;
    containtsChestId = -1;
    unlockingState = UnlockingStates::NoUnlocking;
    onExtractedChest.Raise(chestId);
}

void SlotBoxUnlocking::StartUnlocking() {
    Progress* progress = Progress::Instance();
    const Chest* chest = progress ? progress->chests.FindById(containtsChestId) : nullptr;
    if (!chest) {
        engine::Log::Error("Progress: chest slot " + std::to_string(_id) + " holds chest " +
                           std::to_string(containtsChestId) + ", which the player does not own; the slot is emptied");
        ExtractChest();
        return;
    }
    unlockingState = UnlockingStates::Unlocking;
    const auto now = framework::ServerClock::Now();
    progressRangeTime.from = now;
    progressRangeTime.to = now.AddTicks(static_cast<std::int64_t>(SecondsToUnlock(*progress, chest->type)) * engine::DateTime::TICKS_PER_SECOND);
    ++progress->slotsBoxUnlocking.quantityStartedUnlocking;
    onStartUnlocking.Raise(*this);
}

void SlotBoxUnlocking::Unlock() {
    unlockingState = UnlockingStates::Unlocked;
    onUnlocked.Raise(containtsChestId);
}

}  // namespace progress
