#pragma once
// The look of each player resource: icon, large icon and caption.
#include <string>

#include "data/configs/AbstractConfig.h"
#include "data/enums/GameResources.h"
#include "framework/containers/InspectorMap.h"

namespace data {

class GameResourcesConfig : public AbstractConfig<GameResourcesConfig> {
public:
    struct Data {
        std::string ico;       // sprite path, e.g. "Sprites/Icons/Resources/Coins"
        std::string largeIco;  // sprite path
        std::string caption;
        ENGINE_FIELDS(ico, largeIco, caption)
    };

    Data Get(GameResources resource) const { return _datas.Item(resource); }

    ENGINE_FIELDS(_datas)

private:
    framework::InspectorMap<GameResources, Data> _datas;
};

}  // namespace data
