/*
 * Switches a script on and off, runs its coroutines through the current World's scheduler, and
 * ends its tasks through a cancellation token made on first use. Without a current World,
 * SetEnabled only stores the flag and the stop calls do nothing.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Cancelling twice has no effect, so this is harmless after the destroy calls have already ended
// the tasks.
Behaviour::~Behaviour() { EndTasks(); }

void Behaviour::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // Before Awake or inside a build scope only the flag changes; no activation call is made from
    // here.
    if (!_awoken || _inBuild || !World::HasCurrent()) return;
    auto& w = World::Current();
    if (value) w.Activate(this);
    else w.Deactivate(this);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy() || IsDestroyPending()) {
        Log::Error("Coroutine couldn't be started because the game object '" +
                   (gameObject() ? gameObject()->name() : std::string("?")) + "' is inactive");
        return {};
    }
    return World::Current().coroutines().Start(this, std::move(routine));
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine, Object* boundTo) {
    // The one-argument form fails the same test, logs the error and returns an empty handle.
    if (!gameObject() || !gameObject()->activeInHierarchy() || IsDestroyPending()) return StartCoroutine(std::move(routine));
    return World::Current().coroutines().Start(this, std::move(routine), nullptr, boundTo);
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
    if (handle.IsEmpty() || !World::HasCurrent()) return;
    World::Current().coroutines().Stop(handle.State().get());
}

void Behaviour::StopAllCoroutines() {
    if (_coroutines.empty() || !World::HasCurrent()) return;
    // Taken out first, because stopping a coroutine can resume one that waits for it, and that one
    // may start others and change _coroutines.
    auto list = std::move(_coroutines);
    _coroutines.clear();
    World::Current().coroutines().StopAll(list);
}

}  // namespace engine

namespace engine {

CancellationToken Behaviour::destroyCancellationToken() {
    if (!_destroyCancellation) {
        _destroyCancellation = std::make_unique<CancellationTokenSource>();
        // A token first asked for after the end has to be cancelled already, as EndTasks had no
        // source to cancel.
        if (_tasksEnded) _destroyCancellation->Cancel();
    }
    return _destroyCancellation->Token();
}

void Behaviour::OwnTask(detail::TaskStateBase& state) {
    if (!state.done && state.frame) detail::BindToOwner(*state.frame, destroyCancellationToken());
}

void Behaviour::EndTasks() {
    _tasksEnded = true;
    if (_destroyCancellation) _destroyCancellation->Cancel();
}

}  // namespace engine
