#pragma once
// Two channels, one for music and one for effects, and the clips of every music and effect value, so that
// callers name sounds by enum value. A scene-surviving singleton made from the resource object named after
// the concrete manager. Init ties the channels' volume events to the manager's once, however often
// start-up runs.
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/containers/InspectorMap.h"
#include "framework/objects/DontDestroyOnLoadInstanceFromResource.h"
#include "framework/sound/SoundSystem.h"

namespace framework {

template <class TInstance, engine::RegisteredEnum TEnumMusics, engine::RegisteredEnum TEnumSFXs>
class AbstractSoundManager : public DontDestroyOnLoadInstanceFromResource<TInstance> {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    // Named apart from the OnChanged...Volume hooks, which subclasses override.
    engine::EventView<float> OnChangedMusicVolumeEvent() {
        return engine::EventView<float>(onChangedMusicVolume);
    }
    engine::EventView<float> OnChangedSFXsVolumeEvent() {
        return engine::EventView<float>(onChangedSFXsVolume);
    }

    // The channels and clips (designer fields of the resource object).
    void SetSystems(SoundSystem* music, SoundSystem* sfx) {
        _musicSystem = music;
        _sfxSystem = sfx;
    }
    InspectorMap<TEnumMusics, Clip>& MusicsClips() { return _musicsClips; }
    InspectorMap<TEnumSFXs, Clip>& SFXsClips() { return _sfxsClips; }
    SoundSystem& MusicSystem() const { return *_musicSystem; }
    SoundSystem& SFXSystem() const { return *_sfxSystem; }

    virtual void Init() {
        if (_subscribed) return;
        _subscribed = true;
        this->Own(_musicSystem->OnChangedVolume().Subscribe([this](float v) { OnChangedMusicVolume(v); }));
        this->Own(_sfxSystem->OnChangedVolume().Subscribe([this](float v) { OnChangedSFXsVolume(v); }));
    }

    void PlayMusic(TEnumMusics music, bool loop) {
        _musicSystem->Play(GetMusic(music));
        _musicSystem->SetLoop(loop);
    }
    void PlayOneShotSFX(TEnumSFXs sfx) { _sfxSystem->PlayOneShot(GetSFX(sfx)); }
    void StopMusic() { _musicSystem->Stop(); }
    void SetMusicLoop(bool loop) { _musicSystem->SetLoop(loop); }
    void SetMusicsVolume(float value) { _musicSystem->SetVolume(value); }
    void SetSFXsVolume(float value) { _sfxSystem->SetVolume(value); }
    void MusicSmoothTurnOn(float time = 1, std::function<void()> onEnd = {}) {
        _musicSystem->SmoothTurnOn(time, std::move(onEnd));
    }
    void MusicSmoothTurnOff(float time = 1, std::function<void()> onEnd = {}) {
        _musicSystem->SmoothTurnOff(time, std::move(onEnd));
    }
    void SFXSmoothTurnOn(float time = 1, std::function<void()> onEnd = {}) {
        _sfxSystem->SmoothTurnOn(time, std::move(onEnd));
    }
    void SFXSmoothTurnOff(float time = 1, std::function<void()> onEnd = {}) {
        _sfxSystem->SmoothTurnOff(time, std::move(onEnd));
    }

protected:
    virtual void OnChangedMusicVolume(float value) { onChangedMusicVolume.Invoke(value); }
    virtual void OnChangedSFXsVolume(float value) { onChangedSFXsVolume.Invoke(value); }

private:
    Clip GetMusic(TEnumMusics music) const { return _musicsClips[music]; }
    Clip GetSFX(TEnumSFXs sfx) const { return _sfxsClips[sfx]; }

    engine::Event<float> onChangedMusicVolume;
    engine::Event<float> onChangedSFXsVolume;
    engine::Ref<SoundSystem> _musicSystem;
    engine::Ref<SoundSystem> _sfxSystem;
    InspectorMap<TEnumMusics, Clip> _musicsClips;
    InspectorMap<TEnumSFXs, Clip> _sfxsClips;
    bool _subscribed = false;
};

}  // namespace framework
