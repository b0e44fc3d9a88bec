#pragma once
// The card info of one card model, read from the model at every call: a model over a saved card shows an
// upgrade (new tier, copies and price) without a new info model.
#include "lobby/cards/AbstractCardInfoModel.h"

namespace lobby {

class BaseCardInfoModel : public AbstractCardInfoModel {
public:
    // A card model is required (std::invalid_argument for none).
    explicit BaseCardInfoModel(CardModelPtr cardModel);

    CardModelPtr CardModel() const override { return _cardModel; }
    std::string Caption() const override { return _cardModel->Data().Caption(); }
    data::Rarity Rarity() const override { return _cardModel->Data().Rarity(); }
    bool IsMaxTier() const override { return _cardModel->IsMaxTier(); }
    int Tier() const override { return _cardModel->Tier(); }
    const framework::EnumElementPair<int>& PriceUpgrade() const override {
        return _cardModel->UpgradeData().PriceUpgrade();
    }
    int CurrentQuantity() const override { return _cardModel->CurrentQuantity(); }
    int NeedQuantityToUpgrade() const override { return _cardModel->NeedQuantityToUpgrade(); }
    bool IsCanUpgrade() const override { return _cardModel->IsCanUpgrade(); }

private:
    CardModelPtr _cardModel;
};

}  // namespace lobby
