#pragma once
// A lazy sequence: nothing is computed until it is walked, and every walk starts again from the beginning
// (a sequence of random picks draws anew on each walk). Copies share the recipe, not a position.
//
//   Sequence<int> evens([] { int i = 0; return [i]() mutable -> std::optional<int> { return i += 2; }; });
//   for (int v : seq) ...;   seq.ToVector();
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace framework {

template <class T>
class Sequence {
public:
    using value_type = T;
    // Yields the next element, or nothing at the end.
    using Next = std::function<std::optional<T>()>;
    // Begins a walk.
    using Start = std::function<Next()>;

    Sequence() : _start([] { return Next([] { return std::optional<T>(); }); }) {}
    explicit Sequence(Start start) : _start(std::move(start)) {}

    // A sequence over a copy of the elements. Its elements are fixed, so reading it whole (ToVector, Count,
    // Items) takes them as they stand, without a walk.
    static Sequence From(std::vector<T> items) {
        auto shared = std::make_shared<const std::vector<T>>(std::move(items));
        Sequence out(Over([shared] { return shared; }));
        out._items = std::move(shared);
        return out;
    }
    // A sequence worked out whole at the start of each walk: make reads the source and lists the elements.
    // Reading it whole (ToVector, Count) calls make once, without a walk.
    using Make = std::function<std::vector<T>()>;
    static Sequence Whole(Make make) {
        Sequence out(Over([make] { return std::make_shared<const std::vector<T>>(make()); }));
        out._whole = std::move(make);
        return out;
    }

    // The elements of a sequence made by From; none for any other sequence (whose elements are known only
    // by walking it).
    const std::vector<T>* Items() const { return _items.get(); }

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;
        iterator() = default;
        explicit iterator(Next next) : _next(std::move(next)) { _current = _next(); }
        const T& operator*() const { return *_current; }
        const T* operator->() const { return &*_current; }
        iterator& operator++() {
            _current = _next();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !_current.has_value(); }

    private:
        Next _next;
        std::optional<T> _current;
    };

    iterator begin() const { return iterator(_start()); }
    std::default_sentinel_t end() const { return {}; }

    // One walk into a vector.
    std::vector<T> ToVector() const {
        if (_items) return *_items;
        if (_whole) return _whole();
        std::vector<T> out;
        for (const auto& v : *this) out.push_back(v);
        return out;
    }
    // One walk, counting.
    int Count() const {
        if (_items) return static_cast<int>(_items->size());
        if (_whole) return static_cast<int>(_whole().size());
        int n = 0;
        for (auto it = begin(); it != end(); ++it) ++n;
        return n;
    }

    template <class Pred>
    Sequence Where(Pred pred) const {
        auto start = _start;
        return Sequence([start, pred] {
            return Next([next = start(), pred]() -> std::optional<T> {
                while (auto v = next())
                    if (pred(*v)) return v;
                return std::nullopt;
            });
        });
    }

    template <class F, class R = std::invoke_result_t<F, const T&>>
    Sequence<R> Select(F f) const {
        auto start = _start;
        return Sequence<R>([start, f] {
            return typename Sequence<R>::Next([next = start(), f]() -> std::optional<R> {
                if (auto v = next()) return f(*v);
                return std::nullopt;
            });
        });
    }

    // This sequence, then the other.
    Sequence Concat(Sequence other) const {
        auto first = _start;
        auto second = other._start;
        return Sequence([first, second] {
            return Next([a = first(), second, b = Next(), onSecond = false]() mutable -> std::optional<T> {
                if (!onSecond) {
                    if (auto v = a()) return v;
                    onSecond = true;
                    b = second();
                }
                return b();
            });
        });
    }

private:
    // Walks the list that list() gives at the start of each walk.
    template <class List>
    static Start Over(List list) {
        return [list] {
            return Next([shared = list(), i = std::size_t{0}]() mutable -> std::optional<T> {
                if (i >= shared->size()) return std::nullopt;
                return (*shared)[i++];
            });
        };
    }

    Start _start;
    Make _whole;  // the maker of a sequence made by Whole
    std::shared_ptr<const std::vector<T>> _items;  // the elements of a sequence made by From
};

}  // namespace framework
