#pragma once
// CachedCast<T*>(p): the same answer as dynamic_cast<T*>(p), remembered per virtual table of the source, so
// that a cast asked again costs a short look-up. The game's cards are deep class lattices with shared
// interface bases, where a plain dynamic_cast walks the whole lattice (and compares type names) on every
// call; the battle asks the same few casts thousands of times a turn.
//
// The key is the source's own virtual table pointer: under the platform's C++ ABI (Itanium, used by GCC and
// Clang) each one belongs to one layout, one complete class with the source at one place inside it, and
// to a class under construction or destruction a table of its own. So the answer's offset from the source
// is fixed per key, and remembering it changes nothing.
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

namespace engine {

namespace detail {
struct CachedCastEntry {
    const void* table;    // the source's virtual table pointer
    std::ptrdiff_t to;    // the answer's offset from the source, or NO_ANSWER for a null answer
};
inline constexpr std::ptrdiff_t NO_ANSWER = static_cast<std::ptrdiff_t>(~(static_cast<std::size_t>(-1) >> 1));
}  // namespace detail

template <class TPtr, class U>
TPtr CachedCast(U* p) {
    static_assert(std::is_pointer_v<TPtr>, "CachedCast casts pointers");
    static_assert(std::is_polymorphic_v<U>, "CachedCast casts from a class with a virtual table");
    using T = std::remove_cv_t<std::remove_pointer_t<TPtr>>;
    if constexpr (std::is_base_of_v<T, std::remove_cv_t<U>>) {
        return p;  // an upcast needs no look-up
    } else {
        if (!p) return nullptr;
        const auto* source = static_cast<const char*>(const_cast<const void*>(static_cast<const volatile void*>(p)));
        const void* table = nullptr;
        std::memcpy(&table, source, sizeof table);
        thread_local std::vector<detail::CachedCastEntry> cache;
        for (const auto& entry : cache)
            if (entry.table == table)
                return entry.to == detail::NO_ANSWER ? nullptr
                                                     : reinterpret_cast<TPtr>(const_cast<char*>(source) + entry.to);
        TPtr answer = dynamic_cast<TPtr>(p);
        cache.push_back({table, answer ? static_cast<const char*>(static_cast<const void*>(answer)) - source
                                       : detail::NO_ANSWER});
        return answer;
    }
}

}  // namespace engine
