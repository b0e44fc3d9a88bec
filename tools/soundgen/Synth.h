#pragma once
// A tiny additive synthesiser for the game's sounds: tones with a pitch slide, vibrato and an envelope,
// filtered noise, and a buffer that can fold its tail back to the start so that music loops seamlessly.
// Everything is deterministic: the same calls give the same samples.
#include <cstdint>
#include <vector>

namespace soundgen {

class Synth {
public:
    static constexpr int RATE = 22050;

    enum class Wave { Sine, Triangle, Square, Saw, Pulse };
    struct Envelope {
        double attack = 0.005;
        double decay = 0.1;
        double sustain = 0.7;  // level held until the note's length is over
        double release = 0.1;
    };

    explicit Synth(double seconds);

    static double Midi(double note);  // the frequency of a MIDI note (69 = A4 = 440 Hz)

    // A tone from `start` for `length` seconds, then its release; the pitch slides from f0 to f1.
    void Tone(double start, double length, double f0, double f1, Wave wave, double gain, Envelope env,
              double vibratoHz = 0, double vibratoDepth = 0);
    // Noise through a low-pass filter whose cut-off slides from lp0 to lp1 Hz (high-pass when asked).
    void Noise(double start, double length, double gain, Envelope env, double lp0, double lp1,
               bool highPass = false);
    // Adds what rang past the end to the start, for a loop.
    void Wrap();
    // Samples of the sound's length, scaled so the loudest one reaches `peak` of full scale. A sound that
    // does not loop gets a short fade at its end, so that it never stops with a click.
    std::vector<std::int16_t> Render(double peak, bool loop) const;

private:
    double NextNoise();
    static double Level(const Envelope& env, double t, double length);

    std::size_t _length;
    std::vector<double> _buffer;  // the length and a tail for releases
    std::uint32_t _noise = 0x9E3779B9u;
};

}  // namespace soundgen
