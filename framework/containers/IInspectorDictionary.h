#pragma once
// The read-write view of a designer map: read and write by key. Writing never adds an entry.
namespace framework {

template <class TKey, class TValue>
class IInspectorDictionary {
public:
    virtual ~IInspectorDictionary() = default;
    // The value of the first entry whose key matches; an absent key is a missing-entry error.
    virtual const TValue& Item(const TKey& key) const = 0;
    // Sets the value of the first matching entry; an absent key is a missing-entry error.
    virtual void SetItem(const TKey& key, TValue value) = 0;
};

}  // namespace framework
