#pragma once
// The frame clock scripts read. The main loop writes it once per frame; everything else only reads it,
// so every wait in a frame sees the same time.
#include <cstdint>

namespace engine {

// Waits compare times with this slack, so that a wait of 0.1f seconds ends after frames of 0.1 s.
inline constexpr double kTimeEpsilon = 1e-6;

class World;
class CoroutineScheduler;

namespace detail {
// The frame clock as the main loop writes it.
struct TimeState {
    double time = 0;                  // game time at the start of this frame (scaled)
    double unscaledTime = 0;          // real time of the frame clock, unscaled
    double realtimeSinceStartup = 0;  // same as unscaledTime for the frame clock
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;  // longest game step a single frame may take
    std::int64_t frameCount = 0;         // the current frame's number; the first frame is 1
    bool inFixedStep = false;
};
}  // namespace detail

class Time {
public:
    static float deltaTime() { return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime; }
    static float unscaledDeltaTime() { return s.unscaledDeltaTime; }
    static double time() { return s.inFixedStep ? s.fixedTime : s.time; }
    static double unscaledTime() { return s.unscaledTime; }
    static double realtimeSinceStartup() { return s.realtimeSinceStartup; }
    static float timeScale() { return s.timeScale; }
    static void SetTimeScale(float scale) { s.timeScale = scale < 0 ? 0 : scale; }
    static float fixedDeltaTime() { return s.fixedDeltaTime; }
    static void SetFixedDeltaTime(float dt) { s.fixedDeltaTime = dt > 0 ? dt : s.fixedDeltaTime; }
    static std::int64_t frameCount() { return s.frameCount; }
    // The longest game step one frame may advance, however long the frame really took.
    static float maximumDeltaTime() { return s.maximumDeltaTime; }

private:
    // Only the main loop moves the clock (tests run frames of a World on a ManualClock).
    friend class World;
    friend class CoroutineScheduler;
    static detail::TimeState& State() { return s; }
    static void Reset() { s = detail::TimeState{}; }
    static inline detail::TimeState s{};
};

// Where the main loop gets time from.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the clock started, sampled once at the start of every frame.
    virtual double Sample() = 0;
    virtual bool IsManual() const = 0;
};

class RealClock final : public IClock {
public:
    RealClock();
    double Sample() override;
    bool IsManual() const override { return false; }

private:
    std::int64_t _startNs;
};

// Every sample advances by exactly one frame length: the same run gives the same frames.
class ManualClock final : public IClock {
public:
    explicit ManualClock(double frameLength = 1.0 / 60.0) : _frameLength(frameLength) {}
    double Sample() override { return static_cast<double>(++_frames) * _frameLength; }
    bool IsManual() const override { return true; }
    double FrameLength() const { return _frameLength; }
    // Moves the clock on without running frames (a long pause, a device asleep).
    void Skip(double seconds) { _frames += static_cast<std::int64_t>(seconds / _frameLength + 0.5); }

private:
    double _frameLength;
    std::int64_t _frames = 0;
};

}  // namespace engine
