#pragma once
// The caption and colour of each card rarity (card frames and tier labels take the colour).
#include <string>

#include "data/configs/AbstractConfig.h"
#include "data/configs/ColorJson.h"
#include "data/enums/Rarity.h"
#include "engine/core/Math.h"
#include "framework/containers/InspectorMap.h"

namespace data {

class RarityConfig : public AbstractConfig<RarityConfig> {
public:
    struct RarityData {
        std::string caption;
        engine::Color color;
        ENGINE_FIELDS(caption, color)
    };

    RarityData Get(Rarity rarity) const { return _rarities.Item(rarity); }

    ENGINE_FIELDS(_rarities)

private:
    framework::InspectorMap<Rarity, RarityData> _rarities;
};

}  // namespace data
