/*
 * Steps through the rewards of an opened chest with one index, _rewardIndex, from which the
 * counter, the current reward and the end of the reveal are all derived. SetModel has to come
 * before Default, which reads the number of rewards, and Init before the first tap, which needs
 * the reveal. Each tap then moves the index on and hands that reward to the shared reveal, until
 * none is left and ShowSummary swaps the counter for the strip and Take.
 */
#include "lobby/rewards/UnboxingVisualizer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "framework/containers/EnumValue.h"
#include "lobby/rewards/UnboxingMinRewardsVisualizer.h"
#include "progress/models/ProxyData.h"

namespace lobby {

namespace {
void MoveTo(engine::Image* image, engine::Transform* point) {
    if (image && point) image->transform()->SetPosition(point->position());
}
}  // namespace

void UnboxingVisualizer::Configure(const Parts& parts) {
    _pnlLeftRewards = parts.pnlLeftRewards;
    _pointTop = parts.pointTop;
    _pointCenter = parts.pointCenter;
    _txtLeft = parts.txtLeft;
    _icoUnboxedChest = parts.icoUnboxedChest;
    _btnTapZone = parts.btnTapZone;
    _btnTake = parts.btnTake;
    _minRewardsVisualizer = parts.minRewardsVisualizer;
}

void UnboxingVisualizer::Awake() {
    if (auto* zone = _btnTapZone.TryGet()) Own(zone->OnClick().Subscribe([this] { Tap(); }));
    if (auto* take = _btnTake.TryGet()) Own(take->OnClick().Subscribe([this] { ClickTake(); }));
}

void UnboxingVisualizer::SetModel(Model model) {
    if (auto* chest = _icoUnboxedChest.TryGet()) {
        const auto sprite = progress::ProxyData::GetSprite(framework::EnumValue::Of(model.chestType));
        chest->SetSprite(sprite ? engine::Sprite::Load(*sprite) : nullptr);
    }
    // The chest picture above reads the parameter before it is moved from; the strip below is
    // given _model, because the parameter no longer holds the rewards.
    _model = std::move(model);
    if (auto* strip = _minRewardsVisualizer.TryGet()) strip->SetModel(_model);
}

void UnboxingVisualizer::Default() {
    // With -1 the count of rewards left equals the whole list: for three rewards, 3 - (-1) - 1 =
    // 3.
    _rewardIndex = -1;
    if (auto* strip = _minRewardsVisualizer.TryGet()) strip->Hide();
    if (auto* take = _btnTake.TryGet()) take->Hide();
    if (auto* left = _pnlLeftRewards.TryGet()) left->Show();
    MoveTo(_icoUnboxedChest.TryGet(), _pointCenter.TryGet());
    if (auto* text = _txtLeft.TryGet()) text->SetText(std::to_string(LeftRewardsToShow()));
    // Nothing will be revealed, so no tap would ever bring Take: the summary (empty) and Take come now.
    if (_model.rewards.empty()) ShowSummary();
}

void UnboxingVisualizer::Tap() {
    if (!gameObject()->activeInHierarchy()) return;
    // With three rewards a tap at index 2 stops here, since 2 + 1 >= 3, so CurrentReward stays
    // within the list. An empty list stops at the first tap.
    if (_rewardIndex + 1 >= static_cast<int>(_model.rewards.size())) return;
    ++_rewardIndex;
    ShowCurrentReward();
}

void UnboxingVisualizer::ShowCurrentReward() {
    RewardVisualizer* reveal = _rewardVisualizer.Get();
    reveal->SetModel(CurrentReward());
    // The same reveal serves every reward, so one still standing at Showed from the previous
    // reward is taken back before the next starts.
    if (reveal->RewardState() == RewardVisualizer::RewardStates::Showed) reveal->HideReward();
    reveal->Show();
    reveal->ShowReward();
    if (auto* text = _txtLeft.TryGet()) text->SetText(std::to_string(LeftRewardsToShow()));
    // This is reached in the same call that starts the last reveal, so the summary is already set
    // up while that reveal plays.
    if (LeftRewardsToShow() == 0) ShowSummary();
}

void UnboxingVisualizer::ShowSummary() {
    if (auto* strip = _minRewardsVisualizer.TryGet()) {
        strip->Show();
        strip->UpdateVisual();
    }
    if (auto* take = _btnTake.TryGet()) take->Show();
    if (auto* left = _pnlLeftRewards.TryGet()) left->Hide();
    MoveTo(_icoUnboxedChest.TryGet(), _pointTop.TryGet());
}

bool UnboxingVisualizer::IsTakeShown() const {
    const auto* take = _btnTake.TryGet();
    return take && take->IsShowed();
}

void UnboxingVisualizer::ClickTake() {
    if (gameObject()->activeInHierarchy()) Hide();
}

}  // namespace lobby
