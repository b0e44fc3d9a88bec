#pragma once
// The fade of a card being killed, on the card's object: as the kill starts, the card's shadow, elixir and
// back panels hide and its picture dissolves from 0 to 1 over the kill's length. The fade is bound to this
// view, so it stops when the card's object goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace battle {

class AbstractCard;

class CardDissolveVisualizerUI : public engine::Behaviour {
public:
    // Designer wiring: the card it fades; it listens to the card's kill from here on.
    void SetCard(AbstractCard* card);

private:
    void OnKilling(AbstractCard& card);

    engine::ScopedSubscription _onKilling;
};

}  // namespace battle
