/*
 * Composes the game's music and sound effects as notes and noise bursts placed on a Synth. A table
 * pairs each output name with a length in seconds, a composing function and a variant number.
 * Render makes a Synth of that length, lets the function fill it, wraps it if the sound loops, and
 * returns 16-bit samples. The composers share a few envelopes and small instruments such as Pluck,
 * Pad and Kick, and place everything in seconds from the start of the sound.
 */
#include "tools/soundgen/SoundCatalogue.h"

#include <array>

#include "tools/soundgen/Synth.h"

namespace soundgen {
namespace {
using W = Synth::Wave;
using Env = Synth::Envelope;

const Env kPluck{0.004, 0.35, 0.0, 0.08};
const Env kPad{0.25, 0.3, 0.7, 0.6};
const Env kBass{0.005, 0.18, 0.5, 0.06};
const Env kLead{0.01, 0.1, 0.6, 0.08};
const Env kHit{0.001, 0.12, 0.0, 0.02};
const Env kBlip{0.001, 0.05, 0.0, 0.01};

// Adds a sine one octave up (twice the frequency) at a quarter of the gain to brighten the
// triangle. The note is a MIDI number, where 12 steps make an octave.
void Pluck(Synth& s, double t, double len, double note, double gain) {
    const double f = Synth::Midi(note);
    s.Tone(t, len, f, f, W::Triangle, gain, kPluck);
    s.Tone(t, len, f * 2, f * 2, W::Sine, gain * 0.25, kPluck);
}
// Doubles each note with a quieter triangle tuned 0.3 percent sharp, so the two drift in and out
// of phase: at 440 Hz the second runs at 441.32 Hz, about 1.3 beats a second. The gain applies per
// note, so a chord with more notes is louder.
void Pad(Synth& s, double t, double len, std::initializer_list<double> notes, double gain) {
    for (double n : notes) {
        const double f = Synth::Midi(n);
        s.Tone(t, len, f, f, W::Sine, gain, kPad, 5, 0.003);
        s.Tone(t, len, f * 1.003, f * 1.003, W::Triangle, gain * 0.3, kPad);
    }
}
// The fast fall from 130 to 42 Hz makes the thump; the gain is the caller's only control.
void Kick(Synth& s, double t, double gain) {
    s.Tone(t, 0.18, 130, 42, W::Sine, gain, {0.001, 0.16, 0.0, 0.05});
}
void Snare(Synth& s, double t, double gain) {
    s.Noise(t, 0.12, gain, {0.001, 0.11, 0.0, 0.03}, 5000, 2500);
    s.Tone(t, 0.08, 190, 160, W::Triangle, gain * 0.5, kHit);
}
void Hat(Synth& s, double t, double gain) {
    s.Noise(t, 0.03, gain, {0.001, 0.03, 0.0, 0.01}, 3000, 3000, true);
}

// ------------------------------------------------------------------ music

// Two bars at 120 beats a minute: a warm pad under a plucked arpeggio, C - Am - F - G.
void Lobby(Synth& s, int) {
    // Four chords of two beats fill 4 seconds, the length the table gives Lobby. A change of tempo
    // or chord count must change that length too, or the loop gets a gap or loses its end.
    const double beat = 0.5;
    const std::array<std::array<double, 3>, 4> chords{
        {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}}};
    for (int c = 0; c < 4; ++c) {
        const auto& ch = chords[static_cast<std::size_t>(c)];
        Pad(s, c * 2 * beat, 2 * beat - 0.1, {ch[0] - 12, ch[1], ch[2]}, 0.12);
        // The fourth note is the chord's middle one an octave higher, and the loop below lifts all
        // four by another octave: the C chord plays 72, 76, 79, 88.
        const std::array<double, 4> arp{ch[0], ch[1], ch[2], ch[1] + 12};
        for (int i = 0; i < 4; ++i)
            Pluck(s, c * 2 * beat + i * beat / 2, 0.2, arp[static_cast<std::size_t>(i)] + 12, 0.18);
    }
}

// Battle loops: drums, a bass line and a riff over two bars of eighths; each theme its own key and line.
struct BattleTheme {
    // MIDI note number that both lines count from.
    double root;
    std::array<int, 16> bass;  // steps above the root, -1 rests
    // Steps above the note one octave over the root, with -1 for a rest as in the bass.
    std::array<int, 16> lead;
    // Adds a softer hat halfway between the eighths.
    bool sixteenthHats;
    Synth::Wave leadWave;
};
// The position here is the variant in the sound table, so reordering the themes swaps the music of
// Battle_1 to Battle_4.
const std::array<BattleTheme, 4> kBattles{{
    {45,
     {0, 0, 12, 0, 3, 3, 5, 7, 0, 0, 12, 0, 10, 7, 5, 3},
     {12, -1, 15, -1, 17, 15, 12, -1, 19, -1, 17, 15, 12, -1, 10, -1},
     false,
     W::Pulse},
    {50,
     {0, -1, 0, 3, 5, -1, 5, 3, 0, -1, 0, 3, 7, 5, 3, 2},
     {12, 15, 17, 15, 12, -1, 10, 12, 15, 17, 19, 17, 15, -1, 12, -1},
     true,
     W::Saw},
    {52,
     {0, 0, 1, 0, 0, 0, 5, 3, 0, 0, 1, 0, 7, 5, 3, 1},
     {-1, 12, 13, -1, 12, -1, 10, 12, -1, 15, 13, -1, 12, 10, 8, -1},
     false,
     W::Square},
    {43,
     {0, -1, 0, 0, 10, -1, 8, -1, 0, -1, 0, 0, 7, -1, 5, 7},
     {19, -1, 17, 19, -1, 22, 19, 17, 15, -1, 14, 15, -1, 17, 14, -1},
     true,
     W::Pulse},
}};

// The variant indexes kBattles without a check and must be 0 to 3.
void Battle(Synth& s, int variant) {
    const auto& th = kBattles[static_cast<std::size_t>(variant)];
    // An eighth note at 120 beats a minute; 16 of them fill the 4 seconds given in the table.
    const double step = 0.25;
    for (int i = 0; i < 16; ++i) {
        const double t = i * step;
        // Even steps fall on the beats, so the kick plays on each beat and the snare on steps 2,
        // 6, 10 and 14, the second and fourth beat of each bar.
        if (i % 2 == 0) Kick(s, t, 0.5);
        if (i % 4 == 2) Snare(s, t, 0.3);
        Hat(s, t, 0.12);
        if (th.sixteenthHats) Hat(s, t + step / 2, 0.07);
        const auto idx = static_cast<std::size_t>(i);
        // Notes last 0.8 of a step, which leaves 0.05 s between repeated ones. In the first theme
        // step 2 gives 45 + 12 = 57, or 220 Hz.
        if (th.bass[idx] >= 0) {
            const double f = Synth::Midi(th.root + th.bass[idx]);
            s.Tone(t, step * 0.8, f, f, W::Square, 0.2, kBass);
        }
        if (th.lead[idx] >= 0) {
            // The extra 12 keeps the riff above the bass: the first theme opens on 45 + 12 + 12 =
            // 69, or 440 Hz.
            const double f = Synth::Midi(th.root + 12 + th.lead[idx]);
            s.Tone(t, step * 0.9, f, f, th.leadWave, 0.1, kLead, 6, 0.004);
        }
    }
}

void Victory(Synth& s, int) {
    const std::array<double, 4> rise{72, 76, 79, 84};
    for (std::size_t i = 0; i < rise.size(); ++i) {
        const double f = Synth::Midi(rise[i]);
        s.Tone(0.15 * static_cast<double>(i), 0.14, f, f, W::Pulse, 0.2, kLead);
        Kick(s, 0.15 * static_cast<double>(i), 0.2);
    }
    // The chord lands at 0.6 s, just where a fifth rising note would come (4 x 0.15), so the
    // spacing and this time must change together.
    Pad(s, 0.6, 1.6, {60, 64, 67, 72}, 0.12);
    for (int i = 0; i < 6; ++i)
        Pluck(s, 0.6 + i * 0.25, 0.2, rise[static_cast<std::size_t>(i % 4)] + 12, 0.1);
    Snare(s, 0.6, 0.3);
}

void Defeat(Synth& s, int) {
    const std::array<double, 4> fall{67, 65, 63, 62};
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const double f = Synth::Midi(fall[i]);
        // Each note sags by 1 percent in pitch while it sounds. Four notes 0.4 s apart lead to the
        // closing chord at 1.6 s.
        s.Tone(0.4 * static_cast<double>(i), 0.36, f, f * 0.99, W::Triangle, 0.25, kLead, 4, 0.006);
    }
    Pad(s, 1.6, 0.9, {48, 55, 60, 63}, 0.14);
    Kick(s, 1.6, 0.35);
}

