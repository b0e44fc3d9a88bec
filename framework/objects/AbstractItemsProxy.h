#pragma once
// Designer data that hands out items by kind without saying whether they come from a factory or a pool.
namespace framework {

template <class TType, class TItem>
class AbstractItemsProxy {
public:
    virtual ~AbstractItemsProxy() = default;
    virtual TItem* Get(TType type) = 0;
};

}  // namespace framework
