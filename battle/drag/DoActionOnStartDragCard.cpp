/*
 * Supplies the dragger's OnStartDrag as the event the base class subscribes to in Awake.
 */
#include "battle/drag/DoActionOnStartDragCard.h"

#include "battle/drag/CardDragger.h"

namespace battle {

engine::EventView<AbstractCard*> DoActionOnStartDragCard::DragEvent(CardDragger& dragger) const {
    return dragger.OnStartDrag();
}

}  // namespace battle
