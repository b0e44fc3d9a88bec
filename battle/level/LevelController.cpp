/*
 * Runs a playable battle on top of the two-team base: it turns the player's drags into placed
 * cards, applies the turn rules, drives the battle screen and closes the battle with its result. A
 * press on a hand card may start a drag, and the release decides whether the card moves to the
 * area and is paid for. The end is reached through EndGameChecker_DefeatTeam, which fixes the
 * outcome, tells the listeners and starts the coroutine that shows the result and enters the
 * rewards. Most steps go on without the battle screen when it is absent.
 */
#include "battle/level/LevelController.h"

#include <exception>
#include <string>

#include "battle/buffs/BuffsHandler.h"
#include "engine/core/CachedCast.h"
#include "battle/cards/HeroCard.h"
#include "battle/drag/CardDragger.h"
#include "battle/targeting/EffectLinkToTargetUI.h"
#include "battle/ui/ElixirBarUI.h"
#include "battle/ui/LevelResultUI.h"
#include "battle/ui/VisualEndGame.h"
#include "battle/ui/VisualStartLevel.h"
#include "framework/input/ElementTouchHandler.h"
#include "framework/ui/BaseModal.h"
#include "battle/spells/SpellModel.h"
#include "engine/core/Random.h"
#include "battle/level/BattleServices.h"
#include "battle/level/BattleTurnRules.h"
#include "data/GameConstants.h"
#include "data/enums/GameResources.h"
#include "engine/core/Enum.h"
#include "engine/input/Input.h"
#include "framework/sound/SoundManager.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"
#include "progress/ProgressRewards.h"

