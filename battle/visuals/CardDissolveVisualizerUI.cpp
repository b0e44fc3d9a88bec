/*
 * Reacts to the start of a card's kill by hiding its side panels and running the dissolve on its
 * shaders. Panels that are absent are skipped one by one.
 */
#include "battle/visuals/CardDissolveVisualizerUI.h"

#include "battle/cards/AbstractCard.h"
#include "framework/utils/GameFuncs.h"

namespace battle {

void CardDissolveVisualizerUI::SetCard(AbstractCard* card) {
    _onKilling.Reset();
    if (card) _onKilling = card->OnKilling().Subscribe([this](AbstractCard* c) { OnKilling(*c); });
}

void CardDissolveVisualizerUI::OnKilling(AbstractCard& card) {
    if (auto* art = card.ArtSystem()) {
        if (art->Shadow()) art->Shadow()->Hide();
        if (art->Elixir()) art->Elixir()->Hide();
        if (art->Back()) art->Back()->Hide();
    }
    framework::ShadersManager* shaders = card.ShadersManager();
    // Without a shaders manager the kill shows only the hidden panels.
    if (!shaders) return;
    // The effect is switched on first, then the interpolation drives its amount over the killing
    // duration.
    shaders->dissolve.Enabled().SetValue(true);
    framework::GameFuncs::Instance()->InterpolateCor(
        this, [shaders](float n) { shaders->dissolve.SetInterpolate(n); }, 0, 1, card.KillingDuration());
}

}  // namespace battle
