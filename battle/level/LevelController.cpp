#include "battle/level/LevelController.h"

#include "battle/buffs/BuffsHandler.h"
#include "battle/spells/SpellModel.h"
#include "data/GameConstants.h"
#include "engine/core/Enum.h"
#include "framework/sound/SoundManager.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

engine::Coroutine LevelController::Opening() {
    framework::SoundManager::Instance()->PlayRandomBattleMusic(true);
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::StartBattle);
    co_await AbstractTwoPlayersLevelController::Opening();
}

engine::Coroutine LevelController::Starting() {
    if (NeedShowStarting()) co_await engine::WaitForSeconds(LevelData().delayToStart);
}

void LevelController::OnStartTurn(Teams) {
    const std::vector<AbstractCard*> cards = BattleCardsManager().GetCards();
    for (AbstractCard* card : cards)
        if (auto* buffs = dynamic_cast<IContaintsBuffsHandler*>(card)) buffs->BuffsHandler().NextTurn();
    for (AbstractCard* card : BattleCardsManager().GetCards())
        if (auto* mana = dynamic_cast<IContaintsManaComponent*>(card))
            mana->Mana().Increase(static_cast<float>(data::GameConstants::INCREASE_MANA_BY_TURN));
}

void LevelController::OnEndTurn(Teams team) {
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::EndTurn);
    for (AbstractCard* card : BattleCardsManager().GetCards())
        if (card->CurrentTeam() == team) return;
    const std::vector<AbstractCard*> hand = GetLevelTeamData(team).PlacedCardsInHand().GetCards();
    for (AbstractCard* card : hand) {
        if (auto* hp = dynamic_cast<IContaintsHPComponent*>(card))
            hp->HP().Decrease(static_cast<float>(data::GameConstants::DECREASE_HP_WHEN_NO_CARDS_IN_BATTLE_AREA));
        else
            card->Kill();  // a spell card
    }
}

void LevelController::OnAddedCardToBattleArea(AbstractCard*) {
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::CardPlace);
}

void LevelController::SpellModel_onUsing(AbstractCard*, SpellModel* spellModel) {
    if (const auto* visual = spellModel->VisualizeData())
        framework::SoundManager::Instance()->PlayOneShotSFX(visual->useSpellSFX);
}

void LevelController::EndGameChecker_DefeatTeam(Teams teamFail) {
    if (_isEndGame) return;
    _isEndGame = true;
    PlayersTurnsController().Stop();
    onFinishBattle.Invoke(TeamsHelper::GetOpponentTeamType(teamFail));
    framework::CustomDebug::Log("Fail team: " + engine::Enum<Teams>::Name(teamFail));
}

}  // namespace battle
