#pragma once
// The real-money variants of the shop (asset "DataSets/PurchaseConfig"): for each Purchases value its
// store product id, the offer list that serves it and its price tier.
#include <string>

#include "data/configs/AbstractConfig.h"
#include "data/economy/DefaultPricesConfig.h"
#include "data/economy/Purchases.h"
#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "framework/containers/InspectorMap.h"

namespace data {

// Which offer list of the catalogue serves a real-money variant.
enum class PurchaseTypes {
    SameCards = 1,        // the real-money card offers
    Chest = 2,            // the chest offers
    Resources = 3,        // the resource offers
    VIP = 4,              // the VIP offer
    TemporaryOffer = 10,  // the time-limited offers
};
ENGINE_ENUM(PurchaseTypes, "PurchaseTypes", SameCards, Chest, Resources, VIP, TemporaryOffer)

// One real-money variant.
struct Purchase {
    std::string caption;    // the designer's label, never shown
    std::string productId;  // the store's id of the product, its own for every variant
    PurchaseTypes purchaseType = PurchaseTypes::SameCards;
    PurchaseTiers purchaseTier = PurchaseTiers::Tier_1;  // the shown price: DefaultPricesConfig::Get
    ENGINE_FIELDS(caption, productId, purchaseType, purchaseTier)
};

class PurchaseConfig : public AbstractConfig<PurchaseConfig> {
public:
    // The record of the variant; a variant without one fails as the map's lookup does.
    const Purchase& GetByPurchaseType(Purchases type) const { return _purchases.Item(type); }
    const framework::InspectorMap<Purchases, Purchase>& GetAll() const { return _purchases; }
    // The first record, in stored order, whose productId is exactly the text; std::logic_error
    // "Undefined ProductId: <productId>" when none is.
    const Purchase& GetByProductId(const std::string& productId) const;
    Purchases GetPurchaseTypeByProductId(const std::string& productId) const;
    // The same first record and its variant, or nullptr when none has the id.
    const Purchase* FindByProductId(const std::string& productId, Purchases* purchaseType = nullptr) const;

    ENGINE_FIELDS(_purchases)

private:
    framework::InspectorMap<Purchases, Purchase> _purchases;
};

}  // namespace data
