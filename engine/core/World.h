#pragma once
// The world: every object of the running game, the scenes and templates, the main loop and its timed work.
// One world exists at a time (World::Current()); tests make one per case on a manual clock.
//
// One frame, in this order:
//  1. the clock advances (Time), 2. platform events (systems), 3. fixed steps (FixedUpdate, then systems),
//  4. Start for behaviours new this frame, then Update, 5. due coroutines, due delayed actions, finished
//  asynchronous instantiations, systems' polls, then due tasks, 6. LateUpdate, 7. render (systems),
//  8. deferred destroys, then a pending scene load.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/DelayedActions.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Task.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"

namespace engine {

struct Scene {
    std::string name;   // empty before the first load and after a failed one
    int loadCount = 0;  // how many times a scene was loaded in this world
    // The scene whose builder threw at the last load, leaving no scene loaded (the old one was already
    // unloaded); empty once a load succeeds.
    std::string failedLoad;
};

// A template made on a later frame.
struct AsyncInstantiation {
    bool isDone = false;
    Ref<GameObject> result;
    std::function<void(GameObject*)> completed;
};

class World {
public:
    explicit World(std::unique_ptr<IClock> clock = std::make_unique<ManualClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static bool HasCurrent() { return s_current != nullptr; }

    // --- main loop
    void RunFrame();
    void RunFrames(int count);
    // Runs frames until `seconds` of game time have passed; stops at once (with a warning) while the
    // time scale is 0, since game time would never pass.
    void RunSeconds(double seconds);
    // Runs frames until the condition holds; false when maxFrames ran out first.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    // Runs until Quit, pacing frames to the target frame rate on a real clock.
    void Run();
    void Quit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int targetFrameRate() const { return _targetFrameRate; }
    IClock& clock() { return *_clock; }

    // --- objects
    GameObject* CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform);
    // Destroys a GameObject or a component at the end of the frame.
    void Destroy(Object* object);
    void Destroy(Object* object, float delaySeconds);
    void DontDestroyOnLoad(GameObject* object);
    std::vector<GameObject*> Roots() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& r : _roots)
            if (!r->IsDestroyPending())
                if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& r : _roots)
            for (auto* t : r->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
        return out;
    }

    // Objects made inside a build scope get their creation calls when the outermost scope ends.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
    };

    // --- scenes and templates (the registries, SceneRegistry and TemplateRegistry, are shared by every
    // world of the run)
    static void RegisterScene(const std::string& name, SceneBuilder builder);
    static bool HasScene(const std::string& name);
    // Loads at the end of this frame; throws at once for an unknown name. A builder that throws leaves
    // nothing it made behind (destroyed before any creation call), raises no onSceneLoaded, and leaves no
    // scene active: activeScene().name is empty and activeScene().failedLoad names the scene. The deferred
    // load logs the exception; LoadSceneNow lets it reach its caller.
    void LoadScene(const std::string& name);
    // Loads now: for start-up and tests, outside a frame (inside one it throws std::logic_error).
    void LoadSceneNow(const std::string& name);
    const Scene& activeScene() const { return _scene; }
    EventView<const Scene&> OnSceneLoaded() { return EventView<const Scene&>(onSceneLoaded); }

    static void RegisterTemplate(const std::string& name, TemplateBuilder builder);
    static bool HasTemplate(const std::string& name);
    GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr);
    std::shared_ptr<AsyncInstantiation> InstantiateAsync(const std::string& templateName, GameObject* parent,
                                                         std::function<void(GameObject*)> completed = {});

    // --- timed work
    CoroutineScheduler& coroutines() { return _coroutines; }
    TaskScheduler& tasks() { return _tasks; }
    // Runs `action` after `seconds` (game time, or real time when `realtime`), but only while `owner`
    // lives: a dead or dying owner drops it. A null owner binds it to nothing. Returns an id for Cancel.
    int InvokeDelayed(Object* owner, float seconds, std::function<void()> action, bool realtime = false);
    void CancelDelayed(int id);
    std::size_t DelayedCount() const { return _delayed.Count(); }

    // --- application lifecycle, from the platform
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    EventView<bool> OnApplicationPause() { return EventView<bool>(onApplicationPause); }
    EventView<bool> OnApplicationFocus() { return EventView<bool>(onApplicationFocus); }
    EventView<> OnApplicationQuit() { return EventView<>(onApplicationQuit); }

    // --- systems, driven in the order they were added
    void AddSystem(std::shared_ptr<FrameSystem> system);
    void RemoveSystem(FrameSystem* system);
    template <class T>
    T* GetSystem() const {
        for (auto& s : _systems)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    std::size_t BehaviourCount() const { return _behaviours.size() - _freedSlots; }

private:
    friend class GameObject;
    friend class Behaviour;

    void RegisterBehaviour(Behaviour* b);
    void Activate(Behaviour* b);
    void Deactivate(Behaviour* b);
    void OnActiveChanged(GameObject* go);
    void QueueStart(Behaviour* b);
    void FlushAwake();
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void RunDestroyCalls(GameObject* go);
    void RunDestroyCalls(Behaviour* b);
    void MarkPending(GameObject* go);
    void MarkSurvivesLoads(GameObject* go, bool survives);
    void ForgetBehaviour(Behaviour* b);
    void CompactFrameLists();
    std::vector<Ref<Behaviour>> LiveBehaviours() const;
    std::unique_ptr<GameObject> Detach(GameObject* go);
    void Adopt(std::unique_ptr<GameObject> go, GameObject* parent);
    void UnloadScene();
    void LoadSceneNowUnchecked(const std::string& name);
    void TickAsyncInstantiations();
    void AdvanceTime();
    void FixedSteps();
    template <class Fn>
    void ForEachSystem(Fn fn) {
        auto systems = _systems;
        for (auto& s : systems) fn(*s);
    }

    std::unique_ptr<IClock> _clock;
    double _lastSample = 0;
    double _fixedAccumulator = 0;
    int _targetFrameRate = -1;
    bool _quitRequested = false;
    bool _quitSent = false;
    Event<bool> onApplicationPause;
    Event<bool> onApplicationFocus;
    Event<> onApplicationQuit;
    bool _inFrame = false;

    std::vector<std::unique_ptr<GameObject>> _roots;
    // Every behaviour in creation order, for the per-frame calls. A destroyed one leaves a freed slot (found by
    // its creation order), so that the walks by index never lose their place; the freed slots are compacted
    // after a frame's destroys, outside every walk, once they are a quarter of the list.
    struct FrameSlot {
        std::uint64_t order;
        Behaviour* behaviour;
    };
    std::vector<FrameSlot> _behaviours;
    std::size_t _freedSlots = 0;
    std::vector<Ref<Behaviour>> _pendingAwake;  // waiting for the end of the build scope
    std::vector<Ref<Behaviour>> _pendingStart;
    std::vector<Ref<Object>> _destroyQueue;
    std::uint64_t _nextCreationOrder = 1;
    int _buildDepth = 0;

    Scene _scene;
    std::string _pendingScene;
    int _sceneLoads = 0;
    Event<const Scene&> onSceneLoaded;
    std::vector<Ref<GameObject>>* _made = nullptr;  // records the objects a scene builder makes

    CoroutineScheduler _coroutines;
    TaskScheduler _tasks;
    DelayedActions _delayed;
    struct AsyncRequest {
        std::int64_t frame;
        std::string templateName;
        Ref<GameObject> parent;
        bool hasParent;
        std::shared_ptr<AsyncInstantiation> operation;
    };
    std::vector<AsyncRequest> _asyncRequests;

    std::vector<std::shared_ptr<FrameSystem>> _systems;

    static inline World* s_current = nullptr;
};

// Shorthands for scripts, on the current world.
inline void Destroy(Object* object) { World::Current().Destroy(object); }
inline void Destroy(Object* object, float delaySeconds) { World::Current().Destroy(object, delaySeconds); }
inline void DontDestroyOnLoad(GameObject* object) { World::Current().DontDestroyOnLoad(object); }
inline GameObject* Instantiate(const std::string& templateName, GameObject* parent = nullptr) {
    return World::Current().Instantiate(templateName, parent);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace engine
