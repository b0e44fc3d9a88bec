#pragma once
// The counter beside the collection: the cards the player owns (hero and spell cards) against the cards of
// the catalogue, "7/19".
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace lobby {

class CollectedCardsUI : public framework::Panel {
public:
    // Designer wiring.
    void SetTextCollected(engine::Text* text) { _txtCollected = text; }

    void UpdateVisual();

private:
    engine::Ref<engine::Text> _txtCollected;
};

}  // namespace lobby
