/*
 * Mixes tones and filtered noise into one buffer of doubles, then turns it into 16-bit samples.
 * Tone and Noise add to what the buffer already holds, so sounds may overlap freely. The noise
 * state carries on from one Noise call to the next, so reordering those calls changes the samples.
 * For a loop, Wrap belongs after the last sound and before Render, which reads only the first
 * _length samples.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {
namespace {
constexpr double kPi = 3.14159265358979323846;
// Seconds of room after the sound's end, 44100 samples; a release that rings longer is cut off
// there.
constexpr double kTail = 2.0;

// Phase counts cycles, not radians, and only its fraction matters. The triangle runs from -1 at p
// = 0 through 1 at 0.5 and back.
double Wave(Synth::Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Synth::Wave::Sine:
            return std::sin(2 * kPi * p);
        case Synth::Wave::Triangle:
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Synth::Wave::Square:
            return p < 0.5 ? 0.7 : -0.7;
        case Synth::Wave::Saw:
            return 0.8 * (2 * p - 1);
        case Synth::Wave::Pulse:
            return p < 0.25 ? 0.7 : -0.7;
    }
    return 0;
}
}  // namespace

Synth::Synth(double seconds)
    : _length(static_cast<std::size_t>(std::lround(seconds * RATE))),
      _buffer(_length + static_cast<std::size_t>(kTail * RATE), 0.0) {}

double Synth::Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// The release starts from the level reached at `length`, so a note that ends during its decay does
// not jump. With the default envelope and length 0.055, held gives 0.85, and halfway through the
// release 0.85 * 0.25 = 0.2125.
double Synth::Level(const Envelope& env, double t, double length) {
    auto held = [&](double x) {
        if (x < env.attack) return env.attack > 0 ? x / env.attack : 1.0;
        x -= env.attack;
        if (x < env.decay) return 1.0 - (1.0 - env.sustain) * (x / env.decay);
        return env.sustain;
    };
    if (t < length) return held(t);
    if (env.release <= 0) return 0;
    const double r = (t - length) / env.release;
    return r >= 1 ? 0 : held(length) * (1 - r) * (1 - r);
}

void Synth::Tone(double start, double length, double f0, double f1, Wave wave, double gain, Envelope env,
                 double vibratoHz, double vibratoDepth) {
    const auto first = static_cast<std::size_t>(std::lround(start * RATE));
    const auto count = static_cast<std::size_t>(std::lround((length + env.release) * RATE));
    double phase = 0;
    for (std::size_t i = 0; i < count && first + i < _buffer.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        // Stays at 1 after `length`, so the release keeps the final pitch f1.
        const double k = length > 0 ? std::min(1.0, t / length) : 1.0;
        double f = f0 + (f1 - f0) * k;
        if (vibratoDepth > 0) f *= 1 + vibratoDepth * std::sin(2 * kPi * vibratoHz * t);
        // Summing the phase step by step keeps the wave continuous while the frequency changes.
        phase += f / RATE;
        _buffer[first + i] += gain * Level(env, t, length) * soundgen::Wave(wave, phase);
    }
}

double Synth::NextNoise() {
    // The state must not be zero: shifts and xors would then give zero forever.
    _noise ^= _noise << 13;
    _noise ^= _noise >> 17;
    _noise ^= _noise << 5;
    return static_cast<double>(_noise) / 2147483648.0 - 1.0;
}

void Synth::Noise(double start, double length, double gain, Envelope env, double lp0, double lp1,
                  bool highPass) {
    const auto first = static_cast<std::size_t>(std::lround(start * RATE));
    const auto count = static_cast<std::size_t>(std::lround((length + env.release) * RATE));
    double low = 0;
    for (std::size_t i = 0; i < count && first + i < _buffer.size(); ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double k = length > 0 ? std::min(1.0, t / length) : 1.0;
        const double cut = lp0 + (lp1 - lp0) * k;
        // Smoothing factor of a one-pole low-pass: a 1000 Hz cut-off gives about 0.25, and 0 Hz
        // gives 0, which freezes `low`.
        const double a = 1 - std::exp(-2 * kPi * cut / RATE);
        const double x = NextNoise();
        low += a * (x - low);
        _buffer[first + i] += gain * Level(env, t, length) * (highPass ? x - low : low);
    }
}

void Synth::Wrap() {
    for (std::size_t i = _length; i < _buffer.size(); ++i) {
        // The modulo lets a tail longer than the sound go round repeatedly: 0.5 seconds is 11025
        // samples, so the tail folds four times.
        _buffer[(i - _length) % _length] += _buffer[i];
        _buffer[i] = 0;
    }
}

std::vector<std::int16_t> Synth::Render(double peak, bool loop) const {
    double loudest = 0;
    for (std::size_t i = 0; i < _length; ++i) loudest = std::max(loudest, std::fabs(_buffer[i]));
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0;
    const std::size_t fade = loop ? 0 : std::min<std::size_t>(_length, RATE / 100);
    std::vector<std::int16_t> out(_length);
    for (std::size_t i = 0; i < _length; ++i) {
        double v = _buffer[i] * scale;
        // Over the last 220 samples the factor falls from 220/221 to 1/221.
        if (fade && i + fade >= _length)
            v *= static_cast<double>(_length - i) / static_cast<double>(fade + 1);
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -32767.0, 32767.0)));
    }
    return out;
}

}  // namespace soundgen
