#pragma once
// The game's small helpers over lists and sequences (uniform picks, distinct picks, finds), the safe stop
// of a timed sequence, transform coordinates, and text trimming. Random numbers come from the engine's one
// global generator; a uniform pick draws an index in [0, count).
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/utils/Sequence.h"

namespace framework {

class CustomExtensions {
public:
    // ---- random picks

    // The element at a uniform index; an empty list is an out-of-range error.
    template <class T>
    static const T& Random(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Random: the list is empty");
        return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    // The sequence is walked once, so that a sequence of random draws is drawn once for this pick.
    template <class T>
    static T Random(const Sequence<T>& sequence) {
        return Random(sequence.ToVector());
    }
    // quanity independent picks, repeats possible; quanity <= 0 gives an empty list.
    template <class T>
    static std::vector<T> Random(const std::vector<T>& list, int quanity) {
        std::vector<T> out;
        for (int i = 0; i < quanity; ++i) out.push_back(Random(list));
        return out;
    }
    // quanity distinct elements in the order drawn. Refused, before anything is drawn, when the list is
    // shorter than quanity or holds fewer distinct elements than quanity (the draw could never finish).
    template <class T>
    static std::vector<T> RandomUnique(const std::vector<T>& list, int quanity) {
        if (static_cast<int>(list.size()) < quanity) throw std::invalid_argument("quantity > listUnique.Count");
        std::vector<T> out;
        if (quanity <= 0) return out;
        std::vector<T> distinct;
        for (const auto& v : list)
            if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
        if (static_cast<int>(distinct.size()) < quanity)
            throw std::invalid_argument("quantity > distinct elements of listUnique");
        while (static_cast<int>(out.size()) < quanity) {
            const T& pick = Random(list);
            if (std::find(out.begin(), out.end(), pick) == out.end()) out.push_back(pick);
        }
        return out;
    }
    template <class T>
    static bool TryRandom(const Sequence<T>& sequence, T& item) {
        auto all = sequence.ToVector();
        if (all.empty()) {
            item = T{};
            return false;
        }
        item = Random(all);
        return true;
    }

    // ---- finds and list edits

    template <class Range, class Pred>
    static auto Find(const Range& sequence, Pred predicate) {
        using T = std::remove_cvref_t<decltype(*std::begin(sequence))>;
        for (const auto& v : sequence)
            if (predicate(v)) return T(v);
        return T{};
    }
    template <class Range, class T>
    static bool TryGetFirst(const Range& sequence, T& item) {
        for (const auto& v : sequence) {
            item = v;
            return true;
        }
        item = T{};
        return false;
    }
    template <class T>
    static int IndexOf(const std::vector<T>& list, const T& elementToFind) {
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == elementToFind) return static_cast<int>(i);
        return -1;
    }
    template <class T>
    static const T& Last(const std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Last: the list is empty");
        return list.back();
    }
    template <class T>
    static void RemoveLast(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("RemoveLast: the list is empty");
        list.pop_back();
    }
    template <class Range, class F>
    static void ForEach(const Range& sequence, F action) {
        for (const auto& v : sequence) action(v);
    }
    // The value whose name equals text, letter case ignored; a decimal number is the value itself.
    template <engine::RegisteredEnum T>
    static T ToEnum(std::string_view text) {
        for (const auto& e : engine::EnumInfo<T>().Entries())
            if (EqualsIgnoreCase(e.name, text)) return static_cast<T>(e.value);
        int v = 0;
        auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc() && p == text.data() + text.size() && !text.empty()) return static_cast<T>(v);
        throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found.");
    }
    // The value stored under name, or the default (none).
    template <class T>
    static T GetObject(const std::map<std::string, T>& map, const std::string& name) {
        auto it = map.find(name);
        return it == map.end() ? T{} : it->second;
    }

    // ---- timed sequences, transforms, texts

    // Stops the sequence on its host; false (nothing done) for an empty handle or a host that is gone.
    static bool TryStopCorutine(engine::Behaviour* host, const engine::CoroutineHandle& handle);
    static void SetX(engine::Transform* transform, float x);
    static void SetY(engine::Transform* transform, float y);
    static void SetZ(engine::Transform* transform, float z);
    // Turned counter-clockwise about the centre by a positive angle.
    static engine::Vector2 RotatePoint(engine::Vector2 pointToRotate, engine::Vector2 centerPoint, float angleInDegrees);
    // Removes trailing white space in place and returns the same text.
    static std::string& TrimEnd(std::string& builder);

    // Writes value into a designer field, converted to the field's type: integers rounded to the nearest
    // whole number with ties to even.
    template <class F>
    static void SetValueWithConvert(F& field, double value) {
        if constexpr (std::is_same_v<F, float>) field = static_cast<float>(value);
        else if constexpr (std::is_same_v<F, std::int16_t> || std::is_same_v<F, std::int32_t> ||
                           std::is_same_v<F, std::int64_t>)
            field = static_cast<F>(std::nearbyint(value));
        else field = static_cast<F>(value);
    }

private:
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
};

}  // namespace framework
