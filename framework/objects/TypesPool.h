#pragma once
// A behaviour holding designer-keyed pools; a key missing from its dictionary is the dictionary's
// missing-entry error.
#include "engine/core/Behaviour.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/objects/Pool.h"

namespace framework {

template <class TType, class TItem>
class TypesPool : public engine::Behaviour {
public:
    TItem* Get(TType type) { return _typesPools.MutableItem(type).Get(); }
    InspectorDictionary<TType, Pool<TItem>>& TypesPools() { return _typesPools; }

private:
    InspectorDictionary<TType, Pool<TItem>> _typesPools;
};

}  // namespace framework
