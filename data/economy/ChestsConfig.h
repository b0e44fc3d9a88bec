#pragma once
// The chest kinds (asset "DataSets/ChestsConfig"): each one's name, icon, unlock length in a slot, instant
// unlock price, the rewards that can drop from it and the rarity weights of its weighted card draw.
#include <string>

#include "data/configs/AbstractConfig.h"
#include "data/enums/CardsTypes.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/Rarity.h"
#include "framework/containers/EnumElementPair.h"
#include "framework/containers/InspectorMap.h"
#include "framework/containers/ListMultyEnums.h"
#include "framework/utils/NumberRange.h"

namespace data {

class ChestsConfig : public AbstractConfig<ChestsConfig> {
public:
    struct Data {
        // One possible reward; its entry's enum value says what drops (a resource, or a card to draw).
        struct Reward {
            float percentDrop = 0;           // chance in percent that the entry drops at all
            Rarity rarity = Rarity::Common;  // for CardsTypes::RandomByRarity
            framework::NumberRange<int> quantityRange;
            ENGINE_FIELDS(percentDrop, rarity, quantityRange)
        };

        static framework::EnumTypes REWARD_TYPES() {
            return framework::EnumTypesOf<GameResources, CardsTypes>();
        }
        static framework::EnumTypes PRICE_UNLOCK_TYPES() { return framework::EnumTypesOf<GameResources>(); }

        // A new kind has no rewards and a weight of 0 for every rarity.
        Data() : rewards(REWARD_TYPES()), priceUnlock(PRICE_UNLOCK_TYPES()) { rarityPercentsDrops.OnBeforeSerialize(); }

        std::string name;
        std::string ico;  // sprite path
        int minuteToUnlock = 30;
        bool usePlayerLevelToDrops = true;
        framework::ListMultyEnums<Reward> rewards;
        framework::EnumElementPair<int> priceUnlock;
        framework::InspectorMap<Rarity, float> rarityPercentsDrops;
        ENGINE_FIELDS(name, ico, minuteToUnlock, usePlayerLevelToDrops, rewards, priceUnlock,
                      rarityPercentsDrops)
    };

    const Data& Get(Chests chest) const { return _chests.Item(chest); }

    ENGINE_FIELDS(_chests)

private:
    framework::InspectorMap<Chests, Data> _chests;
};

}  // namespace data
