#pragma once
// The highlight of the card a dragged spell card is over: that card's select outline fades in in the given
// colour, and the one highlighted before fades out. One card is highlighted at a time.
#include "battle/cards/AbstractCard.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace framework {
class SelectShaderController;
}

namespace battle {

class CardShaderingSelect {
public:
    static constexpr float TIME_FADE_IN = 0.2f;
    static constexpr float TIME_FADE_OUT = 0.5f;

    // Highlights the card's select effect: the current one fades out, the card's is enabled, coloured and
    // fades in from 0 to 1. False when that card is highlighted already (or has no effects).
    bool TryShadering(AbstractCard* card, engine::Color color);
    // The current highlight, if any, fades from its value to 0 and is forgotten.
    void UnShadering();
    // The card highlighted now, or none.
    AbstractCard* Current() const { return _card.TryGet(); }

private:
    // The controller lives in its card: it is reached only while the card does.
    framework::SelectShaderController* Controller() const;

    engine::Ref<AbstractCard> _card;
};

}  // namespace battle
