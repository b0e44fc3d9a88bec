/*
 * Shows one card object under a holder and relays taps on the button. Configure has to come before
 * Awake, because the card maker copies in the templates and holder it is given when it is made.
 */
#include "lobby/cards/ItemCardPlaceUI.h"

#include <stdexcept>

#include "battle/cards/AbstractCard.h"
#include "framework/utils/GameFuncs.h"

namespace lobby {

void ItemCardPlaceUI::Configure(const Parts& parts) {
    _btn = parts.btn;
    _cardPlaceHolder = parts.cardPlaceHolder;
    _heroCardTemplate = parts.heroCardTemplate;
    _spellCardTemplate = parts.spellCardTemplate;
    _scaleX = parts.scaleX;
    _scaleY = parts.scaleY;
}

void ItemCardPlaceUI::Awake() {
    _cardMaker.emplace(_heroCardTemplate, _spellCardTemplate, _cardPlaceHolder.TryGet());
    if (auto* button = _btn.TryGet()) Own(button->OnClick().Subscribe([this] { onClick.Invoke(); }));
}

void ItemCardPlaceUI::PlaceCard(const CardModelPtr& cardModel) {
    // Checked before Clear, so a refused null model leaves the card already shown in place.
    if (!cardModel) throw std::invalid_argument("ItemCardPlaceUI needs a card model to place");
    Clear();
    // Covers a card placed before Awake has run; a maker that exists is reused.
    if (!_cardMaker) _cardMaker.emplace(_heroCardTemplate, _spellCardTemplate, _cardPlaceHolder.TryGet());
    battle::AbstractCard* card = _cardMaker->Create(cardModel->Data().CardType());
    card->transform()->SetLocalPosition({0, 0, 0});
    card->transform()->SetLocalScale({_scaleX, _scaleY, 1});
    card->Init(cardModel, nullptr, {});
    _card = card;
    _isPlaced = true;
    _placedCardId = cardModel->InstanceId();
    // Told last, so listeners already find the new card through Card, IsPlaced and PlacedCardId.
    onPlacedCard.Invoke(cardModel);
}

void ItemCardPlaceUI::Clear() {
    _isPlaced = false;
    _placedCardId = -1;
    _card = nullptr;
    if (auto* holder = _cardPlaceHolder.TryGet()) framework::GameFuncs::DestroyAllChilds(holder->transform());
}

}  // namespace lobby
