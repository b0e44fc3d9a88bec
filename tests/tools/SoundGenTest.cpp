/*
 * Checks the generated sounds on three levels: the catalogue's names, the rendered samples and the
 * WAV files. The tests walk SoundCatalogue::All and render each sound afresh, either to compare it
 * with the file in the repository or to measure its loudness, length and ending. The last test
 * writes a small file and reads it back, which covers the reader that the comparison with the
 * repository relies on. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "tools/soundgen/SoundCatalogue.h"
#include "tools/soundgen/Synth.h"
#include "tools/soundgen/WavFile.h"

using soundgen::SoundCatalogue;
using soundgen::WavFile;

namespace {

const std::filesystem::path kSounds = std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "Sounds";

TEST(SoundGenTest, OneSoundForEveryMusicTrackAndEffectTheGameNames) {
    // Both sets are compared whole, so a sound missing from the catalogue fails as much as an
    // extra one. Names must match letter for letter, HealtSteal included.
    const std::set<std::string> musics{"Lobby",    "Victory",  "Defeat",  "Battle_1",
                                       "Battle_2", "Battle_3", "Battle_4"};
    const std::set<std::string> sfxs{"StartBattle",
                                     "ClickButton",
                                     "Open",
                                     "Open_2",
                                     "StartUnlockingBox",
                                     "Blacksmith",
                                     "Coins",
                                     "CardPlace",
                                     "CardSelect",
                                     "EndTurn",
                                     "Locked",
                                     "FortuneWheelTick",
                                     "SpellAttack",
                                     "SpellPositiveEffect_1",
                                     "SpellPositiveEffect_2",
                                     "SpellPositiveEffect_3",
                                     "SpellPositiveEffect_4",
                                     "SpellPositiveEffect_5",
                                     "SpellFire",
                                     "SpellIce",
                                     "HealtSteal",
                                     "Silence"};
    std::set<std::string> gotMusics, gotSfxs;
    // Whatever is not in the Musics folder counts as an effect.
    for (const auto& s : SoundCatalogue::All()) (s.folder == "Musics" ? gotMusics : gotSfxs).insert(s.name);
    EXPECT_EQ(gotMusics, musics);
    EXPECT_EQ(gotSfxs, sfxs);
}

// The files in the repository are what the generator makes: a changed recipe needs `--target sounds`.
TEST(SoundGenTest, CommittedFilesMatchAFreshRun) {
    for (const auto& sound : SoundCatalogue::All()) {
        SCOPED_TRACE(sound.name);
        const auto file = WavFile::Read(kSounds / SoundCatalogue::RelativePath(sound));
        ASSERT_TRUE(file) << "missing or not a PCM WAV: " << SoundCatalogue::RelativePath(sound);
        EXPECT_EQ(file->rate, soundgen::Synth::RATE);
        EXPECT_EQ(file->channels, 1);
        EXPECT_EQ(file->bits, 16);
        const auto fresh = SoundCatalogue::Render(sound);
        // Fatal, because the loop below indexes both by the length of the fresh one.
        ASSERT_EQ(file->samples.size(), fresh.size());
        // Only the largest difference is kept, so a changed recipe gives one failure for the sound
        // instead of one for each sample.
        int worst = 0;
        for (std::size_t i = 0; i < fresh.size(); ++i)
            worst = std::max(worst, std::abs(file->samples[i] - fresh[i]));
        EXPECT_LE(worst, 2) << "a library's last-bit rounding is the most that may differ";
    }
}

TEST(SoundGenTest, SoundsAreAudibleShortAndLoopsJoinWithoutAClick) {
    for (const auto& sound : SoundCatalogue::All()) {
        SCOPED_TRACE(sound.name);
        const auto s = SoundCatalogue::Render(sound);
        int peak = 0;
        for (auto v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        // About half of the 16-bit full scale of 32767.
        EXPECT_GT(peak, 16000);
        EXPECT_LE(sound.seconds, sound.folder == "Musics" ? 8.0 : 1.0);
        // A loop may end at any level as long as the step back to its first sample is small; a
        // sound played once has to end near zero, or its stop would be heard as a click.
        if (sound.loop)
            EXPECT_LT(std::abs(s.front() - s.back()), 1500) << "the end runs on into the start";
        else
            EXPECT_LT(std::abs(static_cast<int>(s.back())), 100) << "an effect fades out";
    }
}

TEST(SoundGenTest, WrittenFilesReadBack) {
    // The process id keeps test runs at the same time apart. Nothing here creates the folder, so
    // Write has to do it.
    const auto path =
        std::filesystem::temp_directory_path() / ("soundgen-test-" + std::to_string(::getpid())) / "a.wav";
    // Both signs, values at the ends of the range, and 1234, whose two bytes differ, so that
    // swapped bytes would show.
    const std::vector<std::int16_t> samples{0, 1, -1, 32767, -32767, 1234};
    ASSERT_TRUE(WavFile::Write(path, samples, 22050));
    const auto back = WavFile::Read(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->samples, samples);
    EXPECT_EQ(back->rate, 22050);
    std::filesystem::remove_all(path.parent_path());
    // A missing file gives an empty result, which the check of the committed files counts on.
    EXPECT_FALSE(WavFile::Read(path));
}

}  // namespace
