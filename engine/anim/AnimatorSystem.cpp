/*
 * Keeps a list of references to a world's animators and steps the active ones in Poll. Of creates
 * the system on first use, and references whose animator has gone are dropped by Remove and at the
 * end of Poll.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Of(World& world) {
    if (auto* s = world.GetSystem<AnimatorSystem>()) return *s;
    auto system = std::make_shared<AnimatorSystem>();
    // Taken before the move, which leaves the shared pointer empty.
    auto* raw = system.get();
    world.AddSystem(std::move(system));
    return *raw;
}

void AnimatorSystem::Add(Animator* animator) {
    Ref<Animator> ref(animator);
    // A second entry would step the animator twice in a frame.
    if (std::find(_animators.begin(), _animators.end(), ref) == _animators.end()) _animators.push_back(ref);
}

void AnimatorSystem::Remove(Animator* animator) {
    Ref<Animator> ref(animator);
    std::erase_if(_animators, [&](const Ref<Animator>& a) { return a == ref || !a; });
}

void AnimatorSystem::Poll() {
    // Walking a copy keeps the loop valid if a step adds or removes animators; one added meanwhile
    // waits for the next Poll.
    auto snapshot = _animators;
    for (auto& ref : snapshot) {
        Animator* a = ref.TryGet();
        if (!a || !a->isActiveAndEnabled() || a->IsDestroyPending()) continue;
        const float dt = a->updateMode() == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                               : Time::deltaTime();
        // A std::exception ends only this animator's step; the others still run.
        try {
            a->Step(dt);
        } catch (const std::exception& e) {
            Log::Error("Exception in the animator of '" + a->gameObject()->name() + "': " + e.what());
        }
    }
    std::erase_if(_animators, [](const Ref<Animator>& a) { return !a; });
}

}  // namespace engine
