/*
 * Ties a button to its spell model and passes the engine button's clicks on as onClick.
 */
#include "battle/ui/BaseSpellButton.h"

#include "engine/ui/Sprite.h"

namespace battle {

void BaseSpellButton::Init(SpellModel& model) {
    _model = &model;
    if (auto* ico = _ico.TryGet()) {
        const auto* visual = model.VisualizeData();
        // Without visual data or an icon path the sprite is cleared, so no earlier icon stays.
        ico->SetSprite(visual && !visual->ico.empty() ? engine::Sprite::Load(visual->ico) : nullptr);
    }
    if (auto* btn = _btn.TryGet()) _onButtonClick = btn->OnClick().Subscribe([this] { onClick.Invoke(); });
}

void BaseSpellButton::OnDestroy() { _onButtonClick.Reset(); }

}  // namespace battle