namespace battle {

LevelController::LevelController()
    : _internetConectionChecker(BattleServices::makeConnectionWatcher(MILLISECONDS_TO_CHECK_CONNECTION)) {}

LevelController::~LevelController() = default;

void LevelController::Awake() {
    AbstractTwoPlayersLevelController::Awake();
    engine::Input::SetMultiTouchEnabled(false);
    // Read before the battle is played, so ResultSequence can show the rating before and after it.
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

engine::Canvas* LevelController::Canvas() const {
    auto* ui = _levelUI.TryGet();
    return ui ? ui->Canvas() : nullptr;
}

void LevelController::Init(Data data) {
    AbstractTwoPlayersLevelController::Init(std::move(data));
    if (auto* ui = _levelUI.TryGet()) ui->Init();
}

void LevelController::InitPlayer(IReadOnlyLevelTeamData& levelTeamData, const ILevelPlayer& levelPlayer) {
    const Teams team = levelTeamData.Team();
    framework::ValueComponent& elixir = levelTeamData.ElixirManager().elixir();
    // Subscribed before the base call, so any change of elixir made during that call already
    // reaches the bar. The handler reads both values from the component itself, because the bar
    // needs the maximum as well as the current amount.
    Own(elixir.OnChangeCurrent().Subscribe([this, team, &elixir](float) {
        if (auto* ui = _levelUI.TryGet())
            ui->GetElixirBarByTeam(team)->Set(static_cast<int>(elixir.Current()), static_cast<int>(elixir.Max()));
    }));
    AbstractTwoPlayersLevelController::InitPlayer(levelTeamData, levelPlayer);
    // Only Team_1's hand answers to the pointer; the other team gets no more than its elixir bar.
    if (team != Teams::Team_1) return;
    TeamPlacedCardsInHand& hand = levelTeamData.PlacedCardsInHand();
    Own(hand.OnPointerDown().Subscribe([this](AbstractCard* card) { PlayerPlacedCardsInHand_onPointerDown(card); }));
    Own(hand.OnPointerUp().Subscribe([this](AbstractCard* card) { PlayerPlacedCardsInHand_onPointerUp(card); }));
}

void LevelController::Blink(WarningsUI::Type type) {
    if (auto* ui = _levelUI.TryGet(); ui && ui->Warnings()) ui->Warnings()->Blink(type);
}

void LevelController::PlayerPlacedCardsInHand_onPointerDown(AbstractCard* card) {
    // A press outside the player's own turn is ignored without a warning; the blink is kept for a
    // lack of elixir.
    if (card->CurrentTeam() != PlayersTurnsController().CurrentTurn()) return;
    CardDragger* dragger = GetCardDragger();
    if (!dragger) return;
    // Having exactly the cost is enough: 3 elixir starts the drag of a card that costs 3, while 2
    // only blinks the warning.
    if (GetElixir(Teams::Team_1).Current() >= static_cast<float>(card->ElixirCost()))
        dragger->StartDrag(card);
    else
        Blink(WarningsUI::Type::NotEnoughElixir);
}

void LevelController::PlayerPlacedCardsInHand_onPointerUp(AbstractCard* card) {
    CardDragger* dragger = GetCardDragger();
    if (!dragger || !dragger->IsDragging()) return;
    // The drag ends before the placement checks, so a release that places nothing still leaves no
    // drag running.
    dragger->EndDrag();
    framework::ValueComponent& elixir = GetElixir(Teams::Team_1);
    // A card that isn't a hero goes no further here. The elixir is compared again, since it may
    // have changed between the press and the release.
    if (!engine::CachedCast<HeroCard*>(card) || !BattleCardsManager().IsCanAddCard(card) ||
        elixir.Current() < static_cast<float>(card->ElixirCost()))
        return;
    // With no slot for the team or no touch handler on it there is nowhere to drop, and the card
    // stays in the hand unpaid.
    const auto& slots = BattleCardsManager().Teams();
    TeamCards* slot = slots.ContainsKey(Teams::Team_1) ? slots.Item(Teams::Team_1).TryGet() : nullptr;
    framework::ElementTouchHandler* dropZone = slot ? slot->ElementTouchHandler() : nullptr;
    if (!dropZone || !dropZone->IsTouchInBounds()) return;
    // The card joins the area before it leaves the hand, so at no moment is it in neither place,
    // which matters when it is the team's last one. Payment comes after: 5 elixir and a cost of 3
    // leave 2.
    BattleCardsManager().Add(card);
    GetLevelTeamData(Teams::Team_1).PlacedCardsInHand().Remove(card);
    elixir.SetCurrent(elixir.Current() - static_cast<float>(card->ElixirCost()));
}

void LevelController::CancelDrag() {
    if (CardDragger* dragger = GetCardDragger(); dragger && dragger->IsDragging()) dragger->EndDrag(true);
}

void LevelController::OnApplicationFocus(bool focused) {
    if (!focused) CancelDrag();
}

void LevelController::OnNoInternetConection() {
    // The watcher can report the loss repeatedly, so the flag lets only the first report show the
    // window and schedule the return to the lobby.
    if (_isLeavingToLobby) return;
    _isLeavingToLobby = true;
    framework::CustomDebug::LogError("OnNoInternetConection");
    _internetConectionChecker->Stop();
    if (auto* ui = _levelUI.TryGet(); ui && ui->ModalNoInternet()) ui->ModalNoInternet()->Show();
    framework::GameFuncs::Instance()->DoActionAfterTime(this, SECONDS_TO_LOBBY_AFTER_LOST_CONNECTION,
                                                        [] { BattleServices::loadScene(LOBBY_SCENE); });
}

engine::Coroutine LevelController::Opening() {
    framework::SoundManager::Instance()->PlayRandomBattleMusic(true);
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::StartBattle);
    // Started before the base opening is awaited, so the connection is already watched during it.
    _internetConectionChecker->Run();
    co_await AbstractTwoPlayersLevelController::Opening();
}

engine::Coroutine LevelController::Starting() {
    auto* visual = _levelUI ? _levelUI->VisualStartLevel() : nullptr;
    if (NeedShowStarting()) {
        if (visual)
            visual->Run(VisualStartLevel::Model(LevelData().playerTeam_1->PlayerData(), LevelData().playerTeam_2->PlayerData()));
        // The wait depends only on NeedShowStarting, so the delay is kept even when there is no
        // visual to play.
        co_await engine::WaitForSeconds(LevelData().delayToStart);
    } else if (visual) {
        // No introduction is wanted, so its object is hidden rather than left standing over the
        // battle.
        visual->gameObject()->SetActive(false);
    }
}

void LevelController::OnStartTurn(Teams currentTeamTurn) {
    // The rules go first, so the screen's own turn start comes after the buffs and mana have
    // changed.
    BattleTurnRules::StartTurn(BattleCardsManager());
    if (auto* ui = _levelUI.TryGet()) ui->OnStartTurn(currentTeamTurn);
}

void LevelController::OnEndTurn(Teams team) {
    // The drag is cancelled before the rules run, because the penalty below can kill a spell card
    // that is still held by the pointer.
    CancelDrag();
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::EndTurn);
    BattleTurnRules::EndTurn(BattleCardsManager(), GetLevelTeamData(team));
}

