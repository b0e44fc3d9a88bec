#pragma once
// The on-card look of each kind of buff (asset "DataSets/BuffsConfig"): its icon and whether the display
// shows it as good or bad for the card that holds it.
#include <string>

#include "battle/buffs/Buffs.h"
#include "data/configs/AbstractConfig.h"
#include "framework/containers/InspectorMap.h"

namespace battle {

class BuffsConfig : public data::AbstractConfig<BuffsConfig> {
public:
    struct BuffData {
        enum class EffectTypes {
            Possitive = 0,  // good for the card that holds it
            Negative = 1,   // bad for the card that holds it
        };
        ENGINE_ENUM_IN_CLASS(EffectTypes, "BuffsConfig.BuffData.EffectTypes", Possitive, Negative)

        EffectTypes effectType = EffectTypes::Possitive;
        std::string caption;  // the designer's name for the entry; not shown
        std::string ico;      // sprite path
        ENGINE_FIELDS(effectType, caption, ico)
    };

    // The entry of the kind; a kind missing from the data set fails as the map's lookup does.
    const BuffData& GetByType(Buffs type) const { return _buffs.Item(type); }

    ENGINE_FIELDS(_buffs)

private:
    framework::InspectorMap<Buffs, BuffData> _buffs;
};

}  // namespace battle
