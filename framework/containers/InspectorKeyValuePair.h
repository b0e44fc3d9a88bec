#pragma once
// One stored entry of a designer map: a key and a value, stored inline in list order.
#include <utility>

#include "engine/core/Record.h"

namespace framework {

template <class TKey, class TValue>
class InspectorKeyValuePair {
public:
    InspectorKeyValuePair() = default;
    InspectorKeyValuePair(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}

    const TKey& Key() const { return _key; }
    void SetKey(TKey key) { _key = std::move(key); }
    const TValue& Value() const { return _value; }
    TValue& Value() { return _value; }
    void SetValue(TValue value) { _value = std::move(value); }

    ENGINE_FIELDS(_key, _value)

private:
    TKey _key{};
    TValue _value{};
};

}  // namespace framework
