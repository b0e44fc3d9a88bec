#pragma once
// The fortune wheel (asset "DataSets/FortuneWheelConfig"): its sectors in order around the wheel, each with a
// prize and its chance in the weighted draw, and the price of a paid spin.
#include <vector>

#include "data/configs/AbstractConfig.h"
#include "data/enums/Cards.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "data/enums/SpellsCards.h"
#include "framework/containers/EnumElementPair.h"
#include "framework/containers/EnumValue.h"

namespace data {

class FortuneWheelConfig : public AbstractConfig<FortuneWheelConfig> {
public:
    struct Item {
        struct Reward {
            int quantity = 0;
            ENGINE_FIELDS(quantity)
        };
        // A prize is a resource, a chest kind, a hero card or a spell card.
        static framework::EnumTypes REWARD_TYPES() {
            return framework::EnumTypesOf<GameResources, Chests, Cards, SpellsCards>();
        }

        Item() : reward(REWARD_TYPES()) {}

        framework::EnumElementPair<Reward> reward;
        float percentDrop = 0;
        ENGINE_FIELDS(reward, percentDrop)
    };

    // The price of a paid spin: the resource as an enum value and the amount.
    struct Price {
        framework::EnumValue type;
        int value = 0;
    };

    // (The member hides the record's name: name the record as `struct FortuneWheelConfig::Price`.)
    struct Price Price() const {
        return {framework::EnumValue::Of(_priceType), _priceValue};
    }
    const std::vector<Item>& Items() const { return _items; }

    ENGINE_FIELDS(_priceType, _priceValue, _items)

private:
    GameResources _priceType = GameResources::Coins;
    int _priceValue = 0;
    std::vector<Item> _items;
};

}  // namespace data
