#include "lobby/chests/AbstractState.h"

#include <stdexcept>

#include "economy/chests/ChestsHandler.h"
#include "engine/core/Enum.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/TimeSpan.h"
#include "progress/Progress.h"
#include "progress/models/ChestModel.h"

namespace lobby::SlotsBoxUnlocking {

void AbstractState::Init(framework::IStateSwitcher<AbstractState>* stateSwitcher, int slotId) {
    _stateSwitcher = stateSwitcher;
    _slotId = slotId;
}

void AbstractState::Stop() {
    Hide();
    _slotSubscription.Reset();
}

progress::SlotBoxUnlocking& AbstractState::Slot() const {
    auto* slot = progress::Progress::Instance()->slotsBoxUnlocking.FindById(_slotId);
    if (!slot) throw std::logic_error("Undefined chest slot in progress by Id " + std::to_string(_slotId));
    return *slot;
}

void AbstractState::SetCaptionText(const std::string& text) {
    if (auto* caption = _caption.TryGet()) caption->SetText(text);
}

std::string AbstractState::ChestName() const {
    const progress::ChestModel chest(Slot().containtsChestId);
    return engine::Enum<data::Chests>::Name(chest.progress.Type()) + " chest";
}

std::string AbstractState::UnlockingTimeText() const {
    const progress::ChestModel chest(Slot().containtsChestId);
    const int seconds = economy::ChestsHandler::CalcAllSecondToUnlock(*chest.configData);
    return framework::GameFuncs::GetStrTimeLeft(framework::TimeSpan::FromSeconds(seconds));
}

}  // namespace lobby::SlotsBoxUnlocking
