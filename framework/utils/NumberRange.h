#pragma once
// A designer-set minimum and maximum (a reward quantity, a number of draws, a wait) with a uniform draw
// between them, both ends included. T is int or float; ends given the wrong way round are drawn between
// them all the same.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/Record.h"

namespace framework {

template <class T>
struct NumberRange {
    T min{};
    T max{};

    NumberRange() = default;
    NumberRange(T min_, T max_) : min(min_), max(max_) {}

    T Random() const {
        auto [lo, hi] = min <= max ? std::pair<T, T>(min, max) : std::pair<T, T>(max, min);
        if constexpr (std::is_same_v<T, float>) {
            return engine::Random::Range(lo, hi);
        } else if constexpr (std::is_same_v<T, int>) {
            return engine::Random::Range(lo, hi + 1);
        } else {
            throw std::invalid_argument("Undefined type: " + engine::ShortTypeName(typeid(T)));
        }
    }

    bool operator==(const NumberRange&) const = default;
    ENGINE_FIELDS(min, max)
};

}  // namespace framework
