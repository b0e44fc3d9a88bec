/*
 * Init pairs widgets with saved slots by position and sets up two flows: presses go up from a
 * widget to the bar's events, and slot changes go down to all widgets. The bar does not filter by
 * slot; each look decides whether a change concerns it.
 */
#include "lobby/chests/SlotsBoxUnlockingUI.h"

#include <stdexcept>
#include <string>

#include "progress/Progress.h"

namespace lobby::SlotsBoxUnlocking {

std::vector<ItemSlotBoxUnlocking*> SlotsBoxUnlockingUI::Slots() const {
    std::vector<ItemSlotBoxUnlocking*> out;
    for (const auto& slot : _slots) out.push_back(slot.Get());
    return out;
}

void SlotsBoxUnlockingUI::Init() {
    // Dropping the old subscriptions first keeps a repeated Init from relaying each press twice.
    _subscriptions.clear();
    auto& saved = progress::Progress::Instance()->slotsBoxUnlocking.Items();
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        // With 4 widgets and 3 saved slots this throws at i = 3, after widgets 0 to 2 have
        // started.
        if (i >= saved.size())
            throw std::logic_error("SlotsBoxUnlockingUI: slot widget " + std::to_string(i) +
                                   " has no saved chest slot");
        progress::SlotBoxUnlocking& slot = saved.At(i);
        ItemSlotBoxUnlocking* item = _slots[i].Get();
        item->Init(slot);
        _subscriptions.emplace_back(
            item->OnClickUnlock().Subscribe([this](auto* it) { onClickUnlock.Invoke(it); }));
        _subscriptions.emplace_back(
            item->OnClickOpen().Subscribe([this](auto* it) { onClickOpen.Invoke(it); }));
        _subscriptions.emplace_back(slot.OnStartUnlocking().Subscribe(
            [this](progress::SlotBoxUnlocking& s) { OnStartUnlocking(s); }));
        // The event carries only the chest's id, so the slot's id is captured here to find the
        // slot later.
        _subscriptions.emplace_back(slot.OnExtractedChest().Subscribe(
            [this, slotId = slot.Id()](int chestId) { OnExtractedChest(slotId, chestId); }));
    }
}

void SlotsBoxUnlockingUI::OnStartUnlocking(progress::SlotBoxUnlocking& slot) {
    for (auto* item : Slots()) item->OnStartUnlockingSlot(slot);
}

void SlotsBoxUnlockingUI::OnExtractedChest(int slotId, int chestId) {
    auto* slot = progress::Progress::Instance()->slotsBoxUnlocking.FindById(slotId);
    if (!slot) return;
    for (auto* item : Slots()) item->OnExtractedChest(*slot, chestId);
}

}  // namespace lobby::SlotsBoxUnlocking
