#pragma once
// What the card info panel shows of one card: its caption, rarity, tier, the copies held against the copies
// the next upgrade needs, and that upgrade's price. A model over a card (BaseCardInfoModel) reads the card
// live; the undefined model (UndefinedCardInfoModel) stands for "no card" when a list has none to show.
#include <string>

#include "data/enums/Rarity.h"
#include "framework/containers/EnumElementPair.h"
#include "lobby/cards/CardModelPtr.h"

namespace lobby {

class AbstractCardInfoModel {
public:
    virtual ~AbstractCardInfoModel() = default;

    // The card shown, or none.
    virtual CardModelPtr CardModel() const = 0;
    virtual std::string Caption() const = 0;
    virtual data::Rarity Rarity() const = 0;
    virtual bool IsMaxTier() const = 0;
    virtual int Tier() const = 0;
    // The next upgrade's price: a GameResources value and an amount.
    virtual const framework::EnumElementPair<int>& PriceUpgrade() const = 0;
    virtual int CurrentQuantity() const = 0;
    virtual int NeedQuantityToUpgrade() const = 0;
    virtual bool IsCanUpgrade() const = 0;
};

}  // namespace lobby
