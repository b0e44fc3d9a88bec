/*
 * Builds both sides of the tutorial battle and starts it when the object wakes. Awake passes the
 * result of BuildLevelData to the level controller, then takes the getters from that level and
 * makes the computer player with them. The level controller must be wired before Awake, which uses
 * it without a check.
 */
#include "battle/level/TutorialAIBattleLevel.h"

#include <stdexcept>
#include <string>

#include "battle/level/BattleServices.h"
#include "battle/level/LevelGetters.h"
#include "battle/level/LevelPlayer.h"
#include "battle/level/TutorialProgressLevelPlayer.h"
#include "data/cards/HeroesCardsConfig.h"
#include "progress/models/CardsModelFactory.h"
#include "progress/sections/BasePlayerData.h"

namespace battle {

namespace {

// A plain profile: the level and the login given, all else default.
class TutorialEnemyPlayerData : public progress::BasePlayerData {
public:
    TutorialEnemyPlayerData(int level, std::string login) {
        SetLevel(level);
        SetLogin(std::move(login));
    }
};

}  // namespace

AbstractLevelController::Data TutorialAIBattleLevel::BuildLevelData() const {
    auto* progress = progress::Progress::Instance();
    if (!progress) throw std::logic_error("The battle needs the saved progress");
    AbstractLevelController::Data data;
    data.delayToStart = DELAY_TO_START;
    auto player = std::make_shared<TutorialProgressLevelPlayer>(*progress);
    // The opponent copies the player's level, so this must come before player is moved into the
    // data below.
    auto enemy = std::make_shared<TutorialEnemyPlayerData>(player->PlayerData().Level(), ENEMY_LOGIN);
    // The opponent's deck is this single hero card.
    std::vector<std::shared_ptr<progress::AbstractCardModel>> deck{progress::CardsModelFactory::CreateHeroCardModel(
        data::HeroesCardsConfig::Instance().Get(CARD_ENEMY_TYPE), CARD_ENEMY_TIER)};
    data.playerTeam_1 = std::move(player);
    data.playerTeam_2 = std::make_shared<LevelPlayer>(std::move(enemy), std::move(deck));
    return data;
}

void TutorialAIBattleLevel::Awake() {
    AbstractLevelController& level = *_levelController;
    // Init comes first, so the computer player is made for a level that has already received its
    // two sides.
    level.Init(BuildLevelData());
    LevelGetters getters = LevelGetters::Of(level);
    _aiSystem = BattleServices::makeTutorialComputerPlayer(Teams::Team_2, std::move(getters.getLevelTeamData),
                                                           level.BattleCardsManager(), std::move(getters.getElixir));
}

}  // namespace battle