// ------------------------------------------------------------------ effects

void StartBattle(Synth& s, int) {
    Kick(s, 0, 0.6);
    s.Noise(0, 0.5, 0.25, {0.3, 0.1, 0.6, 0.1}, 400, 6000);
    Pad(s, 0.45, 0.2, {57, 64, 69}, 0.2);
    Snare(s, 0.45, 0.4);
}
void ClickButton(Synth& s, int) { s.Tone(0, 0.03, 1500, 1200, W::Sine, 0.6, kBlip); }
// A nonzero variant starts four semitones higher and adds a noise shimmer; variant 0 plays 72, 76,
// 79, 84.
void Open(Synth& s, int variant) {
    const double base = variant ? 76 : 72;
    for (int i = 0; i < 4; ++i)
        Pluck(s, i * 0.07, 0.12, base + std::array<double, 4>{0, 4, 7, 12}[static_cast<std::size_t>(i)], 0.3);
    if (variant) s.Noise(0.1, 0.3, 0.08, {0.05, 0.2, 0.3, 0.1}, 6000, 9000, true);
}
void StartUnlockingBox(Synth& s, int) {
    s.Noise(0, 0.02, 0.5, kHit, 4000, 4000);
    s.Tone(0.05, 0.4, 220, 660, W::Triangle, 0.3, {0.02, 0.1, 0.7, 0.05});
}
void Blacksmith(Synth& s, int) {
    // The ratios are not whole multiples, so the partials ring like struck metal rather than blend
    // into one note. Gain falls as the ratio grows: 0.5 for the lowest, about 0.18 for the next.
    for (double ratio : {1.0, 2.76, 5.4, 8.93})
        s.Tone(0, 0.3, 420 * ratio, 420 * ratio, W::Sine, 0.25 / ratio * 2, {0.001, 0.3, 0.0, 0.05});
    s.Noise(0, 0.04, 0.5, kHit, 7000, 3000);
}
void Coins(Synth& s, int) {
    s.Tone(0, 0.07, Synth::Midi(83), Synth::Midi(83), W::Square, 0.25, {0.001, 0.06, 0.6, 0.01});
    s.Tone(0.07, 0.25, Synth::Midi(88), Synth::Midi(88), W::Square, 0.25, {0.001, 0.25, 0.0, 0.05});
}
void CardPlace(Synth& s, int) {
    s.Tone(0, 0.1, 160, 70, W::Sine, 0.6, {0.001, 0.1, 0.0, 0.03});
    s.Noise(0, 0.05, 0.3, kHit, 2500, 800);
}
void CardSelect(Synth& s, int) { s.Tone(0, 0.08, 700, 1100, W::Triangle, 0.4, {0.003, 0.07, 0.0, 0.02}); }
void EndTurn(Synth& s, int) {
    s.Tone(0, 0.15, Synth::Midi(79), Synth::Midi(79), W::Sine, 0.35, {0.002, 0.2, 0.2, 0.1});
    s.Tone(0.15, 0.2, Synth::Midi(74), Synth::Midi(74), W::Sine, 0.35, {0.002, 0.25, 0.0, 0.08});
}
void Locked(Synth& s, int) {
    for (int i = 0; i < 2; ++i) s.Tone(i * 0.12, 0.08, 110, 100, W::Square, 0.3, {0.002, 0.02, 0.8, 0.02});
}
void FortuneWheelTick(Synth& s, int) {
    s.Noise(0, 0.008, 0.5, kBlip, 6000, 6000, true);
    s.Tone(0, 0.01, 2200, 1800, W::Sine, 0.4, kBlip);
}
void SpellAttack(Synth& s, int) {
    s.Noise(0, 0.22, 0.5, {0.08, 0.1, 0.6, 0.05}, 500, 5000);
    // The hit starts at 0.22 s, exactly when the rising noise ends.
    Kick(s, 0.22, 0.5);
    s.Noise(0.22, 0.06, 0.4, kHit, 3000, 1000);
}
// The variant picks the root and must be 0 to 4, one for each entry of roots.
void SpellPositive(Synth& s, int variant) {
    const std::array<double, 5> roots{72, 74, 76, 77, 79};
    const double root = roots[static_cast<std::size_t>(variant)];
    // Odd variants end on the octave (12) and even ones on the major seventh (11). Variant 1 plays
    // 74, 78, 81, 86 on a triangle wave.
    const std::array<double, 4> steps{0, 4, 7, 11.0 + variant % 2};
    const W wave = variant % 2 ? W::Triangle : W::Sine;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double f = Synth::Midi(root + steps[i]);
        s.Tone(0.06 * static_cast<double>(i), 0.2, f, f, wave, 0.25, {0.005, 0.25, 0.2, 0.15}, 7, 0.01);
    }
    s.Noise(0.05, 0.3, 0.05 + 0.01 * variant, {0.05, 0.2, 0.3, 0.1}, 7000, 9000, true);
}
void SpellFire(Synth& s, int) {
    s.Noise(0, 0.5, 0.5, {0.05, 0.2, 0.6, 0.1}, 1200, 400);
    // Seven short crackles from 0.03 to 0.45 s, all within the half second of hiss.
    for (int i = 0; i < 7; ++i) s.Noise(0.03 + i * 0.07, 0.01, 0.5, kBlip, 5000, 5000, true);
}
void SpellIce(Synth& s, int) {
    for (double n : {88.0, 91.0, 95.0})
        s.Tone(0, 0.4, Synth::Midi(n), Synth::Midi(n - 2), W::Sine, 0.2, {0.002, 0.4, 0.2, 0.15}, 11, 0.004);
    s.Noise(0, 0.3, 0.2, {0.01, 0.3, 0.0, 0.05}, 8000, 3000, true);
}
void HealtSteal(Synth& s, int) {
    s.Tone(0, 0.3, 600, 300, W::Sine, 0.35, {0.02, 0.1, 0.8, 0.05}, 9, 0.03);
    // Picks up at 300 Hz, where the first tone ended, so the fall turns into a rise without a
    // jump.
    s.Tone(0.3, 0.25, 300, 700, W::Triangle, 0.3, {0.01, 0.1, 0.7, 0.05}, 9, 0.03);
}
void Silence(Synth& s, int) {
    s.Tone(0, 0.4, 500, 90, W::Sine, 0.45, {0.01, 0.1, 0.7, 0.1});
    s.Noise(0, 0.4, 0.2, {0.01, 0.1, 0.6, 0.1}, 1500, 200);
}

}  // namespace

