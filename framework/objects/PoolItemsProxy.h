/*
 * Adapts a set of pools to the by-kind item interface: Get takes the item from the kind's pool,
 * which marks it used before handing it out.
 */
#pragma once
// Items by kind, taken from pools.
#include "engine/core/Ref.h"
#include "framework/objects/AbstractItemsProxy.h"
#include "framework/objects/TypesPool.h"

namespace framework {

template <class TType, class TItem>
class PoolItemsProxy : public AbstractItemsProxy<TType, TItem> {
public:
    // The pools may be null here, but Get needs them.
    explicit PoolItemsProxy(TypesPool<TType, TItem>* typesPool = nullptr) : _typesPool(typesPool) {}
    TItem* Get(TType type) override { return _typesPool->Get(type); }

private:
    engine::Ref<TypesPool<TType, TItem>> _typesPool;
};

}  // namespace framework
