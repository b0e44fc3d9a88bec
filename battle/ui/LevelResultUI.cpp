/*
 * Writes the battle's outcome into the widgets wired by the scene. The three fill methods are
 * independent, and each overwrites what its last call wrote, so one part can be refilled without
 * the others. Reward rows also ask for the chest slots and the sprite path during the call, so
 * they show that moment and don't follow later changes.
 */
#include "battle/ui/LevelResultUI.h"

#include "battle/level/BattleServices.h"
#include "data/enums/Chests.h"
#include "engine/ui/Sprite.h"
#include "framework/localization/Localizer.h"
#include "framework/utils/TextDecorator.h"
#include "progress/models/ProxyData.h"

namespace battle {

void LevelResultUI::Awake() {
    if (auto* ok = _btnOK.TryGet())
        Own(ok->OnClick().Subscribe([] { BattleServices::loadSceneWithPreloader(LOBBY_SCENE); }));
}

void LevelResultUI::SwitchTo(LevelEnds levelEnds) {
    const Data& data = _mapData.Item(levelEnds);
    const engine::Color c = data.txtColorWinLoose;
    // A colour of (1, 0.8, 0) gives an effect of (0.1, 0.08, 0, 0.5) and a gradient of (0.5, 0.4,
    // 0, 1). The entry's own alpha reaches only the caption.
    const engine::Color effect{0.1f * c.r, 0.1f * c.g, 0.1f * c.b, 0.5f};
    const engine::Color gradient{0.5f * c.r, 0.5f * c.g, 0.5f * c.b, 1};
    engine::Text* caption = _txtResultWinLoose.Get();
    caption->SetColor(c);
    // The current distances are read back and passed in again, so recolouring keeps the offsets
    // set on the caption.
    caption->SetOutline(effect, caption->outline().distance.x);
    caption->SetShadow(effect, caption->shadow().distance);
    if (auto* left = _imgGradientLeft.TryGet()) left->SetColor(gradient);
    if (auto* right = _imgGradientRight.TryGet()) right->SetColor(gradient);
    caption->SetText(framework::Localizer::Localize(data.textWinLoose));
}

void LevelResultUI::UpdateMMR(int lastMMR, int newMMR) {
    const int delta = newMMR - lastMMR;
    // std::to_string writes the minus itself, so only a gain needs a sign added: 1200 to 1185
    // gives "-15".
    const std::string change = delta > 0
        ? framework::TextDecorator::TagColor("+" + std::to_string(delta), engine::Color{0, 1, 0, 1})
        : framework::TextDecorator::TagColor(std::to_string(delta), engine::Color{1, 0, 0, 1});
    _txtMMR->SetText(std::to_string(lastMMR) + " mmr" + " " + change);
}

void LevelResultUI::UpdateRewards(const std::vector<LevelReward>& rewards) {
    // Rows from an earlier call go first, otherwise the new rewards would be appended to them.
    _rewards.DestroyAll();
    for (const LevelReward& reward : rewards) {
        ItemLevelReward* row = _rewards.CreateNewItem();
        // The reward is already in the progress; the row only tells whether a chest slot is free now.
        if (reward.enumType.Is<data::Chests>() && !BattleServices::isExistFreeSlots()) {
            row->SetText(CHEST_SLOTS_FULL);
            row->Warning()->Show();
        } else {
            row->SetText("+" + std::to_string(reward.quantity));
            row->Warning()->Hide();
        }
        const auto sprite = progress::ProxyData::GetSprite(reward.enumType);
        // A missing or empty sprite path clears the icon instead of attempting a load.
        row->SetIco(sprite && !sprite->empty() ? engine::Sprite::Load(*sprite) : nullptr);
    }
}

}  // namespace battle
