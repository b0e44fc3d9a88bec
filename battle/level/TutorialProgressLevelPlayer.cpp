/*
 * Replaces the saved deck with a sequence that yields one fixed card and then ends.
 */
#include "battle/level/TutorialProgressLevelPlayer.h"

#include "progress/models/CardsModelFactory.h"

namespace battle {

TutorialProgressLevelPlayer::CardModels TutorialProgressLevelPlayer::GetCardsModels() const {
    return CardModels([] {
        // The flag belongs to this generator, so a new generator yields the card again.
        return CardModels::Next([done = false]() mutable -> std::optional<std::shared_ptr<progress::AbstractCardModel>> {
            if (done) return std::nullopt;
            done = true;
            return progress::CardsModelFactory::Create(framework::EnumValue::Of(CARD_TYPE), CARD_TIER);
        });
    });
}

}  // namespace battle
