/*
 * Adapts a factory to the by-kind item interface: each Get passes the kind to Instantiate and
 * hands back its result, keeping no record of it.
 */
#pragma once
// Items by kind, made new by a factory.
#include "engine/core/Ref.h"
#include "framework/objects/AbstractFactory.h"
#include "framework/objects/AbstractItemsProxy.h"

namespace framework {

template <class TType, class TItem>
class FactoryItemsProxy : public AbstractItemsProxy<TType, TItem> {
public:
    // The factory may be null here, but Get needs one.
    explicit FactoryItemsProxy(AbstractFactory<TType, TItem>* factory = nullptr) : _factory(factory) {}
    TItem* Get(TType type) override { return _factory->Instantiate(type); }

private:
    engine::Ref<AbstractFactory<TType, TItem>> _factory;
};

}  // namespace framework
