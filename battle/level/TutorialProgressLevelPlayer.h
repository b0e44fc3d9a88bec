#pragma once
// The player's side of the tutorial battle: the player's own saved profile, but always the one hero card
// Sihetius at tier 14 as the deck, whatever the saved battle deck holds.
#include "battle/level/ProgressLevelPlayer.h"
#include "data/enums/Cards.h"

namespace battle {

class TutorialProgressLevelPlayer : public ProgressLevelPlayer {
public:
    static constexpr data::Cards CARD_TYPE = data::Cards::Sihetius;
    static constexpr int CARD_TIER = 14;

    using ProgressLevelPlayer::ProgressLevelPlayer;

    CardModels GetCardsModels() const override;
};

}  // namespace battle
