#include "battle/level/LevelController.h"

#include "battle/buffs/BuffsHandler.h"
#include "battle/spells/SpellModel.h"
#include "engine/core/Random.h"
#include "battle/level/BattleServices.h"
#include "data/GameConstants.h"
#include "data/enums/GameResources.h"
#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "framework/sound/SoundManager.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"

namespace battle {

LevelController::LevelController()
    : _internetConectionChecker(BattleServices::makeConnectionWatcher(MILLISECONDS_TO_CHECK_CONNECTION)) {}

LevelController::~LevelController() = default;

void LevelController::Awake() {
    AbstractTwoPlayersLevelController::Awake();
    engine::Input::SetMultiTouchEnabled(false);
    _startMMR = BattleServices::currentRating();
    Own(_internetConectionChecker->OnNoInternetConection().Subscribe([this] { OnNoInternetConection(); }));
}

void LevelController::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Keypad1)) return;
    for (AbstractCard* card : BattleCardsManager().GetCards()) {
        if (card->CurrentTeam() != Teams::Team_1) continue;
        card->Kill();
        return;
    }
}

void LevelController::OnDestroy() {
    if (_internetConectionChecker->IsRunning()) _internetConectionChecker->Stop();
    AbstractTwoPlayersLevelController::OnDestroy();
}

void LevelController::OnNoInternetConection() {
    if (_isLeavingToLobby) return;
    _isLeavingToLobby = true;
    framework::CustomDebug::LogError("OnNoInternetConection");
    _internetConectionChecker->Stop();
    framework::GameFuncs::Instance()->DoActionAfterTime(this, SECONDS_TO_LOBBY_AFTER_LOST_CONNECTION,
                                                        [] { BattleServices::loadScene(LOBBY_SCENE); });
}

engine::Coroutine LevelController::Opening() {
    framework::SoundManager::Instance()->PlayRandomBattleMusic(true);
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::StartBattle);
    _internetConectionChecker->Run();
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
    // The outcome is known before the winner is announced, so no listener can read a stale one.
    _levelEnds = teamFail == Teams::Team_1 ? LevelEnds::Defeat : LevelEnds::Victory;
    onFinishBattle.Invoke(TeamsHelper::GetOpponentTeamType(teamFail));
    framework::CustomDebug::Log("Fail team: " + engine::Enum<Teams>::Name(teamFail));
}

int LevelController::CalcQuantity(const framework::EnumElementPair<data::BattleLevelConfig::RewardData>& reward) {
    const auto& range = reward.value.rangeValue;
    int quantity = engine::Random::Range(range.min, range.max + 1);
    const framework::EnumValue kind = reward.Current();
    if (kind.Is<data::GameResources>() && kind.As<data::GameResources>() == data::GameResources::Coins) {
        const auto* progress = progress::Progress::Instance();
        if (progress && progress->game.isActiveVip) quantity = static_cast<int>(static_cast<float>(quantity) * 1.5f);
    }
    return quantity;
}

std::vector<LevelReward> LevelController::EnrollRewards(LevelEnds outcome) {
    return EnrollRewards(data::BattleLevelConfig::Instance().levelEndsDatas.Item(outcome));
}

std::vector<LevelReward> LevelController::EnrollRewards(const data::BattleLevelConfig::LevelEndData& levelEndData) {
    std::vector<LevelReward> rewards;
    for (const auto& entry : levelEndData.rewards) rewards.push_back({entry.Current(), CalcQuantity(entry)});
    for (const LevelReward& reward : rewards) {
        if (reward.quantity >= 1) continue;
        framework::CustomDebug::LogError("Battle rewards not entered: " + reward.enumType.ToString() + " came to " +
                                         std::to_string(reward.quantity) + ", below 1");
        return {};
    }
    auto* progress = progress::Progress::Instance();
    if (!progress) {
        framework::CustomDebug::LogError("Battle rewards not entered: the saved progress is gone");
        return {};
    }
    for (const LevelReward& reward : rewards) progress->EnrollToProgress(reward.enumType, reward.quantity);
    progress->player.AddExperience(levelEndData.experience);
    return rewards;
}

}  // namespace battle
