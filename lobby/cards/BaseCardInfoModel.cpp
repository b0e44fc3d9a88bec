/*
 * Refuses an empty card model at construction, because the getters that read the card dereference
 * it unchecked.
 */
#include "lobby/cards/BaseCardInfoModel.h"

#include <stdexcept>
#include <utility>

namespace lobby {

BaseCardInfoModel::BaseCardInfoModel(CardModelPtr cardModel) : _cardModel(std::move(cardModel)) {
    if (!_cardModel) throw std::invalid_argument("BaseCardInfoModel needs a card model");
}

}  // namespace lobby
