/*
 * Relays engine callbacks on one hidden object to static events. The events belong to the class,
 * not to the object, so subscriptions outlive it, and asking for an event creates the object if
 * needed.
 */
#include "framework/services/OnApplicationEventsChecker.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace framework {

bool OnApplicationEventsChecker::IsGenerated() { return static_cast<bool>(s_object); }

void OnApplicationEventsChecker::Generate() {
    // Without a world the accessors still return a view that can be subscribed to, but nothing
    // raises it until a later call creates the object.
    if (s_object || !engine::World::HasCurrent()) return;
    auto* go = engine::GameObject::Create(OBJECT_NAME);
    s_object = go;
    // Drops a pause recorded under an earlier object, so its length is not reported here.
    s_pauseStartSecond.reset();
    go->AddComponent<OnApplicationEventsChecker>();
    engine::DontDestroyOnLoad(go);
}

engine::EventView<> OnApplicationEventsChecker::OnQuit() {
    Generate();
    return engine::EventView<>(s_onQuit);
}
engine::EventView<> OnApplicationEventsChecker::OnPause() {
    Generate();
    return engine::EventView<>(s_onPause);
}
engine::EventView<float> OnApplicationEventsChecker::OnUnPause() {
    Generate();
    return engine::EventView<float>(s_onUnPause);
}
engine::EventView<> OnApplicationEventsChecker::OnUpdate() {
    Generate();
    return engine::EventView<>(s_onUpdate);
}

void OnApplicationEventsChecker::Update() { s_onUpdate.Invoke(); }

void OnApplicationEventsChecker::OnApplicationPause(bool paused) {
    const double now = engine::Time::realtimeSinceStartup();
    if (paused) {
        if (!s_pauseStartSecond) s_pauseStartSecond = now;  // a repeated pause keeps when it began
        s_onPause.Invoke();
        return;
    }
    if (!s_pauseStartSecond) return;
    const double start = *s_pauseStartSecond;
    // Cleared before the event is raised. A pause at 100 s, repeated at 103 s and resumed at 110 s
    // reports 10.
    s_pauseStartSecond.reset();
    if (!s_onUnPause.Empty()) s_onUnPause.Invoke(static_cast<float>(now - start));
}

void OnApplicationEventsChecker::OnDestroy() {
    if (s_object.TryGet() == gameObject()) s_object.Reset();
    s_onQuit.Invoke();
}

}  // namespace framework
