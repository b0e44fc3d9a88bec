#pragma once
// The global random generator, and separate generator objects where the game asks for one.
//  - Random::Range(float, float): both ends possible.
//  - Random::Range(int, int): the upper end excluded; returns min when max <= min.
//  - Random::value(): in [0, 1], both ends possible.
// Tests seed it (InitState) or replace its source with a scripted one.
#include <cstdint>
#include <deque>
#include <memory>
#include <random>

namespace engine {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    virtual float Value() = 0;
    virtual float Range(float minInclusive, float maxInclusive) = 0;
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};

class SeededRandomSource final : public IRandomSource {
public:
    explicit SeededRandomSource(std::uint32_t seed) : _engine(seed) {}
    float Value() override;
    float Range(float minInclusive, float maxInclusive) override;
    int Range(int minInclusive, int maxExclusive) override;

private:
    std::mt19937 _engine;
};

// Answers from queues a test fills; an empty queue or an answer out of the asked range is a test error.
class ScriptedRandomSource final : public IRandomSource {
public:
    void PushInt(int v) { _ints.push_back(v); }
    void PushFloat(float v) { _floats.push_back(v); }
    float Value() override;
    float Range(float minInclusive, float maxInclusive) override;
    int Range(int minInclusive, int maxExclusive) override;
    std::size_t PendingInts() const { return _ints.size(); }
    std::size_t PendingFloats() const { return _floats.size(); }

private:
    std::deque<int> _ints;
    std::deque<float> _floats;
};

class Random {
public:
    static float value() { return Source().Value(); }
    static float Range(float minInclusive, float maxInclusive) { return Source().Range(minInclusive, maxInclusive); }
    static int Range(int minInclusive, int maxExclusive) { return Source().Range(minInclusive, maxExclusive); }
    static void InitState(std::uint32_t seed);
    static void SetSource(std::shared_ptr<IRandomSource> source);
    // Back to an unseeded generator.
    static void ResetSource();
    static IRandomSource& Source();
};

// A generator of its own (a chest roll, a balance run): Next is [min, max), NextDouble is [0, 1).
class RandomGenerator {
public:
    RandomGenerator();
    explicit RandomGenerator(std::uint32_t seed) : _engine(seed) {}
    int Next(int maxExclusive) { return Next(0, maxExclusive); }
    int Next(int minInclusive, int maxExclusive);
    double NextDouble();

private:
    std::mt19937 _engine;
};

}  // namespace engine
