#pragma once
// One team's record of the cards that used an active spell since the start of its current turn: at most one
// active spell per card per turn. A recorded card looks spent (darkened) until its team's turn ends.
#include <vector>

#include "battle/cards/ICard.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/TeamPlacedCardsInHand.h"
#include "battle/turns/PlayerTurnHandler.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace battle {

class PlayerTurnCardsHandler {
public:
    // Listens to the area's onAdded and to the switch's onStartTurn and onEndTurn (its first listeners).
    PlayerTurnCardsHandler(BattleCardsManager& battleCardsManager, TeamPlacedCardsInHand& teamPlacedCardsInHand,
                           PlayerTurnHandler& playerTurnHandler);
    PlayerTurnCardsHandler(const PlayerTurnCardsHandler&) = delete;
    PlayerTurnCardsHandler& operator=(const PlayerTurnCardsHandler&) = delete;
    ~PlayerTurnCardsHandler();

    // Whether that very card is recorded.
    bool IsUsedSpellInTurn(const ICardWithSpells* card) const;
    std::vector<ICardWithSpells*> CardsUsedSpellInTurns() const;

private:
    struct Listened {
        engine::Ref<ICardWithSpells> card;
        std::vector<engine::ScopedSubscription> uses;
    };
    void SubscibeEvents(ICardWithSpells* card);
    void OnUseSpell(ICardWithSpells* card);
    void OnStartTurn();
    void OnEndTurn();
    void UnsubscribeAll();

    engine::Ref<BattleCardsManager> _battleCardsManager;
    engine::Ref<TeamPlacedCardsInHand> _teamPlacedCardsInHand;
    engine::Ref<PlayerTurnHandler> _playerTurnHandler;
    std::vector<engine::Ref<ICardWithSpells>> _cardsUsedSpellInTurns;
    std::vector<Listened> _subscribesCardsInTurns;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battle
