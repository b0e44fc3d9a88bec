#pragma once
// The computer-against-computer balance run: each start of the scene sets up one battle of two Hard
// computer teams on the fast turn driver, team 1 with a random deck at the tier under test and team 2 with
// the deck answering it card for card. After the battle every card of the winning deck is counted as a win
// and every card of the losing deck as a loss, per card and tier, and the scene loads itself again. A
// designer sequence of tiers is walked, so many battles per tier; the statistics go to the log after every
// so many battles, and the report of every finished tier once the sequence is over.
//
// What must outlive the reload after each battle (the statistics, the decks of the battle, the counters,
// the tier sequence, the report) is kept in the static state below; ForgetRun clears it for a new run.
#include <memory>
#include <string>
#include <vector>

#include "ai/balance/AbstractValuesGetter.h"
#include "ai/balance/TwoAILevelController.h"
#include "ai/systems/AISystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/containers/EnumValue.h"
#include "framework/utils/RepeatersFramesToAction.h"
#include "progress/models/AbstractCardModel.h"

namespace ai {

class TwoAIBattleLevel : public engine::Behaviour {
public:
    static constexpr const char* SCENE = "BattleLevelTwoAI";
    static constexpr int MAX_TURNS = 100;
    static constexpr int BATTLES_TO_GC_COLLECT = 20;
    static constexpr float DELAY_TO_START = 0.001f;
    static constexpr const char* LOGIN_TEAM_1 = "Enemy AI1";
    static constexpr const char* LOGIN_TEAM_2 = "Enemy AI2";
    static constexpr const char* TIER_SEPARATOR = "\n\n----------------------\n\n\n";

    // One card of a battle's deck: its card value (a Cards or SpellsCards value) and tier.
    struct CardData {
        framework::EnumValue type;
        int tier = 0;
        bool operator==(const CardData&) const = default;
    };
    // The wins and losses of one card at one tier.
    struct DataStatistic {
        CardData cardData;
        int countWin = 0;
        int countLoose = 0;
        // countWin / (countWin + countLoose) x 100.
        float WinPercent() const;
    };

    // ---- the state kept across reloads
    static AISystem* AISystemTeam1() { return s_aiSystemTeam1.get(); }
    static AISystem* AISystemTeam2() { return s_aiSystemTeam2.get(); }
    static int CurrentTestCardTier() { return s_currentTestCardTier; }
    static int PlaysBattle() { return s_playsBattle; }
    static std::vector<DataStatistic>& CardsStatistic() { return s_cardsStatistic; }
    static std::vector<CardData>& CardsTeam1() { return s_cardsTeam1; }
    static std::vector<CardData>& CardsTeam2() { return s_cardsTeam2; }
    static const std::string& MainStr() { return s_mainStr; }
    // The progress line written after each counted battle, and the line that closes the run.
    static std::string ProgressText(int tier, int battle, int battlesPerTier, int battlesInRun);
    static std::string FinishedText(int battlesInRun);
    static AbstractValuesGetter* TiersGetterStatic() { return s_tiersGetterStatic.get(); }
    // Back to the state before a run's first start.
    static void ForgetRun();

    static void SetCurrentTestCardTier(int tier) { s_currentTestCardTier = tier; }
    // One battle counted: one more battle played at the tier, a win for every card of the winner's list, a loss for every card of the other list
    // (Team_1 is the first deck, any other team the second), each found by card and tier or appended.
    static void CountBattle(data::Teams winner);
    // The statistics of the tier, sorted in place by win percentage, highest first.
    static std::string StatisticsText();

    // Before the designer data is written: a missing tier sequence, or one of another kind than the chosen
    // kind, is replaced by a new one of the chosen kind.
    void OnBeforeSerialize();

    // A fixed deck for trying a battle by hand: three heroes and a spell card at fixed tiers.
    static std::vector<std::shared_ptr<progress::AbstractCardModel>> GetTestCards();

    using Deck = std::vector<std::shared_ptr<progress::AbstractCardModel>>;
    struct Decks {
        Deck team1;  // random heroes, then spell cards, at the tier's place in the catalogue
        Deck team2;  // the deck that answers it, card for card
    };
    // The two decks of one balance battle at a tested tier, drawn in that order; each card of team 1 is
    // held within its own tiers.
    static Decks EqualTierDecks(int tier, int heroCardsCount, int spellCardsCount);

    // ---- designer data
    void SetLevelController(TwoAILevelController* levelController) { _levelController = levelController; }
    void SetSpeed(float speed) { _speed = speed; }
    void SetLogEvery(int logEvery) { _logEvery = logEvery; }
    void SetBattlesPerTier(int battlesPerTier) { _battlesPerTier = battlesPerTier; }
    void SetTiersGetterType(ValuesGetters type) { _tiersGetterType = type; }
    void SetTiersGetter(std::shared_ptr<AbstractValuesGetter> getter) { _tiersGetter = std::move(getter); }
    AbstractValuesGetter* TiersGetter() const { return _tiersGetter.get(); }
    void SetHeroCardsCount(int count) { _heroCardsCount = count; }
    void SetSpellCardsCount(int count) { _spellCardsCount = count; }
    int CurrentTurns() const { return _currentTurns; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildBattle(TwoAILevelController& level);
    void OnEndTurn();
    void OnFinishBattle(data::Teams winner);
    static void TierStep();
    // The tier position of the tested tier within the reference hero's tiers, within 0..1.
    static float TierPosition(int tier);
    static void Reload();

    engine::Ref<TwoAILevelController> _levelController;
    float _speed = 10000;
    int _logEvery = 1;
    int _battlesPerTier = 1;
    ValuesGetters _tiersGetterType = ValuesGetters::Range;
    std::shared_ptr<AbstractValuesGetter> _tiersGetter;
    int _heroCardsCount = 0;
    int _spellCardsCount = 0;
    int _currentTurns = 0;
    // Set once this battle is given up or decided: nothing more of it is counted.
    bool _isOver = false;

    static inline std::unique_ptr<AISystem> s_aiSystemTeam1;
    static inline std::unique_ptr<AISystem> s_aiSystemTeam2;
    static inline int s_currentTestCardTier = -1;
    static inline int s_playsBattle = 0;
    static inline std::vector<DataStatistic> s_cardsStatistic;
    static inline std::vector<CardData> s_cardsTeam1;
    static inline std::vector<CardData> s_cardsTeam2;
    static inline std::unique_ptr<framework::RepeatersFramesToAction> s_repeatersFramesToAction;
    static inline std::unique_ptr<framework::RepeatersFramesToAction> s_repeatersFramesToGCCollect;
    static inline std::string s_mainStr;
    static inline int s_battlesInRun = 0;  // battles counted over the whole run, for the progress lines
    static inline std::shared_ptr<AbstractValuesGetter> s_tiersGetterStatic;
};

}  // namespace ai
