#pragma once
// Runs designer-chosen actions each time the card dragger on the same object begins a drag.
#include "battle/drag/DoActionOnDragCard.h"

namespace battle {

class DoActionOnStartDragCard : public DoActionOnDragCard {
protected:
    engine::EventView<AbstractCard*> DragEvent(CardDragger& dragger) const override;
};

}  // namespace battle
