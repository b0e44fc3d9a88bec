/*
 * Attaches both press relays before the machine starts, and takes over the slot's id only once
 * that start has succeeded.
 */
#include "lobby/chests/ItemSlotBoxUnlocking.h"

namespace lobby::SlotsBoxUnlocking {

void ItemSlotBoxUnlocking::Init(progress::SlotBoxUnlocking& slot) {
    _unlockSubscription =
        _stationBehaviour->OnClickUnlock().Subscribe([this] { onClickUnlock.Invoke(this); });
    _openSubscription = _stationBehaviour->OnClickOpen().Subscribe([this] { onClickOpen.Invoke(this); });
    _stationBehaviour->Init(slot);
    _id = slot.Id();
}

}  // namespace lobby::SlotsBoxUnlocking
