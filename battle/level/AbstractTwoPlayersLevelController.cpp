/*
 * Builds the two sides during Init and runs the opening as a coroutine from Start. Init has to
 * come first: the opening picks among the team records and adds to an elixir that InitPlayer sets
 * outright, which would wipe out an earlier bonus.
 */
#include "battle/level/AbstractTwoPlayersLevelController.h"

#include "data/GameConstants.h"

namespace battle {

void AbstractTwoPlayersLevelController::Start() { StartCoroutine(Opening()); }

engine::Coroutine AbstractTwoPlayersLevelController::Opening() {
    onStarting.Invoke();
    const Teams first = GetTeamToFirstTurn();
    GetElixir(first).Increase(data::GameConstants::ADD_ELIXIR_TO_FIRST_TEAM_OF_TURN);
    co_await Starting();
    // The first turn begins only once the presentation has finished, so an override of Starting
    // can delay it.
    PlayersTurnsController().SetTurnTeam(first);
    onStarted.Invoke();
}

engine::Coroutine AbstractTwoPlayersLevelController::Starting() { co_await engine::WaitForFrames(1); }

void AbstractTwoPlayersLevelController::InitPlayers() {
    // Subscribed before the cards are dealt below, so the opening hand is also turned face down
    // with its cost hidden. Removal from the hand reverses this.
    Own(_enemyPlacedCardsInHand->OnAdded().Subscribe([](AbstractCard* card) {
        if (auto* art = card->ArtSystem()) {
            if (art->Back()) art->Back()->Show();
            if (art->Elixir()) art->Elixir()->Hide();
        }
    }));
    Own(_enemyPlacedCardsInHand->OnRemoved().Subscribe([](AbstractCard* card) {
        if (auto* art = card->ArtSystem()) {
            if (art->Back()) art->Back()->Hide();
            if (art->Elixir()) art->Elixir()->Show();
        }
    }));
    auto& player = GenerateLevelTeamData(Teams::Team_1, *_playerTurnHandler, *_playerPlacedCardsInHand);
    auto& enemy = GenerateLevelTeamData(Teams::Team_2, *_enemyTurnHandler, *_enemyPlacedCardsInHand);
    InitPlayer(player, *LevelData().playerTeam_1);
    InitPlayer(enemy, *LevelData().playerTeam_2);
}

void AbstractTwoPlayersLevelController::InitPlayer(IReadOnlyLevelTeamData& levelTeamData, const ILevelPlayer& levelPlayer) {
    InitPlayerCards(levelTeamData, levelPlayer);
    levelTeamData.ElixirManager().elixir().SetCurrent(static_cast<float>(data::GameConstants::ELIXIR_DEFAULT));
}

}  // namespace battle
