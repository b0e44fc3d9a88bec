#include "lobby/frame/PlayerUI.h"

#include <string>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"

namespace lobby {

namespace {
// The share of the way to the next level. The top level has no next one (it needs 0 experience): the bar
// is full there instead of a division by zero.
float ExperienceFill(int experience, int needExperience) {
    if (needExperience <= 0) return 1.f;
    return static_cast<float>(experience) / static_cast<float>(needExperience);
}
}  // namespace

void PlayerUI::UpdateVisual() {
    if (!_playerData) {
        framework::CustomDebug::LogError("_playerData == null");
        return;
    }
    auto& progress = *progress::Progress::Instance();
    const progress::Player& saved = progress.player;

    // A login is what the player typed: shown as typed, never read as markup.
    _txtName->SetSupportRichText(false);
    _txtName->SetText(_playerData->Login());
    _txtLevel->SetText("LVL " + std::to_string(_playerData->Level()));
    _barExperience->SmoothSetFillAmount(
        ExperienceFill(_playerData->Experience(), saved.NeedExperienceToNextLevel()));
    _imgIco->SetSprite(engine::Sprite::Load(saved.Ico()));

    const StateData& look = _states.Item(progress.game.isActiveVip ? States::VIP : States::Base);
    _levelBodyImg->SetColor(look.colorLevelBody);
    _levelBGImg->SetColor(look.colorBG);
    _barExperience->SetFillAmountColor(look.colorFillAmount);
}

engine::Vector2 PlayerUI::TxtNameAnchoredPos() const { return _txtName->rectTransform()->anchoredPosition(); }

float PlayerUI::TxtNameFontSize() const { return static_cast<float>(_txtName->fontSize()); }

}  // namespace lobby
