/*
 * Runs the engine's sources, clips and back-ends against small WAV files written to a temporary
 * folder. In most tests a silent back-end logs what the sources ask for, and the assertions read
 * that log and the playing state instead of any sound. Time moves only when the world runs frames
 * of 0.1 s, so clip endings can be worked out exactly. The later tests replace the installed
 * back-end, open a mixer directly, or leave the fixture to load the game's real assets.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"

using namespace engine;
using Kind = AudioRecord::Kind;

namespace {

// Writes a mono 16-bit WAV of `seconds` of a quiet tone.
void WriteWav(const std::filesystem::path& path, int rate, float seconds) {
    std::filesystem::create_directories(path.parent_path());
    // The product is cut down to whole frames: 22050 Hz for 2 s gives 44100, while 11025 Hz for
    // 0.5 s gives 5512 instead of 5512.5, a clip slightly shorter than asked.
    const auto frames = static_cast<std::uint32_t>(rate * seconds);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value as it lies in memory. WAV fields are little-endian, so the file
    // is valid only when the host is little-endian too.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts the bytes after this field: 36 of header plus 2 per mono sample. The
    // 0.2 s click at 22050 Hz has 4410 frames, so 36 + 8820 = 8856.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is uncompressed PCM, and the next 1 is the channel count.
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second: each frame is one 2-byte sample, which must agree with the block size of 2
    // and the 16 bits written next.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // A square wave that changes sign every 20 frames. The negative value goes through the
    // unsigned cast with its two's complement bits intact, so it reads back as -800.
    for (std::uint32_t i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>((i / 20) % 2 ? 800 : -800));
}

// A world on a 0.1 s manual clock, a folder of clips, and the silent back-end installed.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the fixture's address keep the folders of test programs running side
        // by side apart, so one TearDown can't delete another's clips.
        _dir = std::filesystem::temp_directory_path() /
               ("audio-test-" + std::to_string(::getpid()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        WriteWav(_dir / "Sounds/Musics/Lobby.wav", 22050, 2.0f);
        WriteWav(_dir / "Sounds/Musics/Battle_1.wav", 22050, 2.0f);
        WriteWav(_dir / "Sounds/SFXs/ClickButton.wav", 22050, 0.2f);
        WriteWav(_dir / "Sounds/SFXs/Coins.wav", 11025, 0.5f);
        Resources::SetRoot(_dir);
        // Clips are remembered by name, so one loaded earlier under another root could otherwise
        // answer for a file of this folder.
        AudioClip::ClearCache();
        auto silent = std::make_unique<SilentAudioBackend>();
        // Taken before the move gives ownership to Audio. The pointer may be used only while Audio
        // still holds this back-end.
        backend = silent.get();
        Audio::SetBackend(std::move(silent));
    }
    void TearDown() override {
        Audio::Close();
        AudioClip::ClearCache();
        Resources::SetRoot({});
        std::filesystem::remove_all(_dir);
    }

    // As a member, the world is destroyed after TearDown, so sources that are still alive are torn
    // down when Audio has already been closed.
    World world{std::make_unique<ManualClock>(0.1)};
    SilentAudioBackend* backend = nullptr;
    std::filesystem::path _dir;
};

TEST_F(AudioTest, ClipsLoadByNameWithTheirLengthAndOnceOnly) {
    auto lobby = AudioClip::Load("Sounds/Musics/Lobby");
    ASSERT_TRUE(lobby);
    EXPECT_NEAR(lobby->length(), 2.0f, 1e-3);
    EXPECT_EQ(lobby->frequency(), 22050);
    EXPECT_EQ(lobby->channels(), 1);
    // Compares the pointers: a second load by the same name must hand back the same clip, not an
    // equal copy.
    EXPECT_EQ(AudioClip::Load("Sounds/Musics/Lobby"), lobby);
    // The 5512 whole frames last about 0.49995 s, which the tolerance of 0.001 allows.
    EXPECT_NEAR(AudioClip::Load("Sounds/SFXs/Coins")->length(), 0.5f, 1e-3);
}

TEST_F(AudioTest, MissingOrBrokenClipIsLoggedAndPlaysNothing) {
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the clip is loaded.
    std::ofstream(_dir / "Sounds/SFXs/Broken.wav") << "not a sound";
    LogCapture log;
    EXPECT_EQ(AudioClip::Load("Sounds/SFXs/Missing"), nullptr);
    EXPECT_TRUE(log.ContainsError("Audio clip not found: Sounds/SFXs/Missing"));
    EXPECT_EQ(AudioClip::Load("Sounds/SFXs/Broken"), nullptr);
    EXPECT_TRUE(log.ContainsError("Audio clip cannot be read"));

    auto* source = GameObject::Create("Sfx")->AddComponent<AudioSource>();
    // The failed load gives null, so Play runs on a source without a clip. Neither it nor the null
    // one-shot may reach the back-end.
    source->SetClip(AudioClip::Load("Sounds/SFXs/Missing"));
    source->Play();
    source->PlayOneShot(nullptr);
    world.RunFrame();
    EXPECT_TRUE(backend->Records().empty());
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, SilentBackendRecordsMusicAndOverlappingEffectsInOrderWithLoopAndVolume) {
    auto* go = GameObject::Create("_SoundManager");
    auto* music = go->AddComponent<AudioSource>();
    auto* sfx = go->AddComponent<AudioSource>();

    music->SetClip(AudioClip::Load("Sounds/Musics/Lobby"));
    music->SetVolume(0.8f);
    music->Play();
    // Set after Play on purpose: the running voice must change in place, which shows as a Loop
    // record and not as a second Play.
    music->SetLoop(true);
    sfx->SetVolume(0.5f);
    sfx->PlayOneShot(AudioClip::Load("Sounds/SFXs/ClickButton"));
    // The scale multiplies the source's own volume, so the back-end gets 0.5 * 0.5 = 0.25.
    sfx->PlayOneShot(AudioClip::Load("Sounds/SFXs/Coins"), 0.5f);
    music->SetVolume(0.25f);
    // Lobby is still sounding here. Its voice must be stopped before Battle_1 starts, and the new
    // voice takes over the source's loop flag and its volume of 0.25.
    music->SetClip(AudioClip::Load("Sounds/Musics/Battle_1"));
    music->Play();

    struct Want {
        Kind kind;
        const char* clip;
        bool loop;
        float volume;
    };
    const std::vector<Want> want{
        {Kind::Play, "Sounds/Musics/Lobby", false, 0.8f},
        {Kind::Loop, "Sounds/Musics/Lobby", true, 0.8f},
        {Kind::Play, "Sounds/SFXs/ClickButton", false, 0.5f},
        {Kind::Play, "Sounds/SFXs/Coins", false, 0.25f},
        {Kind::Volume, "Sounds/Musics/Lobby", true, 0.25f},
        {Kind::Stop, "Sounds/Musics/Lobby", true, 0.25f},
        {Kind::Play, "Sounds/Musics/Battle_1", true, 0.25f},
    };
    const auto& got = backend->Records();
    // Fatal on a mismatch, because the loop below indexes both lists by the same position.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].kind, want[i].kind) << i;
        EXPECT_EQ(got[i].clip, want[i].clip) << i;
        EXPECT_EQ(got[i].loop, want[i].loop) << i;
        EXPECT_FLOAT_EQ(got[i].volume, want[i].volume) << i;
    }
    EXPECT_TRUE(music->isPlaying());
    EXPECT_TRUE(backend->IsPlaying(got[2].voice)) << "both one-shots sound at once";
    EXPECT_TRUE(backend->IsPlaying(got[3].voice));
}

TEST_F(AudioTest, OneShotsEndAfterTheirLengthAndLoopsPlayOnUntilStopped) {
    auto* go = GameObject::Create("Channel");
    auto* music = go->AddComponent<AudioSource>();
    music->SetClip(AudioClip::Load("Sounds/Musics/Lobby"));
    music->SetLoop(true);
    music->Play();
    music->PlayOneShot(AudioClip::Load("Sounds/SFXs/ClickButton"));
    // The one-shot was started last, so the newest play is the click and not the looping music.
    const int click = backend->Plays().back().voice;
    world.RunFrame();
    EXPECT_TRUE(backend->IsPlaying(click));
    // Three frames in all make 0.3 s, past the click's 0.2 s; after the first frame only 0.1 s had
    // gone.
    world.RunFrames(2);
    EXPECT_FALSE(backend->IsPlaying(click)) << "0.2 s later the click has ended";
    // Five seconds cover more than two rounds of the 2 s clip, so only looping can keep it
    // playing.
    world.RunSeconds(5);
    EXPECT_TRUE(music->isPlaying());

    music->SetLoop(false);
    EXPECT_TRUE(music->isPlaying()) << "a loop turned off finishes its round";
    // Longer than one whole round of 2 s, so the voice has ended wherever in the clip it was when
    // looping was turned off.
    world.RunSeconds(2.1);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, StopAndDestroyStopTheClipAndTheOneShots) {
    auto* go = GameObject::Create("Channel");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Load("Sounds/Musics/Lobby"));
    source->Play();
    source->PlayOneShot(AudioClip::Load("Sounds/SFXs/Coins"));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    for (auto& p : backend->Plays()) EXPECT_FALSE(backend->IsPlaying(p.voice)) << p.clip;

    // A looping voice does not run out by itself, so its silence below has to come from the
    // destroy.
    source->SetLoop(true);
    source->Play();
    const int voice = backend->Plays().back().voice;
    Destroy(go);
    // Destroy only queues the object; the frame has to run for the source to go and stop its
    // voice.
    world.RunFrame();
    EXPECT_FALSE(backend->IsPlaying(voice));
    EXPECT_EQ(backend->Records().back().kind, Kind::Stop);
}

TEST_F(AudioTest, DummyDriverChoosesTheSilentBackend) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer getenv returned. The null check on the old
    // pointer later tells an unset variable from an empty one.
    const std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Drops the fixture's back-end, so the next call to Backend() has to choose one from the
    // environment. From here on the fixture's pointer must not be used.
    Audio::Close();
    LogCapture log;
    EXPECT_EQ(Audio::Backend().name(), "silent");
    EXPECT_NE(Audio::Silent(), nullptr);
    EXPECT_TRUE(log.Contains("Audio: silent"));
    if (old)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, MixerOnTheDummyDeviceOpensOrSaysWhyAndNeverFails) {
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string error;
    auto mixer = MixerAudioBackend::Open(error);
    // A machine on which the mixer can't open still passes, provided the error text gives a
    // reason.
    if (!mixer) {
        EXPECT_FALSE(error.empty());
        return;
    }
    auto clip = AudioClip::Load("Sounds/SFXs/Coins");
    const int voice = mixer->Play(*clip, false, 0.5f);
    // Voice ids are positive; 0 is the answer when nothing was started.
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->SetLoop(voice, true);
    mixer->SetVolume(voice, 0.2f);
    EXPECT_TRUE(mixer->IsPlaying(voice));
    mixer->Stop(voice);
    EXPECT_FALSE(mixer->IsPlaying(voice));
    EXPECT_EQ(mixer->Play(AudioClip("Generated", 1), false, 1), 0) << "a clip with no file plays nothing";
}

}  // namespace

namespace {

TEST_F(AudioTest, ASourceNeverStopsAVoiceOfABackendInstalledAfterItPlayed) {
    auto* go = GameObject::Create("Channels");
    auto* old = go->AddComponent<AudioSource>();
    auto* fresh = go->AddComponent<AudioSource>();
    old->SetClip(AudioClip::Load("Sounds/Musics/Lobby"));
    old->Play();
    auto next = std::make_unique<SilentAudioBackend>();
    auto* second = next.get();
    Audio::SetBackend(std::move(next));
    fresh->SetClip(AudioClip::Load("Sounds/Musics/Battle_1"));
    fresh->Play();  // the new back-end's first voice has the same id as the old one's
    // The old source still remembers a voice id that now also belongs to Battle_1. Stopping by id
    // alone would silence the wrong source, so the voice must be tied to the back-end that gave it
    // out.
    old->Stop();
    EXPECT_FALSE(old->isPlaying());
    EXPECT_TRUE(fresh->isPlaying());
    // The single record is Battle_1's Play; a stray Stop would make it two.
    EXPECT_EQ(second->Records().size(), 1u);
}

}  // namespace

namespace {

// The game's own sounds load by the names its sound manager uses.
TEST(GameSoundsTest, MusicAndEffectsLoadFromTheAssetFolder) {
    // There is no fixture here, so the test sets the root and clears the cache itself, before and
    // after.
    Resources::SetRoot(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
    AudioClip::ClearCache();
    LogCapture log;
    for (const char* name : {"Sounds/Musics/Lobby", "Sounds/Musics/Battle_4", "Sounds/SFXs/FortuneWheelTick",
                             "Sounds/SFXs/HealtSteal", "Sounds/SFXs/Open_2"}) {
        auto clip = AudioClip::Load(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_EQ(clip->frequency(), 22050);
        EXPECT_EQ(clip->channels(), 1);
        EXPECT_GT(clip->length(), 0.f);
    }
    EXPECT_EQ(log.CountErrors(), 0);
    AudioClip::ClearCache();
    Resources::SetRoot({});
}

}  // namespace
