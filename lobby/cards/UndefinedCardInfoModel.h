#pragma once
// The card info of no card, shown when a list has nothing to choose from: "Undefined", Common, tier 1 and
// the last tier at once (so no upgrade is offered), no copies of none needed, a price of 0 coins.
#include "lobby/cards/AbstractCardInfoModel.h"

namespace lobby {

class UndefinedCardInfoModel : public AbstractCardInfoModel {
public:
    static constexpr const char* CAPTION = "Undefined";

    UndefinedCardInfoModel();

    CardModelPtr CardModel() const override { return nullptr; }
    std::string Caption() const override { return CAPTION; }
    data::Rarity Rarity() const override { return data::Rarity::Common; }
    bool IsMaxTier() const override { return true; }
    int Tier() const override { return 1; }
    const framework::EnumElementPair<int>& PriceUpgrade() const override { return _priceUpgrade; }
    int CurrentQuantity() const override { return 0; }
    int NeedQuantityToUpgrade() const override { return 0; }
    bool IsCanUpgrade() const override { return false; }

private:
    framework::EnumElementPair<int> _priceUpgrade;
};

}  // namespace lobby
