/*
 * Builds the zero price once as a member, since PriceUpgrade returns a reference to it.
 */
#include "lobby/cards/UndefinedCardInfoModel.h"

#include "data/enums/GameResources.h"

namespace lobby {

UndefinedCardInfoModel::UndefinedCardInfoModel()
    : _priceUpgrade(framework::EnumTypesOf<data::GameResources>(), data::GameResources::Coins, 0) {}

}  // namespace lobby
