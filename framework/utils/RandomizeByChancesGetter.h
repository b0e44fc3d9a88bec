#pragma once
// A weighted draw of one element from a list in which each element carries a chance: the largest chance
// owns the top slice of [0, total], the next one the slice below it, and so on. An element of chance 0 is
// never drawn while another chance is above 0. Drawing leaves the getter unchanged.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "framework/utils/ChanceElement.h"

namespace framework {

template <class T>
class RandomizeByChancesGetter {
public:
    explicit RandomizeByChancesGetter(std::vector<ChanceElement<T>> elements)
        : _chanceElementsSource(std::move(elements)), _chanceElementsSortedByChance(_chanceElementsSource) {
        std::stable_sort(_chanceElementsSortedByChance.begin(), _chanceElementsSortedByChance.end(),
                         [](const ChanceElement<T>& a, const ChanceElement<T>& b) { return a.chance() > b.chance(); });
    }

    // An empty list is an out-of-range error.
    const T& GetRandomByChance() const {
        if (_chanceElementsSortedByChance.empty())
            throw std::out_of_range("RandomizeByChancesGetter: no element to draw");
        float total = 0;
        for (const auto& e : _chanceElementsSortedByChance) total += e.chance();
        const float r = engine::Random::Range(0.f, total);
        float remaining = total;
        for (const auto& e : _chanceElementsSortedByChance) {
            remaining -= e.chance();
            if (r >= remaining) return e.element();
        }
        return _chanceElementsSortedByChance.front().element();
    }

    // The index in the caller's order of the first element equal to item, or -1.
    int IndexOf(const T& item) const {
        for (std::size_t i = 0; i < _chanceElementsSource.size(); ++i)
            if (_chanceElementsSource[i].element() == item) return static_cast<int>(i);
        return -1;
    }

    const std::vector<ChanceElement<T>>& Source() const { return _chanceElementsSource; }

private:
    std::vector<ChanceElement<T>> _chanceElementsSource;
    std::vector<ChanceElement<T>> _chanceElementsSortedByChance;
};

}  // namespace framework
