#pragma once
// The read-only view of a designer map, for readers that need not know its storage.
#include "framework/utils/Sequence.h"

namespace framework {

template <class TKey, class TValue>
class IReadOnlyInspectorDictionary {
public:
    virtual ~IReadOnlyInspectorDictionary() = default;
    virtual const TValue& Item(const TKey& key) const = 0;
    // The entries' keys in list order, repeated keys included; read when walked.
    virtual Sequence<TKey> Keys() const = 0;
    virtual Sequence<TValue> Values() const = 0;
    virtual bool ContainsKey(const TKey& key) const = 0;
    virtual int Count() const = 0;
};

}  // namespace framework
