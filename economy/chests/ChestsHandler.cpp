#include "economy/chests/ChestsHandler.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/timed/ClockJump.h"
#include "framework/services/ServerClock.h"
#include "progress/Progress.h"

namespace economy {

namespace {
using UnlockingStates = progress::SlotBoxUnlocking::UnlockingStates;

bool IsUnlocking(const progress::SlotBoxUnlocking& slot) {
    return slot.IsBusy() && slot.unlockingState == UnlockingStates::Unlocking;
}

bool IsDue(const progress::SlotBoxUnlocking& slot) {
    return IsUnlocking(slot) && slot.progressRangeTime.IsTimeUp();
}

// The longest an unlocking of the slot's chest can take: the chest kind's minutes, and no longer than the
// range it was started with; zero when neither is known.
framework::TimeSpan LongestUnlocking(const progress::Progress& progress,
                                     const progress::SlotBoxUnlocking& slot) {
    const auto& range = slot.progressRangeTime;
    framework::TimeSpan longest = framework::Difference(range.from, range.to);
    const progress::Chest* chest = progress.chests.FindById(slot.containtsChestId);
    if (!chest) return longest;
    framework::TimeSpan chestMinutes;
    try {
        chestMinutes =
            framework::TimeSpan::FromMinutes(data::ChestsConfig::Instance().Get(chest->type).minuteToUnlock);
    } catch (const std::exception&) {
        return longest;  // a kind the data set lacks: the range's own length bounds it
    }
    return longest <= framework::TimeSpan::Zero() || chestMinutes < longest ? chestMinutes : longest;
}

// An unlocking started under a clock that ran ahead (or a clock gone back since) ends one unlocking from now
// at most, and its range starts now.
void BringBackWithinItsChest(const progress::Progress& progress, progress::SlotBoxUnlocking& slot) {
    auto& range = slot.progressRangeTime;
    const auto now = framework::ServerClock::Now();
    if (ClockJump::BringBackWithinPeriod(range.to, now, LongestUnlocking(progress, slot),
                                         "ChestsHandler: the unlocking of slot " + std::to_string(slot.Id())))
        range.from = now;
}
}  // namespace

framework::BackgroundLoop& ChestsHandler::Loop() {
    static framework::BackgroundLoop loop("ChestsHandler", DELAY_MILLISECONDS);
    return loop;
}

bool ChestsHandler::IsRunning() { return Loop().IsRunning(); }

void ChestsHandler::Run() { Loop().Run(&Pass); }

void ChestsHandler::Stop() { Loop().Stop(); }

int ChestsHandler::CalcAllSecondToUnlock(const data::ChestsConfig::Data& chest) {
    const progress::Progress* progress = progress::Progress::Instance();
    if (!progress)
        throw std::logic_error("ChestsHandler: no saved progress to read the started unlockings from");
    if (progress->slotsBoxUnlocking.quantityStartedUnlocking == 0) return SECONDS_TO_UNLOCK_FIRST;
    return chest.minuteToUnlock * 60;
}

void ChestsHandler::Install() { progress::SlotBoxUnlocking::SetCalcSecondsToUnlock(&CalcAllSecondToUnlock); }

void ChestsHandler::Pass() {
    // The due slots are found first and each is looked up again before it is unlocked: a listener of an
    // unlock may change the slots (or load another save).
    std::vector<int> due;
    if (progress::Progress* progress = progress::Progress::Instance())
        for (auto& slot : progress->slotsBoxUnlocking.Items()) {
            if (IsUnlocking(slot)) BringBackWithinItsChest(*progress, slot);
            if (IsDue(slot)) due.push_back(slot.Id());
        }
    for (int id : due) {
        progress::Progress* progress = progress::Progress::Instance();
        progress::SlotBoxUnlocking* slot = progress ? progress->slotsBoxUnlocking.FindById(id) : nullptr;
        if (slot && IsDue(*slot)) slot->Unlock();
    }
}

}  // namespace economy
