#include "battle/level/BattleServices.h"

#include <algorithm>

#include "battle/level/ScriptedSide.h"
#include "battle/team/LevelElixirManager.h"
#include "engine/core/Random.h"
#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"
#include "progress/models/CardsModelFactory.h"

namespace battle {

int BattleServices::SavedRating() {
    return progress::Progress::HasInstance() ? progress::Progress::Instance()->player.mmr : 0;
}

std::unique_ptr<IConnectionWatcher> BattleServices::QuietWatcher(int millisecondsToCheck) {
    return std::make_unique<QuietConnectionWatcher>(millisecondsToCheck);
}

// Draws once for each of the player's cards. The draws are independent, so the same card may come
// up more than once.
BattleServices::CardModels BattleServices::RandomAffordableCards(
    const CardModels& opponentCards, const std::vector<const data::IBaseCardData*>& availableCards) {
    std::vector<const data::IBaseCardData*> affordable;
    for (const data::IBaseCardData* card : availableCards)
        if (static_cast<float>(card->ElixirCost()) <= LevelElixirManager::MAX_ELIXIR) affordable.push_back(card);
    CardModels out;
    if (affordable.empty()) {
        // An empty result is an error only if there were cards to answer; a kind the player did
        // not bring passes silently.
        if (!opponentCards.empty()) framework::CustomDebug::LogError("No card to answer the opponent's cards with");
        return out;
    }
    for (const auto& opponentCard : opponentCards) {
        const data::IBaseCardData* card =
            affordable[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(affordable.size())))];
        // With 3 as the card's count, tier 5 becomes 3 and tier 0 becomes 1. The inner max keeps
        // the upper bound from falling below 1, which std::clamp does not allow.
        const int tier = std::clamp(opponentCard->Tier(), 1, std::max(1, card->GetUpdradesCount()));
        out.push_back(progress::CardsModelFactory::Create(card->CardType(), tier));
    }
    return out;
}

std::unique_ptr<IComputerPlayer> BattleServices::MakeScriptedSide(data::Teams team,
                                                                  FuncGetLevelTeamData funcGetLevelTeamData,
                                                                  BattleCardsManager& battleCardsManager,
                                                                  FuncGetElixir funcGetElixir) {
    return std::make_unique<ScriptedSide>(team, std::move(funcGetLevelTeamData), battleCardsManager,
                                          std::move(funcGetElixir));
}

}  // namespace battle
