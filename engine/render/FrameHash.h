#pragma once
// A 64-bit hash of what a frame draws, fed value by value (numbers, colours, rectangles, strings), so
// that the renderer can tell a frame that would come out the same as the last one and skip it.
// Floats are hashed by their bits: any change, however small, counts as a change.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class FrameHash {
public:
    std::uint64_t value() const { return _h; }

    FrameHash& Add(std::uint64_t v) {
        // One round of a 64-bit multiply-xorshift mix per value.
        _h ^= v + 0x9E3779B97F4A7C15ull + (_h << 6) + (_h >> 2);
        _h *= 0xBF58476D1CE4E5B9ull;
        _h ^= _h >> 31;
        return *this;
    }
    FrameHash& Add(int v) { return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    FrameHash& Add(bool v) { return Add(static_cast<std::uint64_t>(v ? 1 : 2)); }
    FrameHash& Add(float v) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        return Add(static_cast<std::uint64_t>(bits));
    }
    FrameHash& Add(Vector2 v) { return Add(v.x).Add(v.y); }
    FrameHash& Add(Color c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    FrameHash& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    FrameHash& Add(std::string_view s) {
        Add(static_cast<std::uint64_t>(s.size()));
        std::size_t i = 0;
        for (; i + 8 <= s.size(); i += 8) {
            std::uint64_t w = 0;
            std::memcpy(&w, s.data() + i, 8);
            Add(w);
        }
        std::uint64_t tail = 0;
        if (i < s.size()) std::memcpy(&tail, s.data() + i, s.size() - i);
        return Add(tail);
    }
    FrameHash& Add(const char*) = delete;  // would be taken as a bool: pass a string_view
    // Floats in a row (vertex data).
    FrameHash& AddFloats(const float* v, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) Add(v[i]);
        return *this;
    }

private:
    std::uint64_t _h = 0xCBF29CE484222325ull;
};

}  // namespace engine
