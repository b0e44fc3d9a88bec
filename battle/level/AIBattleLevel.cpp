/*
 * Prepares a battle against the computer and follows it up. Awake drives the set-up:
 * BuildLevelData makes both sides, the level controller's Init receives them, and the computer
 * player is then made from getters on that same controller. The controller must be wired before
 * Awake, which dereferences it. From then on the object works through two subscriptions, one
 * recording the result in the saved progress, the other handling a return from the background.
 */
#include "battle/level/AIBattleLevel.h"

#include <cmath>
#include <typeinfo>
#include <stdexcept>
#include <vector>

#include "battle/level/BattleServices.h"
#include "battle/level/LevelController.h"
#include "battle/level/LevelGetters.h"
#include "battle/level/LevelPlayer.h"
#include "battle/level/ProgressLevelPlayer.h"
#include "data/cards/CardsDataEnurableHandler.h"
#include "data/cards/CardsTypesHelper.h"
#include "engine/core/Random.h"
#include "engine/core/Record.h"
#include "framework/services/Analytics.h"
#include "framework/services/OnApplicationEventsChecker.h"
#include "framework/utils/ColorUtility.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/TextDecorator.h"
#include "progress/models/CardsModelsEnurableHandler.h"
#include "progress/player/FakePlayerData.h"

namespace battle {

int AIBattleLevel::RatingOffset(int r) {
    // Dividing by the float 5.0f keeps the fraction that the rounding needs. 12 gives 2.4, then 2,
    // so 10; 13 gives 2.6, then 3, so 15. At the ends of the drawn range, -100 stays -100 and 99
    // becomes 100.
    return static_cast<int>(std::nearbyint(static_cast<float>(r) / 5.0f)) * 5;
}

AbstractLevelController::Data AIBattleLevel::BuildLevelData() const {
    auto* progress = progress::Progress::Instance();
    if (!progress) throw std::logic_error("The battle needs the saved progress");
    AbstractLevelController::Data data;
    data.delayToStart = DELAY_TO_START;
    auto player = std::make_shared<ProgressLevelPlayer>(*progress);
    data.playerTeam_1 = player;

    const int maxDeltaLevel = BattleServices::maxDeltaLevel();
    auto opponent = std::make_shared<progress::FakePlayerData>(player->PlayerData().Level());
    opponent->SetMMR(player->PlayerData().MMR() + RatingOffset(engine::Random::Range(-100, 100)));

    BattleServices::CardModels deck;
    const auto playerCards = player->GetCardsModels();
    for (const auto& [cardType, kind] : data::CardsTypesHelper::keyValuePairs()) {
        // These are the player's own cards of this kind: the name takes the computer side's point
        // of view, for which the player is the opponent.
        const auto opponentCards = progress::CardsModelsEnurableHandler::FilterBy(playerCards, cardType).ToVector();
        // The level limit is the opponent's level plus the allowed delta: level 4 with a delta of
        // 2 passes 6 to the filter.
        const auto availableCards = data::CardsDataEnurableHandler::FilterByMinPlayerLevelToDrop(
                                        kind.cardsConfig().AllCards(), opponent->Level() + maxDeltaLevel)
                                        .ToVector();
        for (auto& card : BattleServices::selectCards(opponentCards, availableCards)) deck.push_back(std::move(card));
    }
    // The loop above still reads the opponent's level, so the data may be moved away only here.
    data.playerTeam_2 = std::make_shared<LevelPlayer>(std::move(opponent), std::move(deck));
    return data;
}

void AIBattleLevel::Awake() {
    LevelController& level = *_levelController;
    AbstractLevelController::Data data = BuildLevelData();
    // Keeps a shared reference to the opponent, because data is moved into Init on the next line
    // and LogDecks needs the deck afterwards.
    const std::shared_ptr<ILevelPlayer> opponent = data.playerTeam_2;
    level.Init(std::move(data));

    LevelGetters getters = LevelGetters::Of(level);
    // Made after Init, which has the team records built; before that GetLevelTeamData has nothing
    // to look up.
    _computerPlayer = BattleServices::makeComputerPlayer(Teams::Team_2, std::move(getters.getLevelTeamData),
                                                         level.BattleCardsManager(), std::move(getters.getElixir));

    Own(LevelController::OnFinishBattle().Subscribe([this](Teams winner) { LevelController_onFinishBattle(winner); }));
    Own(framework::OnApplicationEventsChecker::OnUnPause().Subscribe([this](float seconds) { OnUnPause(seconds); }));
    LogDecks(*opponent);
}

void AIBattleLevel::LogDecks(const ILevelPlayer& opponent) const {
    const engine::Color color = framework::ColorUtility::ToColor(COLOR_ENEMY);
    std::string line;
    for (const auto& model : opponent.GetCardsModels()) {
        if (!line.empty()) line += ", ";
        // typeid on the reference yields the runtime class of the card's data, so the log names
        // the concrete card rather than the interface.
        const data::IBaseCardData& definition = model->Data();
        line += framework::TextDecorator::TagColor(engine::ShortTypeName(typeid(definition)), color);
    }
    line += " - AI: " + framework::TextDecorator::TagColor(_computerPlayer ? _computerPlayer->TypeAI() : "none", color);
    framework::CustomDebug::Log(line);
}

// Without a loaded progress the result is dropped, analytics included. Any winner other than
// Team_1 counts as a defeat. The totals are updated before they are tested, so both checks below
// take in the battle just finished.
void AIBattleLevel::LevelController_onFinishBattle(Teams winner) {
    auto* progress = progress::Progress::Instance();
    if (!progress) return;
    auto& statistics = progress->player.statistics.defaultBattleLevel;
    using framework::Analytics;
    if (winner == Teams::Team_1) {
        statistics.AddWins();
        Analytics::LogEventFA(Analytics::EventsFA::level_battle_default, Analytics::ParametersFA::level, "victory");
        // Zero is excluded because 0 % 15 is also 0. The overlay is due at 15 or 30 wins, not at
        // 16.
        if (statistics.wins > 0 && statistics.wins % WINS_TO_SHOW_MEDIATION == 0)
            framework::GameFuncs::Instance()->DoActionAfterTime(this, DELAY_TO_SHOW_MEDIATION,
                                                                [] { BattleServices::showRandomMediation(); });
    } else {
        statistics.AddLooses();
        Analytics::LogEventFA(Analytics::EventsFA::level_battle_default, Analytics::ParametersFA::level, "defeat");
    }
    const int played = statistics.Played();
    // Counts wins and defeats alike through Played(): 20 sends "battles_played_20", while 21 sends
    // nothing more.
    if (played > 0 && played % BATTLES_TO_LOG == 0)
        Analytics::LogEventFA(Analytics::EventsFA::level_battle_default, Analytics::ParametersFA::level,
                              "battles_played_" + std::to_string(played));
}

void AIBattleLevel::OnUnPause(float secondsInBackground) {
    // The comparison is strict, so an absence of exactly 8 seconds keeps the battle going.
    if (secondsInBackground > static_cast<float>(MAX_SECONDS_INACTIVE)) BattleServices::loadScene("Lobby");
}

}  // namespace battle
