#pragma once
// The base of every script. The engine calls, in this order and at these moments:
//  - Awake: once, when the object is first active in the hierarchy (at creation for an active object,
//    at the first activation for one created inactive). Objects made by one builder or one Instantiate
//    get Awake/OnEnable after the whole tree is built and wired, parents before children, each object's
//    behaviours in the order they were added.
//  - OnEnable: after Awake, and again at every activation (object active in the hierarchy and enabled).
//  - Start: once, before the first Update, on the frame after the behaviour became enabled.
//  - Update / LateUpdate: every frame while active and enabled; FixedUpdate at every fixed step.
//  - OnDisable: at every deactivation and before destruction (when enabled).
//  - OnDestroy: at the end of the frame in which Destroy was called, children first. An object queued
//    for destruction gets no per-frame calls any more.
//  - OnApplicationPause / OnApplicationFocus / OnApplicationQuit: from the platform, to active objects.
// Coroutines belong to their behaviour and stop when its object is deactivated or destroyed. Tasks started
// with StartTask belong to it too: they never resume once it is destroyed.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"

namespace engine {

class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Active in the hierarchy, enabled, and past Awake.
    bool isActiveAndEnabled() const { return _enableCalled; }

    CoroutineHandle StartCoroutine(Coroutine routine);
    // A coroutine of this behaviour that also ends, unstepped, once `boundTo` is being destroyed or gone
    // (work a long-lived host runs for a scene object). A bound object already dying starts nothing; none
    // binds nothing.
    CoroutineHandle StartCoroutine(Coroutine routine, Object* boundTo);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

    // Cancelled when this behaviour is destroyed (as its destroy calls begin, with its coroutines).
    CancellationToken destroyCancellationToken();
    // Makes this behaviour the owner of `task`, as it runs: once the behaviour is destroyed, the task is never
    // resumed again; its wait, whatever its token, and the tasks it awaits end it as cancelled (not logged).
    //   StartTask(Loop());
    template <class T>
    Task<T> StartTask(Task<T> task) {
        if (task._state) OwnTask(*task._state);
        return task;
    }

    // Keeps a subscription until this behaviour is destroyed.
    void Own(EventToken token) { _owned.emplace_back(std::move(token)); }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class GameObject;
    friend class CoroutineScheduler;
    void OwnTask(detail::TaskStateBase& state);
    void EndTasks();  // at the start of the destroy calls
    bool _enabled = true;
    bool _tasksEnded = false;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _inBuild = false;  // made inside a build scope and waiting for its creation calls
    std::vector<std::shared_ptr<detail::CoroutineState>> _coroutines;
    std::vector<ScopedSubscription> _owned;
    std::unique_ptr<CancellationTokenSource> _destroyCancellation;  // made when first asked for
};

}  // namespace engine
