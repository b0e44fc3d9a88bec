/*
 * Keeps one replaceable global source behind Random, and gives RandomGenerator an engine of its
 * own that global reseeding does not touch. The seeded source draws from a Mersenne Twister, while
 * the scripted one takes queued answers and throws when they run out or do not fit the asked
 * range.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/NumberText.h"

namespace engine {
namespace {
std::shared_ptr<IRandomSource>& Current() {
    static std::shared_ptr<IRandomSource> s = std::make_shared<SeededRandomSource>(std::random_device{}());
    return s;
}
// The distribution includes both its ends, hence the minus 1: limits 1 and 4 give 1, 2 or 3. An
// empty range returns the minimum without drawing from the engine.
int UniformInt(std::mt19937& e, int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<long long> d(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(d(e));
}
}  // namespace

float SeededRandomSource::Value() {
    // 2^24 + 1 evenly spaced steps, so that both 0 and 1 can come out.
    return static_cast<float>(std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(_engine)) /
           static_cast<float>(1u << 24);
}

float SeededRandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

int SeededRandomSource::Range(int minInclusive, int maxExclusive) { return UniformInt(_engine, minInclusive, maxExclusive); }

// Shares the float queue with Range, so queued floats must follow the order of both kinds of call.
float ScriptedRandomSource::Value() { return Range(0.f, 1.f); }

float ScriptedRandomSource::Range(float minInclusive, float maxInclusive) {
    if (_floats.empty()) throw std::logic_error("Scripted random source has no float left");
    float v = _floats.front();
    _floats.pop_front();
    // The limits may come in either order, so they are sorted before the check. The value has
    // already left the queue, even if it is then rejected.
    const float lo = std::min(minInclusive, maxInclusive), hi = std::max(minInclusive, maxInclusive);
    if (v < lo || v > hi)
        throw std::logic_error("Scripted float " + NumberText(v) + " is outside [" + NumberText(lo) + ", " +
                               NumberText(hi) + "]");
    return v;
}

int ScriptedRandomSource::Range(int minInclusive, int maxExclusive) {
    // An empty range takes nothing from the queue, so a script must not queue an int for it.
    if (maxExclusive <= minInclusive) return minInclusive;
    if (_ints.empty()) throw std::logic_error("Scripted random source has no int left");
    int v = _ints.front();
    _ints.pop_front();
    if (v < minInclusive || v >= maxExclusive)
        throw std::logic_error("Scripted int " + std::to_string(v) + " is outside [" + std::to_string(minInclusive) +
                               ", " + std::to_string(maxExclusive) + ")");
    return v;
}

void Random::InitState(std::uint32_t seed) { Current() = std::make_shared<SeededRandomSource>(seed); }
void Random::SetSource(std::shared_ptr<IRandomSource> source) { Current() = std::move(source); }
void Random::ResetSource() { Current() = std::make_shared<SeededRandomSource>(std::random_device{}()); }
// The reference lasts only while the source does: replacing the source through InitState,
// SetSource or ResetSource can destroy it, so fetch it afresh for each use.
IRandomSource& Random::Source() { return *Current(); }

RandomGenerator::RandomGenerator() : _engine(std::random_device{}()) {}

int RandomGenerator::Next(int minInclusive, int maxExclusive) { return UniformInt(_engine, minInclusive, maxExclusive); }

double RandomGenerator::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }

}  // namespace engine
