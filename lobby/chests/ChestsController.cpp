/*
 * Check pairs the first unplaced chest with a slot and hands MoveTo a callback; MoveTo starts the
 * Flight coroutine, which runs the callback after landing. Saved progress changes only in that
 * callback, so until then the chest still counts as unplaced. Init has to come first, because it
 * records the point from which the flights start.
 */
#include "lobby/chests/ChestsController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Sprite.h"
#include "framework/containers/EnumValue.h"
#include "progress/Progress.h"
#include "progress/SavedRecordLink.h"
#include "progress/models/ProxyData.h"

namespace lobby {

namespace {
progress::Progress& Saved() { return *progress::Progress::Instance(); }
}  // namespace

bool ChestsController::IsExistFreeSlots() { return !GetFreeSlots().empty(); }

std::vector<progress::SlotBoxUnlocking*> ChestsController::GetFreeSlots() {
    return progress::SlotsBoxUnlockingIdentifiedItems::FilterByBusy(Saved().slotsBoxUnlocking.Items(), false);
}

std::vector<progress::Chest*> ChestsController::GetUnPlacedChests() {
    std::vector<progress::Chest*> out;
    for (auto& chest : Saved().chests.Items())
        if (!Saved().slotsBoxUnlocking.IsExistChestInSlots(chest.Id())) out.push_back(&chest);
    return out;
}

void ChestsController::Init(SlotsBoxUnlocking::SlotsBoxUnlockingUI* slotsBoxUnlockingUI) {
    _pnlChest->Hide();
    _slotsBoxUnlockingUI = slotsBoxUnlockingUI;
    // Only x and y are kept; the flight moves the image in the plane z = 0.
    const engine::Vector3 start = _imgChest->transform()->position();
    _startPosition = {start.x, start.y, 0};
}

void ChestsController::Check() {
    if (!_isFlying) s_isMovingChestToSlot = false;
    const auto free = GetFreeSlots();
    const auto unplaced = GetUnPlacedChests();
    if (unplaced.empty()) return;
    // The flight lasts many frames, so the callbacks keep a link and a slot id and look the
    // records up again on landing instead of holding pointers to them.
    const progress::SavedRecordLink<progress::Chest> chest(*unplaced.front());
    if (!free.empty()) {
        _markerWarning->Hide();
        MoveTo(*unplaced.front(), *free.front(), [chest, slotId = free.front()->Id()] {
            auto* slot = Saved().slotsBoxUnlocking.FindById(slotId);
            auto* record = chest.TryGet();
            // The slot was free at take-off but may have been filled or removed since; inserting
            // regardless could replace another chest.
            if (!slot || !record || slot->IsBusy()) {
                engine::Log::Warning("ChestsController: chest " + std::to_string(chest.Id()) +
                                     " stays unplaced, its slot " + std::to_string(slotId) +
                                     " was taken during the flight");
                return;
            }
            slot->InsertChest(record->Id());
        });
        return;
    }
    auto& slots = Saved().slotsBoxUnlocking.Items();
    if (slots.empty())
        throw std::logic_error("ChestsController: the progress has no chest slot to fly a chest to");
    _markerWarning->Show();
    // The chest is removed on landing and not at take-off, so a flight that is stopped loses
    // nothing.
    MoveTo(*unplaced.front(), slots.front(), [chest] {
        if (chest.TryGet()) Saved().chests.RemoveById(chest.Id());
    });
}

void ChestsController::MoveTo(const progress::Chest& chest, const progress::SlotBoxUnlocking& slot,
                              std::function<void()> onCompleted) {
    // A flight stopped here never reaches its callback, so its chest stays unplaced.
    StopCoroutine(_flight);
    const auto sprite = progress::ProxyData::GetSprite(framework::EnumValue::Of(chest.type));
    _imgChest->SetSprite(sprite && !sprite->empty() ? engine::Sprite::Load(*sprite) : nullptr);
    _flight = StartCoroutine(Flight(slot.Id(), std::move(onCompleted)));
}

engine::Coroutine ChestsController::Flight(int slotId, std::function<void()> onCompleted) {
    s_isMovingChestToSlot = true;
    _isFlying = true;
    _pnlChest->Show();
    co_await engine::WaitForSeconds(_timeDelay);
    engine::Transform* image = _imgChest->transform();
    // The frame times are summed with the clock's own slack, so that frames of 0.02 s end a 1.5 s flight
    // on its 75th frame.
    for (double t = 0; t + engine::kTimeEpsilon < _timeMoving; t += engine::Time::deltaTime()) {
        // The share stays below 1: with 0.02 s frames and a 1.5 s flight the last one drawn is
        // 1.48 / 1.5, about 0.99, and then the image is hidden. A flight length of 0 skips the
        // loop, so there is no division by zero.
        const float a = std::clamp(static_cast<float>(t / _timeMoving), 0.f, 1.f);
        const engine::Vector3 target = TargetPosition(slotId);
        image->SetPosition({_startPosition.x + a * (target.x - _startPosition.x),
                            _startPosition.y + a * (target.y - _startPosition.y), 0});
        // With the default scales 1 and 0.5, half way gives 1 + 0.5 * (0.5 - 1) = 0.75.
        const float s = _startScale + a * (_endScale - _startScale);
        image->SetLocalScale({s, s, 1});
        co_await engine::NextFrame();
    }
    _pnlChest->Hide();
    // The flag is cleared before the callback, so the callback already sees the flight as over.
    EndFlight();
    if (onCompleted) onCompleted();
}

engine::Vector3 ChestsController::TargetPosition(int slotId) const {
    if (auto* bar = _slotsBoxUnlockingUI.TryGet())
        for (auto* item : bar->Slots())
            if (item->Id() == slotId) return item->transform()->position();
    // With the start as its target the icon does not travel; it only shrinks in place.
    return _startPosition;
}

void ChestsController::EndFlight() {
    // The flag is shared by all controllers, so one without a flight of its own must not clear it.
    // This also makes a second call, from OnDestroy after OnDisable, harmless.
    if (!_isFlying) return;
    _isFlying = false;
    s_isMovingChestToSlot = false;
}

void ChestsController::OnDisable() {
    StopCoroutine(_flight);
    EndFlight();
}

void ChestsController::OnDestroy() {
    StopCoroutine(_flight);
    EndFlight();
}

}  // namespace lobby
