#include "lobby/cards/ItemCardPlaceUI.h"

#include <stdexcept>

#include "lobby/cards/CardsCaptions.h"

namespace lobby {

void ItemCardPlaceUI::PlaceCard(const CardModelPtr& cardModel) {
    if (!cardModel) throw std::invalid_argument("ItemCardPlaceUI needs a card model to place");
    _isPlaced = true;
    _placedCardId = cardModel->InstanceId();
    WriteCaption(_caption, CardSummary(*cardModel));
}

void ItemCardPlaceUI::Clear() {
    _isPlaced = false;
    _placedCardId = -1;
    WriteCaption(_caption, EMPTY);
}

}  // namespace lobby
