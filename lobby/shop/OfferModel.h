#pragma once
// How one shop offer is paid, as the offer widgets show it and the lobby routes a buy click by it: a
// resource price, a free take, or a real-money price in US dollars, discounted while the offer's saved
// record says so. Only offers sold for real money are ever discounted; the saved record is looked up by the
// offer's id at every use, so a model made before a load of the progress reads the loaded record.
#include <string>

#include "data/economy/PremiumShopConfig.h"
#include "data/economy/PurchaseConfig.h"
#include "framework/containers/EnumValue.h"

namespace lobby {

class OfferModel {
public:
    using AbstractPremiumOffer = data::PremiumShopConfig::AbstractPremiumOffer;

    // A variant of no known kind (neither Purchases, GameResources nor Free) is logged as
    // "Undefine type: <name>" and leaves the model without variants.
    explicit OfferModel(const AbstractPremiumOffer& offer);

    const AbstractPremiumOffer& PremiumOffer() const { return *premiumOffer; }
    std::string Caption() const { return premiumOffer->Caption(); }

    // The dollar prices of the variants' tiers; 0 for an offer not sold for real money.
    float PriceWithoutDiscount() const;
    float PriceWithDiscount() const;
    // The offer may be discounted, has a real-money discount variant, and its saved record says it is.
    bool IsDiscount() const;
    float CurrentPrice() const { return IsDiscount() ? PriceWithDiscount() : PriceWithoutDiscount(); }
    // The variant a purchase goes by: the discount variant while IsDiscount, else the undiscounted one.
    framework::EnumValue CurrentPurchaseVariant() const {
        return IsDiscount() ? purchaseVarianteWithDiscount : purchaseVarianteWithoutDiscount;
    }

private:
    static float PriceOf(const data::Purchase* purchase);

    framework::EnumValue purchaseVarianteWithoutDiscount;
    framework::EnumValue purchaseVarianteWithDiscount;  // empty when the offer has none
    const AbstractPremiumOffer* premiumOffer;
    const data::Purchase* purchaseWithoutDiscount = nullptr;
    const data::Purchase* purchaseWithDiscount = nullptr;
};

}  // namespace lobby
