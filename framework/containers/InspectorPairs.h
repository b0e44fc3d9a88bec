#pragma once
// The stored entry list that every designer map is made of, with its linear lookups: read and write by
// key, key test, try-get, and lazy views of keys, values and pairs. The maps differ only in how a stored
// key matches a searched one (Policy) and in their before-store hooks.
//
// Policy: static bool Matches(const TStored&, const TKey&); static TKey ToKey(const TStored&).
// The views read the list when they are walked; walking them while the hooks add or remove entries is a
// concurrent-modification error. They refer to this map, which must outlive them.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/NumberText.h"
#include "engine/core/Record.h"
#include "framework/containers/EnumValue.h"
#include "framework/containers/IInspectorDictionary.h"
#include "framework/containers/IReadOnlyInspectorDictionary.h"
#include "framework/containers/InspectorKeyValuePair.h"
#include "framework/utils/Sequence.h"

namespace framework {

namespace detail {
template <class TKey>
std::string KeyText(const TKey& key) {
    if constexpr (engine::RegisteredEnum<TKey>) return engine::Enum<TKey>::Name(key);
    else if constexpr (std::is_same_v<TKey, EnumValue>) return key.ToString();
    else if constexpr (std::is_floating_point_v<TKey>) return engine::NumberText(key);
    else if constexpr (std::is_arithmetic_v<TKey>) return std::to_string(key);
    else return "?";
}
[[noreturn]] inline void ThrowMissingKey(const std::string& key) {
    throw std::out_of_range("The given key '" + key + "' was not present in the dictionary.");
}
[[noreturn]] inline void ThrowModified() {
    throw std::logic_error("Collection was modified; enumeration operation may not execute.");
}
}  // namespace detail

template <class TStored, class TKey, class TValue, class Policy>
class InspectorPairs : public IInspectorDictionary<TKey, TValue>, public IReadOnlyInspectorDictionary<TKey, TValue> {
public:
    using Pair = InspectorKeyValuePair<TStored, TValue>;

    const TValue& Item(const TKey& key) const override { return _keyValuePairs[IndexOrThrow(key)].Value(); }
    const TValue& operator[](const TKey& key) const { return Item(key); }
    // The value of the first matching entry, to change in place (a pool of a pool map).
    TValue& MutableItem(const TKey& key) { return _keyValuePairs[IndexOrThrow(key)].Value(); }
    void SetItem(const TKey& key, TValue value) override {
        _keyValuePairs[IndexOrThrow(key)].SetValue(std::move(value));
    }
    bool ContainsKey(const TKey& key) const override {
        for (const auto& p : _keyValuePairs)
            if (Policy::ToKey(p.Key()) == key) return true;
        return false;
    }
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (!ContainsKey(key)) {
            value = TValue{};
            return false;
        }
        value = Item(key);
        return true;
    }
    int Count() const override { return static_cast<int>(_keyValuePairs.size()); }

    Sequence<TKey> Keys() const override {
        return Walk<TKey>([](const InspectorPairs&, const Pair& p) { return Policy::ToKey(p.Key()); });
    }
    Sequence<TValue> Values() const override {
        return Walk<TValue>([](const InspectorPairs&, const Pair& p) { return p.Value(); });
    }
    // For each key, in order, the pair (key, Item(key)): a repeated key yields its first entry's value.
    Sequence<std::pair<TKey, TValue>> Pairs() const {
        return Walk<std::pair<TKey, TValue>>([](const InspectorPairs& self, const Pair& p) {
            TKey key = Policy::ToKey(p.Key());
            return std::pair<TKey, TValue>(key, self.Item(key));
        });
    }

    // The stored entries, as designer data holds them.
    const std::vector<Pair>& Entries() const { return _keyValuePairs; }
    // Appends an entry, as designer data or a data tool would (no check).
    void AddEntry(TStored key, TValue value) {
        _keyValuePairs.emplace_back(std::move(key), std::move(value));
        ++_version;
    }

    ENGINE_FIELDS(_keyValuePairs)

protected:
    std::optional<std::size_t> IndexOf(const TKey& key) const {
        for (std::size_t i = 0; i < _keyValuePairs.size(); ++i)
            if (Policy::Matches(_keyValuePairs[i].Key(), key)) return i;
        return std::nullopt;
    }
    std::size_t IndexOrThrow(const TKey& key) const {
        auto i = IndexOf(key);
        if (!i) detail::ThrowMissingKey(detail::KeyText(key));
        return *i;
    }
    template <class R, class F>
    Sequence<R> Walk(F project) const {
        const InspectorPairs* self = this;
        return Sequence<R>([self, project] {
            return typename Sequence<R>::Next(
                [self, project, version = self->_version, i = std::size_t{0}]() mutable -> std::optional<R> {
                    if (self->_version != version) detail::ThrowModified();
                    if (i >= self->_keyValuePairs.size()) return std::nullopt;
                    return project(*self, self->_keyValuePairs[i++]);
                });
        });
    }

    std::vector<Pair> _keyValuePairs;
    int _version = 0;  // changes when entries are added or removed
};

}  // namespace framework
