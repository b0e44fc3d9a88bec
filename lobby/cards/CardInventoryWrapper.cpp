#include "lobby/cards/CardInventoryWrapper.h"

#include <stdexcept>
#include <utility>

#include "lobby/cards/CardsCaptions.h"

namespace lobby {

void CardInventoryWrapper::SetModel(CardModelPtr cardModel) {
    if (!cardModel) throw std::invalid_argument("CardInventoryWrapper needs a card model");
    _cardModel = std::move(cardModel);
}

void CardInventoryWrapper::UpdateVisual() {
    if (_cardModel) WriteCaption(_caption, CardSummary(*_cardModel));
}

}  // namespace lobby
