#pragma once
// What every battle level has: the turn alternation, one battle record per team, the card factory, the shared
// battle area, the spell-card wiring and the end-of-battle check. The scene's set-up behaviour builds the
// players and calls Init; the reaction hooks (turn start and end, a card entering the area, a spell about to
// be used, a team without cards) are for the concrete levels.
#include <map>
#include <memory>

#include "battle/drag/CardDragger.h"
#include "battle/level/ILevelPlayer.h"
#include "battle/table/BattleCardsManager.h"
#include "battle/table/CardsFactory.h"
#include "battle/targeting/SpellCardLevelIniter.h"
#include "battle/team/EndGameChecker.h"
#include "battle/team/LevelTeamData.h"
#include "battle/turns/ITurnsLevelController.h"
#include "battle/turns/PlayersTurnsController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace battle {

class AbstractLevelController : public engine::Behaviour, public ITurnsLevelController {
public:
    // The players and the opening delay.
    struct Data {
        std::shared_ptr<ILevelPlayer> playerTeam_1;
        std::shared_ptr<ILevelPlayer> playerTeam_2;
        float delayToStart = 3.0f;
    };

    AbstractLevelController();
    ~AbstractLevelController() override;

    virtual void Init(Data data);

    battle::PlayersTurnsController& PlayersTurnsController() { return *_playersTurnsController; }
    battle::PlayersTurnsController& GetPlayersTurnsController() override { return *_playersTurnsController; }
    battle::BattleCardsManager& BattleCardsManager() const { return *_battleCardsManager; }
    CardsFactory& GetCardsFactory() const { return *_cardsFactory; }
    // That team's record; a team without one is an out-of-range error.
    IReadOnlyLevelTeamData& GetLevelTeamData(Teams team) const override;
    framework::ValueComponent& GetElixir(Teams team) const;
    // The team's turn started last.
    bool IsActiveTurn(Teams team) const;
    // False for a card without spells; otherwise whether the card has not used a spell in its team's turn.
    bool IsCanUseCardSpell(const AbstractCard* card) const;

    // Builds the record of a team and keeps it under the team.
    IReadOnlyLevelTeamData& GenerateLevelTeamData(Teams team, PlayerTurnHandler& playerTurnHandler,
                                                  TeamPlacedCardsInHand& teamPlacedCardsInHand);
    // In this order: the turn switch, the spell-use record, the hand, the elixir, then the switch's Init; the
    // order fixes the order of the switch's listeners.
    static std::unique_ptr<LevelTeamData> GenerateLevelTeamData(Teams team, battle::BattleCardsManager& battleCardsManager,
                                                                PlayerTurnHandler& playerTurnHandler,
                                                                TeamPlacedCardsInHand& teamPlacedCardsInHand);
    // Deals the player's deck into the team's hand: each model made into a card of the team.
    void InitPlayerCards(IReadOnlyLevelTeamData& levelTeamData, const ILevelPlayer& levelPlayer);

    // The battle canvas, the one the cards lie on (spell targeting measures its reach there); none here.
    virtual engine::Canvas* Canvas() const { return nullptr; }
    CardDragger* GetCardDragger() const { return _cardDragger.TryGet(); }

    // Designer wiring.
    void SetCardDragger(CardDragger* cardDragger) { _cardDragger = cardDragger; }
    void SetCardsFactory(CardsFactory* cardsFactory) { _cardsFactory = cardsFactory; }
    void SetBattleCardsManager(battle::BattleCardsManager* battleCardsManager) { _battleCardsManager = battleCardsManager; }

protected:
    // The set-up hook: listens to the battle area's onAdded.
    void Awake() override;

    virtual void InitPlayers() = 0;
    virtual void OnEndTurn(Teams) {}
    virtual void OnStartTurn(Teams) {}
    virtual void OnAddedCardToBattleArea(AbstractCard*) {}
    // A uniform pick among the team records.
    virtual Teams GetTeamToFirstTurn();
    virtual void SpellModel_onUsing(AbstractCard*, SpellModel*) {}
    virtual void EndGameChecker_DefeatTeam(Teams teamFail) = 0;

    const Data& LevelData() const { return _data; }

private:
    std::unique_ptr<battle::PlayersTurnsController> _playersTurnsController;
    engine::Ref<CardDragger> _cardDragger;
    engine::Ref<CardsFactory> _cardsFactory;
    engine::Ref<battle::BattleCardsManager> _battleCardsManager;
    Data _data;
    std::unique_ptr<SpellCardLevelIniter> _spellCardLevelIniter;
    std::unique_ptr<EndGameChecker> _endGameChecker;
    std::map<Teams, std::unique_ptr<LevelTeamData>> _levelTeamsData;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battle
