/*
 * Builds the live card object of one inventory tile and relays its taps: SetModel empties the
 * place-holder, has CreateCard make the object there, then initialises it and listens to it.
 */
#include "lobby/cards/CardInventoryWrapper.h"

#include <stdexcept>
#include <utility>

#include "battle/cards/CardsCustomPrefabCreator.h"
#include "framework/utils/GameFuncs.h"

namespace lobby {

void CardInventoryWrapper::SetModel(CardModelPtr cardModel) {
    // A null model throws before anything changes, so the tile keeps its earlier card.
    if (!cardModel) throw std::invalid_argument("CardInventoryWrapper needs a card model");
    _cardModel = std::move(cardModel);
    framework::GameFuncs::DestroyAllChilds(_cardPlaceHolder->transform());
    // The old card's subscription ends here, so a failure in CreateCard leaves none behind.
    _cardClicks.Reset();
    battle::AbstractCard* card = CreateCard(_cardModel->Data().CardType());
    _card = card;
    card->transform()->SetLocalPosition({0, 0, 0});
    card->Init(_cardModel, nullptr, {});
    _cardClicks = card->OnPointerUp().Subscribe([this](battle::AbstractCard*) { onClick.Invoke(this); });
}

battle::AbstractCard* CardInventoryWrapper::CreateCard(const framework::EnumValue& cardType) {
    return battle::CardsCustomPrefabCreator(_heroCardTemplate, _spellCardTemplate, _cardPlaceHolder.TryGet())
        .Create(cardType);
}

}  // namespace lobby
