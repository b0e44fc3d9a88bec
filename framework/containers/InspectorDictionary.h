#pragma once
// A designer map stored as a list of key-value entries with no completion: the designer decides which keys
// exist, and keys may be missing or repeated (a lookup takes the first match in list order).
#include <compare>
#include <type_traits>

#include "engine/core/Record.h"
#include "framework/containers/InspectorPairs.h"

namespace framework {

namespace detail {
// The three-way comparison of two keys, as a number below, at or above 0.
template <class TKey>
int CompareKeys(const TKey& a, const TKey& b) {
    if constexpr (requires { a.CompareTo(b); }) {
        return a.CompareTo(b);
    } else if constexpr (std::is_enum_v<TKey>) {
        const auto x = static_cast<std::underlying_type_t<TKey>>(a), y = static_cast<std::underlying_type_t<TKey>>(b);
        return x < y ? -1 : (x > y ? 1 : 0);
    } else {
        const auto c = a <=> b;
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
}
template <class TKey>
struct ThreeWayMatch {
    static bool Matches(const TKey& stored, const TKey& key) { return CompareKeys(stored, key) == 0; }
    static TKey ToKey(const TKey& stored) { return stored; }
};
}  // namespace detail

template <class TKey, class TValue>
class InspectorDictionary : public InspectorPairs<TKey, TKey, TValue, detail::ThreeWayMatch<TKey>> {
public:
};

}  // namespace framework
