#include "lobby/rewards/UnboxingVisualizer.h"

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"

namespace lobby {

void UnboxingVisualizer::Awake() {
    if (auto* zone = _btnTapZone.TryGet()) Own(zone->OnClick().Subscribe([this] { Tap(); }));
    if (auto* take = _btnTake.TryGet()) Own(take->OnClick().Subscribe([this] { ClickTake(); }));
}

void UnboxingVisualizer::SetModel(Model model) { _model = std::move(model); }

void UnboxingVisualizer::Default() {
    _rewardIndex = -1;
    SetTakeShown(_model.rewards.empty());
    UpdateCaption();
}

void UnboxingVisualizer::Tap() {
    if (!gameObject()->activeInHierarchy()) return;
    if (_rewardIndex + 1 >= static_cast<int>(_model.rewards.size())) return;
    ++_rewardIndex;
    ShowCurrentReward();
}

void UnboxingVisualizer::ShowCurrentReward() {
    RewardVisualizer* reveal = _rewardVisualizer.Get();
    reveal->SetModel(_model.rewards[static_cast<std::size_t>(_rewardIndex)]);
    if (reveal->RewardState() == RewardVisualizer::RewardStates::Showed) reveal->HideReward();
    reveal->Show();
    reveal->ShowReward();
    if (LeftRewardsToShow() == 0) SetTakeShown(true);
    UpdateCaption();
}

void UnboxingVisualizer::ClickTake() {
    if (_isTakeShown && gameObject()->activeInHierarchy()) Hide();
}

void UnboxingVisualizer::SetTakeShown(bool shown) {
    _isTakeShown = shown;
    if (auto* take = _btnTake.TryGet()) take->SwitchTo(shown);
}

void UnboxingVisualizer::UpdateCaption() {
    auto* caption = _caption.TryGet();
    if (!caption) return;
    const std::string chest = engine::Enum<data::Chests>::Name(_model.chestType) + " chest: ";
    caption->SetText(_isTakeShown ? chest + std::to_string(_model.rewards.size()) + " rewards, Take"
                                  : chest + std::to_string(LeftRewardsToShow()) + " rewards left");
}

}  // namespace lobby
