#pragma once
// The player's own side of a battle, read from the saved progress: the saved profile, and as the deck the
// hero cards of the occupied places of the hero battle deck followed by the spell cards of the occupied
// places of the spell-card battle deck, each in place order. The deck is read anew at every walk.
#include <memory>

#include "battle/level/ILevelPlayer.h"
#include "progress/Progress.h"

namespace battle {

class ProgressLevelPlayer : public ILevelPlayer {
public:
    using CardModels = framework::Sequence<std::shared_ptr<progress::AbstractCardModel>>;

    explicit ProgressLevelPlayer(progress::Progress& progress) : progress(&progress) {}

    const progress::IPlayerData& PlayerData() const override { return progress->player; }
    // The hero cards, then the spell cards.
    CardModels GetCardsModels() const override;
    // A model over the saved hero card of each occupied place of the hero deck; a place whose card record
    // is missing fails with "Undefined card in progress by Id <id>".
    virtual CardModels GetHeroesCards() const;
    virtual CardModels GetSpellsCards() const;

    progress::Progress* const progress;
};

}  // namespace battle
