#include "lobby/chests/UnlockBoxModal.h"

#include <stdexcept>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "progress/Progress.h"

namespace lobby {

namespace {
progress::SlotBoxUnlocking& SavedSlot(int slotId) {
    auto* slot = progress::Progress::Instance()->slotsBoxUnlocking.FindById(slotId);
    if (!slot) throw std::logic_error("Undefined chest slot in progress by Id " + std::to_string(slotId));
    return *slot;
}
}  // namespace

void UnlockBoxModal::Awake() {
    BaseModal::Awake();
    if (auto* button = _btnUnlock.TryGet()) Own(button->OnClick().Subscribe([this] { ClickUnlock(); }));
}

void UnlockBoxModal::Init(int slotId) {
    progress::SlotBoxUnlocking& slot = SavedSlot(slotId);
    _unlockedSubscription.Reset();
    _slotId = slotId;
    _unlockedSubscription = slot.OnUnlocked().Subscribe([this](int /*chestId*/) { OnUnlocked(); });
    _chestModel.emplace(slot.containtsChestId);
    UpdateCaption();
}

void UnlockBoxModal::Update() {
    if (_chestModel) UpdateCaption();
}

void UnlockBoxModal::UpdateCaption() {
    if (!_caption) return;
    const auto& price = _chestModel->configData->priceUnlock;
    _caption->SetText(engine::Enum<data::Chests>::Name(_chestModel->progress.Type()) +
                      " chest: " + SavedSlot(_slotId).progressRangeTime.StrTimeLeft() +
                      " left; unlock now for " + std::to_string(price.value) + " " + price.Current().Name());
}

void UnlockBoxModal::ClickUnlock() {
    if (!_chestModel || !gameObject()->activeInHierarchy()) return;
    const auto& price = _chestModel->configData->priceUnlock;
    if (!price.Current().Is<data::GameResources>())
        throw std::logic_error("Undefined: " + price.Current().Name());
    const auto resource = price.Current().As<data::GameResources>();
    progress::Game& game = progress::Progress::Instance()->game;
    const int have = game.GetResource(resource);
    if (have < price.value) {
        onNoEnoughResources.Invoke(resource, price.value - have);
        return;
    }
    game.SetResource(resource, have - price.value);
    SavedSlot(_slotId).Unlock();
}

void UnlockBoxModal::OnUnlocked() {
    _unlockedSubscription.Reset();
    Hide();
}

}  // namespace lobby
