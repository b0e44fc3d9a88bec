/*
 * Plays music and effects through the sound manager into a silent backend that records each play
 * and the state of its voice. The tests drive the manager, advance a manual clock at 60 frames a
 * second where a fade is involved, and read the results back from the channels and the backend. A
 * voice's loudness is the channel volume times a fade multiplier, and several tests check the two
 * factors apart. Backend, saved volumes and random source are set through static calls, so the
 * fixture puts them in a known state before creating the manager.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "framework/sound/CustomButtonClickSFX.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "framework/ui/CustomButton.h"

using namespace framework;
using engine::AudioRecord;

namespace {
class SoundManagerTest : public ::testing::Test {
protected:
    // The asset root, backend, volumes and template are all in place before Instance() and Init(),
    // since the manager loads its clips and applies its volumes from them.
    SoundManagerTest() {
        engine::Resources::SetRoot(std::string(GAME_SOURCE_DIR) + "/assets");
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // Taken before the move; Audio owns the backend from then on and this pointer only
        // observes it.
        silent = backend.get();
        engine::Audio::SetBackend(std::move(backend));
        SoundManager::SetVolumes(nullptr);
        SoundManagerTemplate::Register();
        manager = SoundManager::Instance();
        manager->Init();
    }
    // A test may have installed a scripted random source and changed volumes; both are static and
    // would otherwise reach later tests.
    ~SoundManagerTest() override {
        engine::Random::ResetSource();
        SoundManager::SetVolumes(nullptr);
    }
    engine::AudioSource& MusicSource() { return *manager->MusicSystem().audioSource(); }
    // The volume the music voice plays at now.
    float MusicVoiceVolume() {
        // Looks at the latest play, so it is right only if music was the last thing started and at
        // least one play is recorded.
        const auto plays = silent->Plays();
        return silent->VoiceState(plays.back().voice).volume;
    }

    engine::LogCapture log;
    engine::World world{std::make_unique<engine::ManualClock>(1.0 / 60.0)};
    engine::SilentAudioBackend* silent = nullptr;
    SoundManager* manager = nullptr;
};
}  // namespace

TEST_F(SoundManagerTest, EveryMusicAndEffectHasItsSound) {
    // Walks the enum itself, so a value added later without a clip fails here by name. The
    // assertion stops before a missing clip is dereferenced.
    for (auto music : engine::Enum<Musics>::Values()) {
        const auto& clip = manager->MusicsClips()[music];
        ASSERT_TRUE(clip) << engine::Enum<Musics>::Name(music);
        EXPECT_GT(clip->length(), 0.f) << engine::Enum<Musics>::Name(music);
    }
    for (auto sfx : engine::Enum<SFXs>::Values()) {
        const auto& clip = manager->SFXsClips()[sfx];
        ASSERT_TRUE(clip) << engine::Enum<SFXs>::Name(sfx);
        EXPECT_GT(clip->length(), 0.f) << engine::Enum<SFXs>::Name(sfx);
    }
    EXPECT_EQ(log.CountErrors(), 0);
}

TEST_F(SoundManagerTest, VolumeChainReachesTheSourceTheEventAndTheSettings) {
    std::vector<float> music, sfx;
    engine::ScopedSubscription m = manager->OnChangedMusicVolumeEvent().Subscribe([&](float v) { music.push_back(v); });
    engine::ScopedSubscription s = manager->OnChangedSFXsVolumeEvent().Subscribe([&](float v) { sfx.push_back(v); });
    // The listeners were attached after the fixture's own Init, so this call brings the first 1.0.
    // Had Init hooked itself up twice, the lists would hold duplicates.
    manager->Init();  // start-up runs again: still one notification per change
    manager->SetMusicsVolume(0.5f);
    manager->SetSFXsVolume(0.25f);
    EXPECT_FLOAT_EQ(MusicSource().volume(), 0.5f);
    EXPECT_FLOAT_EQ(manager->SFXSystem().audioSource()->volume(), 0.25f);
    EXPECT_EQ(music, (std::vector<float>{1.f, 0.5f})) << "Init applies the saved volume, once per Init";
    EXPECT_EQ(sfx, (std::vector<float>{1.f, 0.25f}));
    EXPECT_FLOAT_EQ(SoundManager::Volumes().MusicsVolume(), 0.5f);
    EXPECT_FLOAT_EQ(SoundManager::Volumes().SFXsVolume(), 0.25f);
}

TEST_F(SoundManagerTest, MusicLoopsOnItsChannelAndEffectsOverlap) {
    manager->SetMusicsVolume(0.5f);
    manager->PlayMusic(Musics::Lobby, true);
    manager->PlayOneShotSFX(SFXs::Coins);
    manager->PlayOneShotSFX(SFXs::ClickButton);
    const auto plays = silent->Plays();
    // Plays are recorded in starting order: music at 0, Coins at 1, ClickButton at 2. The
    // assertion guards the indexing that follows.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_NE(plays[0].clip.find("Lobby"), std::string::npos);
    const auto lobby = silent->VoiceState(plays[0].voice);
    EXPECT_TRUE(lobby.loop);
    EXPECT_FLOAT_EQ(lobby.volume, 0.5f);
    EXPECT_NE(plays[1].clip.find("Coins"), std::string::npos);
    EXPECT_NE(plays[2].clip.find("ClickButton"), std::string::npos);
    EXPECT_TRUE(silent->IsPlaying(plays[1].voice) && silent->IsPlaying(plays[2].voice)) << "one-shots overlap";
    manager->PlayMusic(Musics::Victory, false);
    // A stopped voice can still be queried, which shows that the second music ended the first.
    EXPECT_EQ(silent->VoiceState(plays[0].voice).kind, AudioRecord::Kind::Stop) << "one music at a time";
    manager->StopMusic();
    EXPECT_FALSE(MusicSource().isPlaying());
}

TEST_F(SoundManagerTest, AFadeFollowsElapsedTimeAndEndsExactlyOnItsTarget) {
    manager->PlayMusic(Musics::Lobby, true);
    manager->SetMusicsVolume(0.8f);
    int ends = 0;
    manager->MusicSmoothTurnOff(2, [&] { ++ends; });
    // One second of a two-second fade leaves the multiplier at 0.5, and with the volume at 0.8 the
    // voice plays at 0.4.
    world.RunFrames(60);
    EXPECT_NEAR(manager->MusicSystem().VolumeMultiplier(), 0.5f, 1e-3f);
    EXPECT_NEAR(MusicVoiceVolume(), 0.4f, 1e-3f) << "multiplier x volume";
    // Frame 119 of 120: the multiplier is about 0.008, so the fade must not have ended yet.
    world.RunFrames(59);
    EXPECT_GT(manager->MusicSystem().VolumeMultiplier(), 0.f);
    EXPECT_EQ(ends, 0);
    world.RunFrame();
    // Compared exactly because the last step has to set the target itself and not a rounded value
    // near it.
    EXPECT_EQ(manager->MusicSystem().VolumeMultiplier(), 0.f) << "after 2 s of game time, exactly";
    EXPECT_EQ(ends, 1);
    world.RunFrames(10);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(manager->MusicSystem().Volume(), 0.8f) << "a fade leaves the channel volume alone";
}

TEST_F(SoundManagerTest, ANewFadeReplacesTheOldOneAndZeroTimeJumps) {
    int firstEnds = 0, secondEnds = 0;
    manager->MusicSmoothTurnOff(1, [&] { ++firstEnds; });
    // The first fade is now at about 0.5, a level the second must not take over.
    world.RunFrames(30);
    manager->MusicSmoothTurnOn(1, [&] { ++secondEnds; });
    EXPECT_EQ(manager->MusicSystem().VolumeMultiplier(), 0.f) << "the second fade starts from its own level";
    // One frame more than the second it takes. The replaced fade would also have ended by now, yet
    // its callback must stay silent.
    world.RunFrames(61);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(manager->MusicSystem().VolumeMultiplier(), 1.f);
    int jumped = 0;
    // No frame runs after this call, so a zero duration has to set the level and call back
    // immediately.
    manager->SFXSmoothTurnOff(0, [&] { ++jumped; });
    EXPECT_EQ(jumped, 1);
    EXPECT_EQ(manager->SFXSystem().VolumeMultiplier(), 0.f);
}

TEST_F(SoundManagerTest, NewMusicStopsAFadeOut) {
    manager->PlayMusic(Musics::Defeat, false);
    int ends = 0;
    manager->MusicSmoothTurnOff(1, [&] { ++ends; });
    world.RunFrames(30);
    manager->PlayMusic(Musics::Lobby, true);
    // With the 30 frames before, the old fade would be finished by now if PlayMusic had not
    // cancelled it. A cancelled fade does not report its end.
    world.RunFrames(60);
    EXPECT_EQ(manager->MusicSystem().VolumeMultiplier(), 1.f) << "the new music is not faded out";
    EXPECT_FLOAT_EQ(MusicVoiceVolume(), 1.f);
    EXPECT_EQ(ends, 0);
}

TEST_F(SoundManagerTest, RandomBattleMusicIsOneOfTheFourAndLoops) {
    auto scripted = std::make_shared<engine::ScriptedRandomSource>();
    // One number is used up per call, and number i selects the clip named Battle_ followed by i +
    // 1, so 2 gives Battle_3.
    for (int i : {0, 1, 2, 3}) scripted->PushInt(i);
    engine::Random::SetSource(scripted);
    std::vector<std::string> clips;
    for (int i = 0; i < 4; ++i) {
        manager->PlayRandomBattleMusic();
        const auto play = silent->Plays().back();
        clips.push_back(play.clip);
        EXPECT_TRUE(silent->VoiceState(play.voice).loop);
    }
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(clips[i].find("Battle_" + std::to_string(i + 1)), std::string::npos) << clips[i];
}

TEST_F(SoundManagerTest, AClickedButtonPlaysItsEffect) {
    auto* go = engine::GameObject::CreateWith<engine::RectTransform>("Button");
    auto* plain = go->AddComponent<engine::Button>();
    {
        engine::World::BuildScope scope;  // wired before the creation calls, as a scene builder does
        go->AddComponent<CustomButton>()->SetButton(plain);
        go->AddComponent<CustomButtonClickSFX>()->SetSFX(SFXs::Locked);
    }
    // Drops whatever was recorded during set-up, so the count of one belongs to the press alone.
    silent->Clear();
    // Pressing the engine's plain button must reach the effect through the CustomButton wired to
    // it above.
    plain->Press();
    ASSERT_EQ(silent->Plays().size(), 1u);
    EXPECT_NE(silent->Plays()[0].clip.find("Locked"), std::string::npos);
}