void LevelController::OnAddedCardToBattleArea(AbstractCard* card) {
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::CardPlace);
    // Only the player's cards that carry spells get the targeting handlers made below.
    if (card->CurrentTeam() != Teams::Team_1 || !engine::CachedCast<ICardWithSpells*>(card)) return;
    auto handler = std::make_unique<CardSpellsHandler>(
        Canvas(), card, [this] { return BattleCardsManager().GetCards(); },
        [this](Teams team) { return IsActiveTurn(team); },
        [this](const AbstractCard* c) { return IsCanUseCardSpell(c); }, PlayersTurnsController());
    auto* ui = _levelUI.TryGet();
    // This object is given a reference to the handler, so the handler must outlive it. Moving the
    // unique_ptr into its list below doesn't move the handler itself, and the header declares that
    // list first, so it is destroyed last.
    _shadersingSpellTargetHandlers.push_back(std::make_unique<ShadersingSpellTargetHandler>(
        *handler, ui ? ui->EffectLinkToTarget<EffectLinkToTargetUI>() : nullptr));
    if (ui) ui->OnAddedSpellsHandler(*handler);
    _cardSpellsHandlers.push_back(std::move(handler));
}

void LevelController::SpellModel_onUsing(AbstractCard*, SpellModel* spellModel) {
    if (const auto* visual = spellModel->VisualizeData())
        framework::SoundManager::Instance()->PlayOneShotSFX(visual->useSpellSFX);
}

void LevelController::EndGameChecker_DefeatTeam(Teams teamFail) {
    // The flag is raised before anything else happens, so a second defeat reported while the turns
    // stop or the listeners run is dropped. Without it the winner could be announced and the
    // rewards entered twice.
    if (_isEndGame) return;
    _isEndGame = true;
    PlayersTurnsController().Stop();
    // The outcome is known before the winner is announced, so no listener can read a stale one.
    _levelEnds = teamFail == Teams::Team_1 ? LevelEnds::Defeat : LevelEnds::Victory;
    onFinishBattle.Invoke(TeamsHelper::GetOpponentTeamType(teamFail));
    const framework::Musics endMusic = _levelEnds == LevelEnds::Defeat ? framework::Musics::Defeat : framework::Musics::Victory;
    // The track is captured by value, because the callback runs after the fade and this method's
    // locals are gone by then.
    framework::SoundManager::Instance()->MusicSmoothTurnOff(0.7f, [endMusic] {
        framework::SoundManager::Instance()->PlayMusic(endMusic, false);
    });
    framework::CustomDebug::Log("Fail team: " + engine::Enum<Teams>::Name(teamFail));
    StartCoroutine(ResultSequence());
}

engine::Coroutine LevelController::ResultSequence() {
    LevelUI* ui = _levelUI.TryGet();
    if (ui && ui->VisualEndGame()) ui->VisualEndGame()->Active();
    co_await engine::WaitForSeconds(1.5f);
    LevelResultUI* result = ui ? ui->Result() : nullptr;
    if (result) {
        result->Show();
        result->SwitchTo(_levelEnds);
        // The current rating is read only now, after the finish listeners have been called and the
        // wait is over, so a change made by then shows against the starting one.
        result->UpdateMMR(_startMMR, BattleServices::currentRating());
    }
    // Entered whether or not there is a result window: the screen shows the rewards but doesn't
    // decide them.
    const std::vector<LevelReward> rewards = EnrollRewards(_levelEnds);
    if (result) result->UpdateRewards(rewards);
}

int LevelController::CalcQuantity(const framework::EnumElementPair<data::BattleLevelConfig::RewardData>& reward) {
    const auto& range = reward.value.rangeValue;
    // The upper bound is raised by one because the integer draw leaves its upper end out: a range
    // of 10 to 20 is drawn as Range(10, 21).
    int quantity = engine::Random::Range(range.min, range.max + 1);
    const framework::EnumValue kind = reward.Current();
    if (kind.Is<data::GameResources>() && kind.As<data::GameResources>() == data::GameResources::Coins) {
        const auto* progress = progress::Progress::Instance();
        // A draw of 15 coins becomes 22.5 and is cut to 22. A draw of 1 stays 1.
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
    // The whole list is checked before the progress is touched, so quantities of 5 and 0 enter
    // neither.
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
    // The progress takes its own reward type, so the list is rebuilt in the same order and handed
    // over in one call with the experience.
    std::vector<progress::Reward> step;
    for (const LevelReward& reward : rewards) step.push_back({reward.enumType, reward.quantity});
    try {
        progress::EnrollToProgress(*progress, step, levelEndData.experience);
    } catch (const std::exception& e) {
        // Refused before anything was entered (a reward kind the progress does not take).
        framework::CustomDebug::LogError(std::string("Battle rewards not entered: ") + e.what());
        // The empty list keeps the result window from showing rewards that weren't entered.
        return {};
    }
    return rewards;
}

}  // namespace battle
