/*
 * Writes the one-line summary from the stored model, and leaves the caption as it was while either
 * half of the model is absent.
 */
#include "lobby/profile/PlayerStatisticsModal.h"

#include <cmath>
#include <string>

#include "data/cards/HeroesCardsConfig.h"
#include "engine/core/NumberText.h"

namespace lobby {

void PlayerStatisticsModal::UpdateVisual() {
    auto* caption = _caption.TryGet();
    if (!caption || !_model.playerData || !_model.playerStatistics) return;
    const progress::IPlayerData& player = *_model.playerData;
    const float percentWins = _model.playerStatistics->DefaultBattleLevel().PercentWins();
    // Rounded in tenths: 66.667 becomes 666.67, then 667, then 66.7; under the default rounding
    // mode 12.25 becomes 122.5, then 122, then 12.2.
    const float shown = std::nearbyint(percentWins * 10.0f) / 10.0f;
    caption->SetText(engine::Enum<data::Ranks>::Name(player.Rank()) + ", " + std::to_string(player.MMR()) +
                     " MMR, " + engine::NumberText(shown) + "% victories, " +
                     std::to_string(player.CardsCollected()) + "/" +
                     std::to_string(data::HeroesCardsConfig::Instance().AllCards().Count()) + " cards");
}

}  // namespace lobby
