#pragma once
// Pools of object templates keyed by an enum, one pool per value. A value missing from the map is logged
// and gives none.
#include "engine/core/Log.h"
#include "framework/containers/InspectorMap.h"
#include "framework/objects/Pool.h"
#include "framework/utils/TypeNames.h"

namespace framework {

template <engine::RegisteredEnum TType, class TItem>
class PoolMap {
public:
    TItem* Get(TType type) {
        if (!_itemsMap.ContainsKey(type)) {
            engine::Log::Error("PoolMap [" + engine::Enum<TType>::FullName() + " - " + FullTypeName<TItem>() +
                               "] Undefined Type: " + engine::Enum<TType>::Name(type));
            return nullptr;
        }
        return _itemsMap.MutableItem(type).Get();
    }
    InspectorMap<TType, Pool<TItem>>& ItemsMap() { return _itemsMap; }

    ENGINE_FIELDS(_itemsMap)

private:
    InspectorMap<TType, Pool<TItem>> _itemsMap;
};

}  // namespace framework
