#pragma once
// A card catalogue: its definitions in their fixed order, the cards that become obtainable at a player
// level, the definition of a card value, and the making of a card object that shows a won card.
#include <functional>

#include "data/cards/IBaseCardData.h"
#include "data/cards/ICard.h"
#include "framework/containers/EnumValue.h"
#include "framework/utils/Sequence.h"

namespace data {

class ICardsConfig {
public:
    virtual ~ICardsConfig() = default;
    virtual framework::Sequence<const IBaseCardData*> AllCards() const = 0;
    // Lazily, in catalogue order, the definitions whose MinPlayerLevelToDrop equals the level exactly.
    virtual framework::Sequence<const IBaseCardData*> GetCardsByPlayerLevel(int playerLevel) const = 0;
    // Starts making a card object from the catalogue's reward-card template; onCreated gets it on a later
    // frame (none when it could not be made).
    virtual void CreateRewardCard(std::function<void(ICard*)> onCreated) const = 0;
    // The definition of a value of the catalogue's enum; another value fails with "Undefined type: <name>".
    virtual const IBaseCardData& Get(const framework::EnumValue& cardType) const = 0;
};

}  // namespace data
