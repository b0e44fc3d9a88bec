#pragma once
// CachedCast<T*>(p): the same answer as dynamic_cast<T*>(p), remembered per complete type of *p and per
// position of p inside it, so that a cast asked again costs a short look-up. The game's cards are deep
// class lattices with shared interface bases, where a plain dynamic_cast walks the whole lattice (and
// compares type names) on every call; the battle asks the same few casts thousands of times a turn.
// The answer of a cast depends only on those two keys, so remembering it changes nothing.
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

namespace detail {
struct CachedCastEntry {
    const std::type_info* type;
    std::ptrdiff_t from;  // the source's offset inside its complete object
    std::ptrdiff_t to;    // the answer's offset, or NO_ANSWER for a null answer
};
inline constexpr std::ptrdiff_t NO_ANSWER = static_cast<std::ptrdiff_t>(~(static_cast<std::size_t>(-1) >> 1));
}  // namespace detail

template <class TPtr, class U>
TPtr CachedCast(U* p) {
    static_assert(std::is_pointer_v<TPtr>, "CachedCast casts pointers");
    using T = std::remove_cv_t<std::remove_pointer_t<TPtr>>;
    if constexpr (std::is_base_of_v<T, std::remove_cv_t<U>>) {
        return p;  // an upcast needs no look-up
    } else {
        if (!p) return nullptr;
        const auto* top = static_cast<const char*>(const_cast<const void*>(dynamic_cast<const volatile void*>(p)));
        const std::type_info* type = &typeid(*p);
        const std::ptrdiff_t from = static_cast<const char*>(static_cast<const void*>(p)) - top;
        thread_local std::vector<detail::CachedCastEntry> cache;
        for (const auto& entry : cache)
            if (entry.type == type && entry.from == from)
                return entry.to == detail::NO_ANSWER ? nullptr
                                                     : reinterpret_cast<TPtr>(const_cast<char*>(top) + entry.to);
        TPtr answer = dynamic_cast<TPtr>(p);
        cache.push_back({type, from,
                         answer ? static_cast<const char*>(static_cast<const void*>(answer)) - top : detail::NO_ANSWER});
        return answer;
    }
}

}  // namespace engine
