#pragma once
// An enemy-deck rule: how the computer's deck answers the player's. For every player card the computer gets
// a different random available card of the same kind at the same relative tier; a rule may raise a few of
// those tiers and lets cards of a few higher player levels into the draw (MAX_DELTA_LEVEL, read by the battle
// set-up). The difficulty picks the rule. Also the random decks of the computer-against-computer balance
// scene.
#include <memory>
#include <vector>

#include "data/cards/IBaseCardData.h"
#include "engine/core/Enum.h"
#include "framework/utils/Sequence.h"
#include "progress/models/AbstractCardModel.h"

namespace ai {

class AbstractCardsSelectionSystem {
public:
    using CardModel = std::shared_ptr<progress::AbstractCardModel>;
    using CardModels = framework::Sequence<CardModel>;
    using AvailableCards = framework::Sequence<const data::IBaseCardData*>;

    virtual ~AbstractCardsSelectionSystem() = default;

    // How many player levels above the computer's level a card's drop level may lie for the card to be drawn.
    virtual int MAX_DELTA_LEVEL() const = 0;
    // How many chosen cards of one selection may get a raised tier.
    virtual int MAX_COUNT_CARDS_WITH_BIGGER_TIER() const = 0;
    // By how many tiers such a card is raised.
    virtual int MAX_DELTA_BIGGER_TIER() const = 0;

    // The static selection with this rule's raise budget and raise.
    CardModels SelectCardsByOpponentsCards(const CardModels& opponentCards,
                                           const AvailableCards& availableCards) const;

    // One new free-standing card per player card, in order, each drawn among the available cards of the
    // player card's kind and never drawn twice; a player card without a candidate writes one error line that
    // lists every player card and gets nothing. The first maxCountCardsWithBiggerTier player cards whose
    // tier is below the drawn card's top tier are raised by maxDeltaBiggerTier (within their own tiers).
    // Lazy: every walk draws anew.
    static CardModels SelectCardsByOpponentsCards(const CardModels& opponentCards,
                                                  const AvailableCards& availableCards,
                                                  int maxCountCardsWithBiggerTier, int maxDeltaBiggerTier);

    // quantity distinct cards drawn among every catalogue card of the kinds, each at the relative tier
    // tierInterpolate (0 the lowest tier, 1 the highest). More cards than the kinds hold fail at the draw
    // that finds the pool empty.
    static CardModels SelectRandomCards(const std::vector<const engine::EnumType*>& cardTypes, int quantity,
                                        float tierInterpolate);
    // The same draw, each card at tierCards; with clampTier the tier is brought within the card's tiers.
    static CardModels SelectRandomCards(const std::vector<const engine::EnumType*>& cardTypes, int quantity,
                                        int tierCards, bool clampTier);

private:
    // The player card's tier (already raised) carried over to the drawn card's tiers by relative position.
    static int MapTier(int tier, int playerMaxTier, int chosenMaxTier);
    static std::vector<const data::IBaseCardData*> Pool(
        const std::vector<const engine::EnumType*>& cardTypes);
};

}  // namespace ai
