/*
 * Moves the select outline from card to card, remembering only the card lit last and reaching its
 * effects anew each time.
 */
#include "battle/targeting/CardShaderingSelect.h"

#include "framework/effects/ShadersManager.h"

namespace battle {

framework::SelectShaderController* CardShaderingSelect::Controller() const {
    AbstractCard* card = _card.TryGet();
    framework::ShadersManager* shaders = card ? card->ShadersManager() : nullptr;
    return shaders ? &shaders->select : nullptr;
}

bool CardShaderingSelect::TryShadering(AbstractCard* card, engine::Color color) {
    framework::ShadersManager* shaders = card ? card->ShadersManager() : nullptr;
    if (!shaders || _card == card) return false;
    // Must run before _card changes, since it finds the outline to fade through _card.
    UnShadering();
    framework::SelectShaderController& select = shaders->select;
    select.Enabled().SetValue(true);
    select.Color.SetValue(color);
    _card = card;
    select.InterpolateController.Interpolate(0, 1, TIME_FADE_IN);
    return true;
}

void CardShaderingSelect::UnShadering() {
    // Starts from the present value: an outline caught at 0.4 fades from 0.4, without a jump to 1.
    if (auto* select = Controller()) select->InterpolateController.Interpolate(select->Interpolate.Value(), 0, TIME_FADE_OUT);
    _card = nullptr;
}

}  // namespace battle