// The list is built on the first call and shared by reference afterwards. A new entry needs a
// folder and name pair of its own, since RelativePath builds the file name from them alone, a
// length that covers its composer's last note, and a variant that composer accepts.
const std::vector<SoundCatalogue::Sound>& SoundCatalogue::All() {
    static const std::vector<Sound> all{
        {"Musics", "Lobby", true, 4.0, Lobby, 0},
        {"Musics", "Victory", false, 3.0, Victory, 0},
        {"Musics", "Defeat", false, 3.0, Defeat, 0},
        {"Musics", "Battle_1", true, 4.0, Battle, 0},
        {"Musics", "Battle_2", true, 4.0, Battle, 1},
        {"Musics", "Battle_3", true, 4.0, Battle, 2},
        {"Musics", "Battle_4", true, 4.0, Battle, 3},
        {"SFXs", "StartBattle", false, 0.8, StartBattle, 0},
        {"SFXs", "ClickButton", false, 0.06, ClickButton, 0},
        {"SFXs", "Open", false, 0.45, Open, 0},
        {"SFXs", "Open_2", false, 0.55, Open, 1},
        {"SFXs", "StartUnlockingBox", false, 0.5, StartUnlockingBox, 0},
        {"SFXs", "Blacksmith", false, 0.4, Blacksmith, 0},
        {"SFXs", "Coins", false, 0.35, Coins, 0},
        {"SFXs", "CardPlace", false, 0.15, CardPlace, 0},
        {"SFXs", "CardSelect", false, 0.1, CardSelect, 0},
        {"SFXs", "EndTurn", false, 0.45, EndTurn, 0},
        {"SFXs", "Locked", false, 0.25, Locked, 0},
        {"SFXs", "FortuneWheelTick", false, 0.03, FortuneWheelTick, 0},
        {"SFXs", "SpellAttack", false, 0.35, SpellAttack, 0},
        {"SFXs", "SpellPositiveEffect_1", false, 0.55, SpellPositive, 0},
        {"SFXs", "SpellPositiveEffect_2", false, 0.55, SpellPositive, 1},
        {"SFXs", "SpellPositiveEffect_3", false, 0.55, SpellPositive, 2},
        {"SFXs", "SpellPositiveEffect_4", false, 0.55, SpellPositive, 3},
        {"SFXs", "SpellPositiveEffect_5", false, 0.55, SpellPositive, 4},
        {"SFXs", "SpellFire", false, 0.6, SpellFire, 0},
        {"SFXs", "SpellIce", false, 0.55, SpellIce, 0},
        {"SFXs", "HealtSteal", false, 0.6, HealtSteal, 0},
        {"SFXs", "Silence", false, 0.5, Silence, 0},
    };
    return all;
}

std::vector<std::int16_t> SoundCatalogue::Render(const Sound& sound) {
    Synth synth(sound.seconds);
    sound.compose(synth, sound.variant);
    // Wrapping has to come after composing and before the samples are made, and only looping
    // sounds get it.
    if (sound.loop) synth.Wrap();
    // Only the exact folder name "Musics" selects 0.7; any other folder gets 0.85.
    return synth.Render(sound.folder == "Musics" ? 0.7 : 0.85, sound.loop);
}

std::string SoundCatalogue::RelativePath(const Sound& sound) {
    return sound.folder + "/" + sound.name + ".wav";
}

}  // namespace soundgen
