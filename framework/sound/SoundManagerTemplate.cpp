/*
 * Describes how the sound manager's object is built: a root with the manager, two child channels,
 * and clip maps filled from the enum lists. The template does not call Init, so the volume events
 * and stored volumes still have to be tied in by whoever starts the manager.
 */
#include "framework/sound/SoundManagerTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/sound/SoundManager.h"

namespace framework {
namespace {
SoundSystem* MakeChannel(const char* name, engine::GameObject* parent) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* source = go->AddComponent<engine::AudioSource>();
    auto* system = go->AddComponent<SoundSystem>();
    // SoundSystem plays through this source, so it is set before the channel is handed over.
    system->SetAudioSource(source);
    return system;
}
}  // namespace

void SoundManagerTemplate::Register() {
    // This name must match the one the singleton looks up, that of the concrete manager.
    engine::World::RegisterTemplate("SoundManager", [](engine::GameObject* parent) {
        auto* root = engine::GameObject::Create("SoundManager", parent);
        auto* manager = root->AddComponent<SoundManager>();
        manager->SetSystems(MakeChannel("Music", root), MakeChannel("SFX", root));
        for (auto music : engine::Enum<Musics>::Values())
            manager->MusicsClips().AddEntry(music, engine::AudioClip::Load("Sounds/Musics/" + engine::Enum<Musics>::Name(music)));
        for (auto sfx : engine::Enum<SFXs>::Values())
            manager->SFXsClips().AddEntry(sfx, engine::AudioClip::Load("Sounds/SFXs/" + engine::Enum<SFXs>::Name(sfx)));
        return root;
    });
}

}  // namespace framework
