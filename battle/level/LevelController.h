#pragma once
// The playable battle of two teams: at every turn start the buffs of every card on the battle area tick and
// every card there gains 1 mana; a team that ends its turn with no card on the area is penalised (its hand's
// hero cards lose 1 HP, its spell cards are destroyed); the battle ends exactly once, when a team has no card
// left, and the winner is announced on the static onFinishBattle. The result enters the rewards of the
// outcome into the saved progress (EnrollRewards). While the battle is played a connection watcher runs; a
// lost connection returns to the lobby 2 s later.
#include <memory>
#include <vector>

#include "battle/level/AbstractTwoPlayersLevelController.h"
#include "battle/level/IConnectionWatcher.h"
#include "battle/level/LevelEnds.h"
#include "battle/level/LevelReward.h"
#include "battle/targeting/CardSpellsHandler.h"
#include "battle/targeting/ShadersingSpellTargetHandler.h"
#include "battle/team/TeamsHelper.h"
#include "battle/ui/LevelUI.h"
#include "data/configs/BattleLevelConfig.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/containers/EnumElementPair.h"

namespace battle {

class LevelController : public AbstractTwoPlayersLevelController {
public:
    static constexpr int MILLISECONDS_TO_CHECK_CONNECTION = 3000;
    static constexpr float SECONDS_TO_LOBBY_AFTER_LOST_CONNECTION = 2.0f;
    static constexpr const char* LOBBY_SCENE = "Lobby";

    // Makes the connection watcher (BattleServices::makeConnectionWatcher).
    LevelController();
    ~LevelController() override;

    // The winning team, once per battle; listeners run in the order they subscribed.
    static engine::EventView<Teams> OnFinishBattle() { return engine::EventView<Teams>(onFinishBattle); }

    // Developer shortcuts: end the running battle as won or lost by Team_1.
    void Victory() { EndGameChecker_DefeatTeam(Teams::Team_2); }
    void Defeat() { EndGameChecker_DefeatTeam(Teams::Team_1); }
    bool IsEndGame() const { return _isEndGame; }
    // The outcome for Team_1; set when the battle ends.
    LevelEnds LevelEnd() const { return _levelEnds; }
    // The rating when the battle scene was set up.
    int StartMMR() const { return _startMMR; }
    IConnectionWatcher& InternetConectionChecker() const { return *_internetConectionChecker; }
    LevelUI* GetLevelUI() const { return _levelUI.TryGet(); }
    // The canvas the battle's cards lie on (the battle screen's), where dragged cards and spells follow the
    // finger and targets are measured.
    engine::Canvas* Canvas() const override;

    void Init(Data data) override;
    // Designer wiring.
    void SetLevelUI(LevelUI* levelUI) { _levelUI = levelUI; }

    // The quantity of one battle reward: a uniform draw from its range, both ends included; a Coins reward
    // is 1.5 times that, truncated, while the saved game has VIP active.
    static int CalcQuantity(const framework::EnumElementPair<data::BattleLevelConfig::RewardData>& reward);
    // The result's entry into the saved progress: every reward of the outcome is computed first (in list
    // order); then the rewards, in order, and the outcome's experience are entered as one step
    // (progress::EnrollToProgress of a list): the progress's listeners hear them once all are in, and a
    // listener that fails is logged without taking anything back. A reward that comes to less than 1 (a
    // data set range from 0), or of a kind the progress does not take, would be refused half-way: then
    // nothing at all is entered, an error is logged and no reward is returned.
    static std::vector<LevelReward> EnrollRewards(LevelEnds outcome);
    static std::vector<LevelReward> EnrollRewards(const data::BattleLevelConfig::LevelEndData& levelEndData);

protected:
    // The set-up hook: multi-touch off, the rating kept, the watcher listened to.
    void Awake() override;
    // The Keypad1 developer aid: kills Team_1's first card on the battle area.
    void Update() override;
    void OnDestroy() override;
    // Error log, the watcher stopped, and the lobby 2 s later (once, and only while this scene lives).
    virtual void OnNoInternetConection();
    void OnApplicationFocus(bool focused) override;
    engine::Coroutine Opening() override;
    engine::Coroutine Starting() override;
    void InitPlayer(IReadOnlyLevelTeamData& levelTeamData, const ILevelPlayer& levelPlayer) override;
    void OnStartTurn(Teams currentTeamTurn) override;
    void OnEndTurn(Teams team) override;
    void OnAddedCardToBattleArea(AbstractCard* card) override;
    void SpellModel_onUsing(AbstractCard* card, SpellModel* spellModel) override;
    void EndGameChecker_DefeatTeam(Teams teamFail) override;

private:
    // The player's hand: a press starts the drag of a card the team's elixir covers; a release ends it and
    // places a hero card dropped in the player's half of the battle area.
    void PlayerPlacedCardsInHand_onPointerDown(AbstractCard* card);
    void PlayerPlacedCardsInHand_onPointerUp(AbstractCard* card);
    // A drag the player did not finish (the turn ended, the game lost focus) places and casts nothing.
    void CancelDrag();
    engine::Coroutine ResultSequence();
    void Blink(WarningsUI::Type type);

    static inline engine::Event<Teams> onFinishBattle;
    engine::Ref<LevelUI> _levelUI;
    std::vector<std::unique_ptr<CardSpellsHandler>> _cardSpellsHandlers;
    std::vector<std::unique_ptr<ShadersingSpellTargetHandler>> _shadersingSpellTargetHandlers;
    bool _isEndGame = false;
    LevelEnds _levelEnds = LevelEnds::Victory;
    int _startMMR = 0;
    bool _isLeavingToLobby = false;
    std::unique_ptr<IConnectionWatcher> _internetConectionChecker;
};

}  // namespace battle
