/*
 * Init fills the modal from a saved slot and its chest, Update refreshes the time left, and
 * ClickUnlock takes the price and unlocks the slot. The modal closes on the slot's unlocked event,
 * not on the click, so an unlock from elsewhere closes it too. The slot is kept by id and looked
 * up at each use.
 */
#include "lobby/chests/UnlockBoxModal.h"

#include <stdexcept>
#include <string>

#include "economy/chests/ChestRewardHandler.h"
#include "engine/core/GameObject.h"
#include "lobby/chests/ChestIcons.h"
#include "progress/Progress.h"

namespace lobby {

namespace {
progress::SlotBoxUnlocking& SavedSlot(int slotId) {
    auto* slot = progress::Progress::Instance()->slotsBoxUnlocking.FindById(slotId);
    if (!slot) throw std::logic_error("Undefined chest slot in progress by Id " + std::to_string(slotId));
    return *slot;
}
}  // namespace

void UnlockBoxModal::Configure(const Parts& parts) {
    _chestIco = parts.chestIco;
    _txtTimeLeft = parts.txtTimeLeft;
    _icoValuePrice = parts.icoValuePrice;
    _btnUnlock = parts.btnUnlock;
    _containsRewards.Configure(parts.containsRewards, parts.rewardTemplate);
}

void UnlockBoxModal::Awake() {
    BaseModal::Awake();
    if (auto* button = _btnUnlock.TryGet()) Own(button->OnClick().Subscribe([this] { ClickUnlock(); }));
}

void UnlockBoxModal::Init(int slotId) {
    progress::SlotBoxUnlocking& slot = SavedSlot(slotId);
    // The lookup above throws on an unknown id before anything changes. Dropping the old
    // subscription here keeps the previously shown slot from closing the modal.
    _unlockedSubscription.Reset();
    _slotId = slotId;
    _unlockedSubscription = slot.OnUnlocked().Subscribe([this](int /*chestId*/) { OnUnlocked(); });
    // A filled model also marks the modal as initialised; Update and ClickUnlock do nothing
    // without it.
    _chestModel.emplace(slot.containtsChestId);
    _chestIco->SetSprite(LoadIcon(framework::EnumValue::Of(_chestModel->progress.Type())));
    const auto& price = _chestModel->configData->priceUnlock;
    _icoValuePrice->SetIco(LoadIcon(price.Current()));
    _icoValuePrice->SetText(std::to_string(price.value));
    ShowRewardsCanDrop();
    _txtTimeLeft->SetText(slot.progressRangeTime.StrTimeLeft());
}

void UnlockBoxModal::ShowRewardsCanDrop() {
    // The rows of the previous chest go first, or they would pile up with each Init.
    _containsRewards.DestroyAll();
    for (const auto& [kind, range] : economy::ChestRewardHandler::GetRewardsCanDrops(*_chestModel->configData).rewards) {
        auto* item = _containsRewards.CreateNewItem();
        item->SetIco(LoadIcon(kind));
        item->SetText(QuantityRangeText(range));
    }
}

std::string UnlockBoxModal::QuantityRangeText(const framework::NumberRange<int>& range) {
    // A range of 5 to 5 reads "x5", and 2 to 7 reads "2 - 7".
    return range.min == range.max ? "x" + std::to_string(range.min)
                                  : std::to_string(range.min) + " - " + std::to_string(range.max);
}

void UnlockBoxModal::Update() {
    if (_chestModel) _txtTimeLeft->SetText(SavedSlot(_slotId).progressRangeTime.StrTimeLeft());
}

void UnlockBoxModal::ClickUnlock() {
    if (!_chestModel || !gameObject()->activeInHierarchy()) return;
    const auto& price = _chestModel->configData->priceUnlock;
    // A price that is not a game resource throws before the balance is touched.
    if (!price.Current().Is<data::GameResources>())
        throw std::logic_error("Undefined: " + price.Current().Name());
    const auto resource = price.Current().As<data::GameResources>();
    progress::Game& game = progress::Progress::Instance()->game;
    const int have = game.GetResource(resource);
    // Holding exactly the price is enough. With 12 held and a price of 30, listeners are told that
    // 18 are lacking, and nothing is taken.
    if (have < price.value) {
        onNoEnoughResources.Invoke(resource, price.value - have);
        return;
    }
    // The balance is written before the unlock, so code reacting to the unlock reads the amount
    // left after payment.
    game.SetResource(resource, have - price.value);
    SavedSlot(_slotId).Unlock();
}

void UnlockBoxModal::OnUnlocked() {
    _unlockedSubscription.Reset();
    Hide();
}

}  // namespace lobby
