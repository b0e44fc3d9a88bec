/*
 * Supplies the given dragger's OnEndDrag as the event to listen to.
 */
#include "battle/drag/DoActionOnEndDragCard.h"

#include "battle/drag/CardDragger.h"

namespace battle {

engine::EventView<AbstractCard*> DoActionOnEndDragCard::DragEvent(CardDragger& dragger) const {
    return dragger.OnEndDrag();
}

}  // namespace battle
