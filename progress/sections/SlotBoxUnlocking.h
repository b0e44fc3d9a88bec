#pragma once
// The chest slots: a slot holds one owned chest (by its record id) through its unlocking, which runs on the
// server clock from StartUnlocking until the chest service calls Unlock.
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "data/economy/ChestsConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "framework/utils/ProgressRangeTime.h"
#include "progress/IIdentifiedItem.h"
#include "progress/IdentifiedItems.h"
#include "progress/RecordEvent.h"

namespace progress {

class SlotBoxUnlocking : public IIdentifiedItem {
public:
    static constexpr int UNDEFINED_ID = -1;

    enum class UnlockingStates {
        NoUnlocking = 0,  // empty, or holding a chest that waits to be started
        Unlocking = 1,    // the time range runs
        Unlocked = 2,     // the chest can be opened
    };
    ENGINE_ENUM_IN_CLASS(UnlockingStates, "Progress.SlotBoxUnlocking.UnlockingStates", NoUnlocking, Unlocking, Unlocked)

    // The unlock length in seconds of a chest kind. The rule belongs to the chest service, which plugs it in
    // at start-up; an empty rule unplugs it.
    using CalcSecondsToUnlock = std::function<int(const data::ChestsConfig::Data& chest)>;
    static void SetCalcSecondsToUnlock(CalcSecondsToUnlock calc) { calcSecondsToUnlock = std::move(calc); }
    static bool HasCalcSecondsToUnlock() { return static_cast<bool>(calcSecondsToUnlock); }

    framework::ProgressRangeTime progressRangeTime;  // the current unlocking, in server time
    int _id = UNDEFINED_ID;
    int containtsChestId = -1;  // -1: empty
    UnlockingStates unlockingState = UnlockingStates::NoUnlocking;

    int Id() const override { return _id; }
    void SetId(int id) override { _id = id; }

    bool IsBusy() const { return containtsChestId != -1; }
    // Puts a chest into the slot (waiting to be started); the time range is left as it was.
    void InsertChest(int chestId);
    // Empties the slot; onExtractedChest gets the chest id it held.
    void ExtractChest();
    // Starts the unlocking of the chest in the slot on the server clock, for as long as the plugged-in rule
    // gives for the chest's kind; the count of started unlockings rises after the rule was asked. A slot
    // whose chest record is gone is emptied instead, with an error line. Without a rule (or when the rule
    // throws) it throws and changes nothing.
    void StartUnlocking();
    void Unlock();

    engine::EventView<int> OnInsertedChest() { return onInsertedChest.View(); }
    engine::EventView<int> OnExtractedChest() { return onExtractedChest.View(); }
    engine::EventView<SlotBoxUnlocking&> OnStartUnlocking() { return onStartUnlocking.View(); }
    engine::EventView<int> OnUnlocked() { return onUnlocked.View(); }

    ENGINE_FIELDS(progressRangeTime, _id, containtsChestId, unlockingState)

private:
    static inline CalcSecondsToUnlock calcSecondsToUnlock;

    RecordEvent<int> onInsertedChest;
    RecordEvent<int> onExtractedChest;
    RecordEvent<SlotBoxUnlocking&> onStartUnlocking;
    RecordEvent<int> onUnlocked;
};

class SlotsBoxUnlockingIdentifiedItems : public IdentifiedItems<SlotBoxUnlocking> {
public:
    using UnlockingStates = SlotBoxUnlocking::UnlockingStates;

    int quantityStartedUnlocking = 0;  // unlockings ever started

    template <class Slots>
    static std::vector<SlotBoxUnlocking*> FilterByBusy(Slots& slots, bool mustBusy) {
        std::vector<SlotBoxUnlocking*> out;
        for (auto& slot : slots)
            if (Deref(slot).IsBusy() == mustBusy) out.push_back(&Deref(slot));
        return out;
    }
    template <class Slots>
    static std::vector<SlotBoxUnlocking*> FilterByStates(Slots& slots, std::initializer_list<UnlockingStates> states) {
        std::vector<SlotBoxUnlocking*> out;
        for (auto& slot : slots)
            for (auto state : states)
                if (Deref(slot).unlockingState == state) {
                    out.push_back(&Deref(slot));
                    break;
                }
        return out;
    }
    template <class Slots>
    static std::vector<SlotBoxUnlocking*> Exclude(Slots& slots, const SlotBoxUnlocking* excluded) {
        std::vector<SlotBoxUnlocking*> out;
        for (auto& slot : slots)
            if (&Deref(slot) != excluded) out.push_back(&Deref(slot));
        return out;
    }
    // Some busy slot holds that chest id.
    bool IsExistChestInSlots(int chestId) const {
        for (const auto& slot : _items)
            if (slot.IsBusy() && slot.containtsChestId == chestId) return true;
        return false;
    }

    ENGINE_FIELDS_WITH_BASE(IdentifiedItems<SlotBoxUnlocking>, quantityStartedUnlocking)

private:
    static SlotBoxUnlocking& Deref(SlotBoxUnlocking& slot) { return slot; }
    static SlotBoxUnlocking& Deref(SlotBoxUnlocking* slot) { return *slot; }
};

}  // namespace progress
