#include "economy/chests/ChestsHandler.h"

#include <stdexcept>
#include <vector>

#include "progress/Progress.h"

namespace economy {

namespace {
using UnlockingStates = progress::SlotBoxUnlocking::UnlockingStates;

bool IsDue(const progress::SlotBoxUnlocking& slot) {
    return slot.IsBusy() && slot.unlockingState == UnlockingStates::Unlocking &&
           slot.progressRangeTime.IsTimeUp();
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
    if (const progress::Progress* progress = progress::Progress::Instance())
        for (const auto& slot : progress->slotsBoxUnlocking.Items())
            if (IsDue(slot)) due.push_back(slot.Id());
    for (int id : due) {
        progress::Progress* progress = progress::Progress::Instance();
        progress::SlotBoxUnlocking* slot = progress ? progress->slotsBoxUnlocking.FindById(id) : nullptr;
        if (slot && IsDue(*slot)) slot->Unlock();
    }
}

}  // namespace economy
