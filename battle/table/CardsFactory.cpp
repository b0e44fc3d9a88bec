/*
 * Makes card objects from models and holds each one until its death. Init has to come first, since
 * it builds the creator that Generate uses; a generated card is then recorded, initialised,
 * listened to and announced, in that order. The death listener ends the cycle by destroying the
 * object and dropping the record.
 */
#include "battle/table/CardsFactory.h"

#include <algorithm>
#include <stdexcept>

#include "battle/table/BattleCardsManager.h"
#include "engine/core/World.h"

namespace battle {

void CardsFactory::Init(BattleCardsManager* battleCardsManager, FuncGetElixir funcGetElixir) {
    _battleCardsManager = battleCardsManager;
    _funcGetElixir = std::move(funcGetElixir);
    _creator = std::make_unique<CardsCustomPrefabCreator>(_heroCard, _spellCard, _placeHolder.TryGet());
}

AbstractCard* CardsFactory::Generate(std::shared_ptr<progress::AbstractCardModel> cardModel) {
    if (!_creator) throw std::logic_error("CardsFactory: Generate before Init");
    AbstractCard* card = _creator->Create(cardModel->Data().CardType());
    _items.push_back({card, {}});
    card->Init(std::move(cardModel), _battleCardsManager.TryGet(), _funcGetElixir);
    _items.back().killed = card->OnKilled().Subscribe([this](AbstractCard* c) { OnKilled(c); });
    onGenerated.Invoke(card);
    return card;
}

std::vector<AbstractCard*> CardsFactory::GeneratedCards() const {
    std::vector<AbstractCard*> out;
    out.reserve(_items.size());
    for (const Item& i : _items)
        if (auto* card = i.card.TryGet()) out.push_back(card);
    return out;
}

// Erasing the item also ends the subscription that made this call. A card with no item left is
// ignored.
void CardsFactory::OnKilled(AbstractCard* card) {
    auto it = std::find_if(_items.begin(), _items.end(), [card](const Item& i) { return i.card == card; });
    if (it == _items.end()) return;
    engine::Destroy(card->gameObject());
    _items.erase(it);
}

}  // namespace battle
