/*
 * Keeps one dollar amount per purchase tier in a map that the field list names and Get reads.
 */
#pragma once
// The price in US dollars shown for each real-money price tier (asset "DataSets/DefaultPricesConfig").
#include "data/configs/AbstractConfig.h"
#include "engine/core/Enum.h"
#include "framework/containers/InspectorMap.h"

namespace data {

// Each value equals the number in its name, not its position: Tier_20 is the fourteenth entry but
// has the value 20.
enum class PurchaseTiers {
    Tier_1 = 1,
    Tier_2 = 2,
    Tier_3 = 3,
    Tier_4 = 4,
    Tier_5 = 5,
    Tier_6 = 6,
    Tier_7 = 7,
    Tier_8 = 8,
    Tier_9 = 9,
    Tier_10 = 10,
    Tier_11 = 11,
    Tier_12 = 12,
    Tier_13 = 13,
    Tier_20 = 20,
    Tier_40 = 40,
    Tier_50 = 50,
    Tier_80 = 80,
    Tier_100 = 100,
};
// Repeats the enumerators by hand, so a tier added above has to be added here too.
ENGINE_ENUM(PurchaseTiers, "PurchaseTiers", Tier_1, Tier_2, Tier_3, Tier_4, Tier_5, Tier_6, Tier_7, Tier_8,
            Tier_9, Tier_10, Tier_11, Tier_12, Tier_13, Tier_20, Tier_40, Tier_50, Tier_80, Tier_100)

class DefaultPricesConfig : public AbstractConfig<DefaultPricesConfig> {
public:
    float Get(PurchaseTiers purchaseTier) const { return _pricesUSD.Item(purchaseTier); }

    ENGINE_FIELDS(_pricesUSD)

private:
    framework::InspectorMap<PurchaseTiers, float> _pricesUSD;
};

}  // namespace data
