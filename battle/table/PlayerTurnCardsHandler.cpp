/*
 * Keeps track of which cards have used a targeted spell during the player's turn and greys them
 * out. Turn start empties the record and listens afresh to the cards on the area and the spell
 * cards in hand; a card entering the area later is picked up on entry. Each use adds to the record
 * and paints the card, and turn end restores the looks and stops listening.
 */
#include "battle/table/PlayerTurnCardsHandler.h"

#include <algorithm>

#include "battle/cards/SpellCard.h"
#include "engine/core/CachedCast.h"
#include "battle/spells/SpellModel.h"
#include "framework/effects/ShadersManager.h"

namespace battle {

namespace {

// A card that used its spell this turn looks spent.
constexpr engine::Color SPENT_COLOR{0.3f, 0.3f, 0.3f, 1.0f};

// Taking the look off only disables both image effects and leaves the colour value as it was. A
// card without shaders keeps its look, though its use is still recorded.
void SetSpent(ICardWithSpells& card, bool spent) {
    framework::ShadersManager* shaders = card.ShadersManager();
    if (!shaders) return;
    if (spent) shaders->colorImage.Color.SetValue(SPENT_COLOR);
    shaders->colorImage.Enabled().SetValue(spent);
    shaders->addImage.Enabled().SetValue(spent);
}

}  // namespace

PlayerTurnCardsHandler::PlayerTurnCardsHandler(BattleCardsManager& battleCardsManager,
                                               TeamPlacedCardsInHand& teamPlacedCardsInHand,
                                               PlayerTurnHandler& playerTurnHandler)
    : _battleCardsManager(&battleCardsManager),
      _teamPlacedCardsInHand(&teamPlacedCardsInHand),
      _playerTurnHandler(&playerTurnHandler) {
    _subscriptions.emplace_back(battleCardsManager.OnAdded().Subscribe([this](AbstractCard* card) {
        if (auto* withSpells = engine::CachedCast<ICardWithSpells*>(card)) SubscibeEvents(withSpells);
    }));
    _subscriptions.emplace_back(playerTurnHandler.OnStartTurn().Subscribe([this] { OnStartTurn(); }));
    _subscriptions.emplace_back(playerTurnHandler.OnEndTurn().Subscribe([this] { OnEndTurn(); }));
}

PlayerTurnCardsHandler::~PlayerTurnCardsHandler() = default;

bool PlayerTurnCardsHandler::IsUsedSpellInTurn(const ICardWithSpells* card) const {
    return card && std::any_of(_cardsUsedSpellInTurns.begin(), _cardsUsedSpellInTurns.end(),
                               [card](const engine::Ref<ICardWithSpells>& c) { return c == card; });
}

std::vector<ICardWithSpells*> PlayerTurnCardsHandler::CardsUsedSpellInTurns() const {
    std::vector<ICardWithSpells*> out;
    for (const auto& c : _cardsUsedSpellInTurns)
        if (auto* card = c.TryGet()) out.push_back(card);
    return out;
}

void PlayerTurnCardsHandler::SubscibeEvents(ICardWithSpells* card) {
    Listened listened;
    listened.card = card;
    for (SpellModel* model : card->SpellModels()) {
        // Passive spells, such as those the area uses on entry, must not mark the card as spent.
        if (model->Data().ActionType() != data::SpellActions::ActiveToTarget) continue;
        listened.uses.emplace_back(model->OnUse().Subscribe([this, card](AbstractCard*) { OnUseSpell(card); }));
    }
    _subscribesCardsInTurns.push_back(std::move(listened));
}

// Appends without looking for an earlier entry, so two recorded uses by one card in a turn give
// two entries.
void PlayerTurnCardsHandler::OnUseSpell(ICardWithSpells* card) {
    _cardsUsedSpellInTurns.emplace_back(card);
    SetSpent(*card, true);
}

// The old listeners must go before the new ones are made: a card listened to twice would have one
// use recorded twice.
void PlayerTurnCardsHandler::OnStartTurn() {
    _cardsUsedSpellInTurns.clear();
    // Also drops the listeners of cards that entered the area during the opponent's turn.
    UnsubscribeAll();
    if (auto* area = _battleCardsManager.TryGet())
        for (AbstractCard* card : area->GetCards())
            if (auto* withSpells = engine::CachedCast<ICardWithSpells*>(card)) SubscibeEvents(withSpells);
    if (auto* hand = _teamPlacedCardsInHand.TryGet())
        for (AbstractCard* card : hand->GetCards())
            if (auto* spellCard = engine::CachedCast<SpellCard*>(card)) SubscibeEvents(spellCard);
}

// The record itself stays until the next turn start, so IsUsedSpellInTurn still answers true for
// these cards in between.
void PlayerTurnCardsHandler::OnEndTurn() {
    for (const auto& c : _cardsUsedSpellInTurns)
        if (auto* card = c.TryGet()) SetSpent(*card, false);
    UnsubscribeAll();
}

void PlayerTurnCardsHandler::UnsubscribeAll() { _subscribesCardsInTurns.clear(); }

}  // namespace battle
