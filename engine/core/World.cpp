/*
 * Runs the game: holds the object tree, drives the frame and makes the lifecycle calls of
 * behaviours. New behaviours pass from RegisterBehaviour to Activate, at once or when the
 * outermost BuildScope closes, and get their Start in a later step of the frame loop. Destroy only
 * marks and queues; the memory goes at the end of the frame, after the update walks and rendering,
 * and a requested scene loads after that. The frame list holds raw pointers, so a dying
 * behaviour's slot is emptied first and removed later.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Lifecycle calls never take the frame down: an exception is logged with the object and the call.
template <class Fn>
void SafeCall(Behaviour* b, const char* what, Fn fn) {
    try {
        fn();
    } catch (const DeadReferenceError& e) {
        // Both handlers read b after its call has failed, so b must still exist even if that call
        // destroyed it. Destroy only marks and queues, which leaves the object in memory until
        // later.
        Log::Error(std::string(what) + " of '" + b->gameObject()->name() + "' used a destroyed object: " + e.what());
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + what + " of '" + b->gameObject()->name() + "': " + e.what());
    }
}

void CollectBehaviours(GameObject* go, std::vector<Behaviour*>& out) {
    for (auto& c : go->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    for (auto& ch : go->Children()) CollectBehaviours(ch.get(), out);
}
}  // namespace

World::World(std::unique_ptr<IClock> clock) : _clock(std::move(clock)) {
    // Throws before the shared clock and the scheduler pointers are replaced, so they stay with
    // the World that already exists.
    if (s_current) throw std::logic_error("Only one World may exist at a time");
    s_current = this;
    Time::Reset();
    CoroutineScheduler::SetCurrent(&_coroutines);
    TaskScheduler::SetCurrent(&_tasks);
}

World::~World() {
    _pendingScene.clear();
    // Everything goes, scene-surviving objects too, with their destroy calls.
    for (auto& r : _roots) MarkPending(r.get());
    while (!_roots.empty()) DestroyNow(_roots.back().get());
    // These go after the objects, because the destroy calls above may still use delayed actions,
    // systems or tasks. World::Current() works during those calls too, since s_current is cleared
    // near the very end.
    _delayed.Clear();
    _asyncRequests.clear();
    _systems.clear();
    _tasks.Clear();
    TaskScheduler::SetCurrent(nullptr);
    TaskScheduler::DestroyAllFrames();
    CoroutineScheduler::SetCurrent(nullptr);
    s_current = nullptr;
    Time::Reset();
}

World& World::Current() {
    if (!s_current) throw std::logic_error("No World exists");
    return *s_current;
}

// ---------------------------------------------------------------- main loop

void World::AdvanceTime() {
    auto& t = Time::State();
    const double now = _clock->Sample();
    // A sample earlier than the last one counts as a frame of zero length, so time does not run
    // backwards.
    const double raw = std::max(0.0, now - _lastSample);
    _lastSample = now;
    t.frameCount++;
    t.unscaledDeltaTime = static_cast<float>(raw);
    t.unscaledTime = now;
    t.realtimeSinceStartup = now;
    // The cap comes before the scale. A frame that took 2 s, at the default cap of 1/3 s and a
    // time scale of 0.5, moves game time by about 0.167 s, while the unscaled delta still reports
    // 2 s.
    const double step = std::min(raw, static_cast<double>(t.maximumDeltaTime)) * t.timeScale;
    t.deltaTime = static_cast<float>(step);
    t.time += step;
}

void World::FixedSteps() {
    auto& t = Time::State();
    _fixedAccumulator += t.deltaTime;
    const double fdt = t.fixedDeltaTime;
    // Runs as many fixed steps as fit and carries the rest over. With steps of 0.02 s, a frame of
    // 0.05 s runs two and leaves 0.01 s for the next frame. The slack keeps a rounding error from
    // pushing a due step into the next frame.
    while (_fixedAccumulator + kTimeEpsilon >= fdt) {
        _fixedAccumulator -= fdt;
        t.fixedTime += fdt;
        // While this is set, Time::time() and Time::deltaTime() return the fixed-step values, so
        // code called from FixedUpdate or a system's FixedStep reads the right clock without
        // knowing where it runs.
        t.inFixedStep = true;
        // The count is taken before the walk, so behaviours added by these calls are left out of
        // it. Indexing instead of iterating matters because an addition may reallocate the list.
        const std::size_t n = _behaviours.size();
        for (std::size_t i = 0; i < n; ++i) {
            Behaviour* b = _behaviours[i].behaviour;
            if (b && b->_started && b->_enableCalled && !b->IsDestroyPending())
                SafeCall(b, "FixedUpdate", [b] { b->FixedUpdate(); });
        }
        ForEachSystem([](FrameSystem& s) { s.FixedStep(); });
        t.inFixedStep = false;
    }
}

void World::RunFrame() {
    if (_inFrame) throw std::logic_error("RunFrame cannot run inside a frame");
    // The frame's lists are walked by index with raw pointers: nothing may free objects under them.
    struct InFrame {
        bool& flag;
        explicit InFrame(bool& f) : flag(f) { flag = true; }
        // Runs on an exception too, so a frame that is cut short does not block the next RunFrame.
        ~InFrame() { flag = false; }
    } inFrame(_inFrame);
    AdvanceTime();
    ForEachSystem([](FrameSystem& s) { s.PlatformEvents(); });
    FixedSteps();

    // The queue is emptied before the first call. A behaviour that becomes active inside one of
    // these Starts lands in the fresh queue and gets its own Start next frame.
    auto starts = std::move(_pendingStart);
    _pendingStart.clear();
    for (auto& r : starts) {
        Behaviour* b = r.TryGet();
        if (!b) continue;
        // Cleared before the checks below. A behaviour that was disabled while it waited is
        // dropped here without its Start, and can be queued again when it is next enabled.
        b->_startQueued = false;
        if (b->_started || !b->_enableCalled || b->IsDestroyPending()) continue;
        b->_started = true;
        SafeCall(b, "Start", [b] { b->Start(); });
    }
    // Behaviours made during the Starts are already in the list, but they have not started and so
    // are passed over until the next frame.
    std::size_t n = _behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = _behaviours[i].behaviour;
        if (b && b->_started && b->_enableCalled && !b->IsDestroyPending()) SafeCall(b, "Update", [b] { b->Update(); });
    }

    // Coroutines, delayed actions, finished instantiations, system polls and tasks run between
    // Update and LateUpdate, so LateUpdate and rendering see what they changed in the same frame.
    _coroutines.Tick();
    _delayed.Tick();
    TickAsyncInstantiations();
    ForEachSystem([](FrameSystem& s) { s.Poll(); });
    _tasks.Tick();

    n = _behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = _behaviours[i].behaviour;
        if (b && b->_started && b->_enableCalled && !b->IsDestroyPending())
            SafeCall(b, "LateUpdate", [b] { b->LateUpdate(); });
    }

    ForEachSystem([](FrameSystem& s) { s.Render(); });

    ProcessDestroys();
    if (!_pendingScene.empty()) {
        // The name is taken out before loading. If a destroy call or the builder asks for another
        // scene meanwhile, that request is kept for the end of the next frame.
        auto name = std::move(_pendingScene);
        _pendingScene.clear();
        // A failing builder or onSceneLoaded handler must not take the frame down with it.
        try {
            LoadSceneNowUnchecked(name);
        } catch (const std::exception& e) {
            Log::Error("Exception while loading scene '" + name + "': " + e.what());
        }
    }
    ForEachSystem([](FrameSystem& s) { s.EndFrame(); });
}

void World::RunFrames(int count) {
    for (int i = 0; i < count && !_quitRequested; ++i) RunFrame();
}

// Counts game time, not real time: at a time scale of 0.5, one second here takes two seconds of
// clock time, or more where long frames are capped.
void World::RunSeconds(double seconds) {
    const double end = Time::time() + seconds;
    while (Time::time() + kTimeEpsilon < end && !_quitRequested) {
        if (Time::timeScale() <= 0) {
            // Game time stands still: waiting for it would never end.
            Log::Warning("RunSeconds stopped: the time scale is 0, so game time does not pass");
            return;
        }
        RunFrame();
    }
}

// Tests the condition before each frame and once more after the last, so a condition that holds at
// the start runs no frame, and one met by the final frame still counts.
bool World::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        if (_quitRequested) return false;
        RunFrame();
    }
    return condition();
}

void World::Run() {
    using clock = std::chrono::steady_clock;
    while (!_quitRequested) {
        const auto start = clock::now();
        RunFrame();
        // The wait is measured from the start of the frame, so the work is part of it: at 50
        // frames per second, a frame that took 12 ms sleeps about 8 ms, and one that took 25 ms
        // does not wait. A manual clock does not follow real time, so sleeping would only slow the
        // run.
        if (_targetFrameRate > 0 && !_clock->IsManual()) {
            const auto frame = std::chrono::duration<double>(1.0 / _targetFrameRate);
            std::this_thread::sleep_until(start + std::chrono::duration_cast<clock::duration>(frame));
        }
    }
    SendApplicationQuit();
}

// ---------------------------------------------------------------- objects and lifecycle

GameObject* World::CreateObject(std::string name, GameObject* parent, std::unique_ptr<Transform> transform) {
    if (!transform) transform = std::make_unique<Transform>();
    auto go = std::unique_ptr<GameObject>(new GameObject(std::move(name), std::move(transform)));
    go->_transform->_creationOrder = _nextCreationOrder++;
    GameObject* raw = go.get();
    // While a scene is being built, each new object is noted here so that a failed build can be
    // undone.
    if (_made) _made->emplace_back(raw);
    Adopt(std::move(go), parent);
    raw->UpdateActiveInHierarchy();
    // Made under a dying object: it dies with it, and gets no calls.
    if (parent && parent->_destroyPending) MarkPending(raw);
    return raw;
}

// Hands ownership to the caller: dropping the result frees the object with its whole subtree. The
// order of the remaining siblings is unchanged.
std::unique_ptr<GameObject> World::Detach(GameObject* go) {
    auto& list = go->_parent ? go->_parent->_children : _roots;
    auto it = std::find_if(list.begin(), list.end(), [go](auto& p) { return p.get() == go; });
    if (it == list.end()) throw std::logic_error("Object is not in the hierarchy: " + go->name());
    auto self = std::move(*it);
    list.erase(it);
    go->_parent = nullptr;
    return self;
}

void World::Adopt(std::unique_ptr<GameObject> go, GameObject* parent) {
    go->_parent = parent;
    if (parent) {
        // An object under a scene-surviving parent survives with it, and one moved under a scene object
        // goes with that scene.
        MarkSurvivesLoads(go.get(), parent->_survivesLoads);
        parent->_children.push_back(std::move(go));
    } else {
        _roots.push_back(std::move(go));
    }
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(_roots.size());
    for (auto& r : _roots) out.push_back(r.get());
    return out;
}

void World::RegisterBehaviour(Behaviour* b) {
    // ForgetBehaviour finds slots by binary search, so the list has to stay sorted by creation
    // order. Appending keeps that only while behaviours are registered in the order they were
    // numbered.
    _behaviours.push_back({b->CreationOrder(), b});
    if (_buildDepth > 0) {
        b->_inBuild = true;
        _pendingAwake.emplace_back(b);
    } else if (b->gameObject()->activeInHierarchy()) {
        Activate(b);
    }
}

void World::Activate(Behaviour* b) {
    // The build flag holds back behaviours whose object is switched on by a builder that is still
    // running; FlushAwake calls them later in the proper order.
    if (b->_inBuild || b->IsDestroyPending()) return;
    GameObject* go = b->gameObject();
    if (!go->activeInHierarchy()) return;
    if (!b->_awoken) {
        b->_awoken = true;
        SafeCall(b, "Awake", [b] { b->Awake(); });
    }
    // Everything is tested again because Awake may have disabled the behaviour, switched off its
    // object or destroyed it.
    if (b->_enabled && !b->_enableCalled && go->activeInHierarchy() && !b->IsDestroyPending()) {
        // Set before the call, so that enabling again from inside OnEnable does not call it twice,
        // and disabling from inside it still gets the matching OnDisable.
        b->_enableCalled = true;
        SafeCall(b, "OnEnable", [b] { b->OnEnable(); });
        QueueStart(b);
    }
}

void World::Deactivate(Behaviour* b) {
    // OnDisable is only sent to answer an earlier OnEnable, so a behaviour that was never enabled
    // gets none.
    if (!b->_enableCalled) return;
    b->_enableCalled = false;
    SafeCall(b, "OnDisable", [b] { b->OnDisable(); });
}

void World::QueueStart(Behaviour* b) {
    // Start comes once in a behaviour's life. Disabling and enabling it again before its Start
    // does not queue it twice.
    if (b->_started || b->_startQueued) return;
    b->_startQueued = true;
    _pendingStart.emplace_back(b);
}

void World::OnActiveChanged(GameObject* go) {
    // Recompute the flags below `go` first, then make the calls on a snapshot: a call may change the tree.
    std::vector<GameObject*> changed;
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        const bool before = g->_activeInHierarchy;
        g->UpdateActiveInHierarchy();
        if (before != g->_activeInHierarchy) changed.push_back(g);
        for (auto& c : g->_children) walk(c.get());
    };
    walk(go);
    if (changed.empty()) return;
    std::vector<Ref<Behaviour>> calls;
    for (auto* g : changed)
        for (auto& c : g->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) calls.emplace_back(b);
    for (auto& r : calls) {
        Behaviour* b = r.TryGet();
        if (!b) continue;
        // The state is read at the time of the call, not taken from the snapshot: an earlier call
        // in this loop may have switched the object back. Activate and Deactivate do nothing for a
        // behaviour already in the right state.
        if (b->gameObject()->activeInHierarchy()) {
            Activate(b);
        } else {
            b->StopAllCoroutines();
            Deactivate(b);
        }
    }
}

World::BuildScope::BuildScope() { World::Current()._buildDepth++; }

World::BuildScope::~BuildScope() {
    auto& w = World::Current();
    // Scopes nest, and only the outermost one releases the calls. An Instantiate inside a scene
    // builder therefore wakes nothing until the whole scene is built.
    if (--w._buildDepth == 0) w.FlushAwake();
}

void World::FlushAwake() {
    // Taken out first because the calls below may build more objects. An Instantiate inside an
    // Awake opens its own scope and flushes only its own behaviours, before that Awake goes on.
    auto list = std::move(_pendingAwake);
    _pendingAwake.clear();
    if (list.empty()) return;
    // The calls go in hierarchy order: a parent's behaviours (in the order they were added) before its
    // children's, trees in the order of their roots, whatever order the builder made them in. Only the
    // objects with new behaviours and the paths above them are visited, never the rest of the scene: the
    // children of a visited object are put in order by a scan of its child list only where more than one
    // of them leads to new behaviours.
    std::unordered_map<GameObject*, std::vector<GameObject*>> below;  // visited object -> its visited children
    std::vector<GameObject*> tops;                                   // visited roots
    for (auto& r : list) {
        Behaviour* b = r.TryGet();
        if (!b) continue;
        GameObject* g = b->gameObject();
        // An object already in the map has its path to the root recorded, through another
        // behaviour or a descendant.
        if (!below.try_emplace(g).second) continue;
        for (GameObject* p = g->_parent;; g = p, p = p->_parent) {
            if (!p) {
                tops.push_back(g);
                break;
            }
            // Climbing stops at the first ancestor already known, so each link is recorded once.
            // New behaviours on B and C, both children of root A, give A the visited children B
            // and C, and A enters the roots once.
            auto [it, added] = below.try_emplace(p);
            it->second.push_back(g);
            if (!added) break;
        }
    }
    auto inSiblingOrder = [&](std::vector<GameObject*>& some, const std::vector<std::unique_ptr<GameObject>>& all) {
        if (some.size() < 2) return;
        some.clear();
        for (auto& c : all)
            if (below.count(c.get())) some.push_back(c.get());
    };
    inSiblingOrder(tops, _roots);
    std::vector<Ref<Behaviour>> ordered;
    ordered.reserve(list.size());
    // Pushed in reverse, because the stack hands back the last entry first: the first root, and
    // below it the first child, must come out before its siblings.
    std::vector<GameObject*> stack(tops.rbegin(), tops.rend());
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        for (auto& c : g->_components)
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->_inBuild) {
                // The flag tells new behaviours from those the object already had, which must not
                // be listed again.
                b->_inBuild = false;
                ordered.emplace_back(b);
            }
        auto& children = below[g];
        inSiblingOrder(children, g->_children);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    // Clears the flag on those the walk did not pick up as well, since Activate ignores a
    // behaviour for as long as it is set.
    for (auto& r : list)
        if (auto* b = r.TryGet()) b->_inBuild = false;
    for (auto& r : ordered)
        if (auto* b = r.TryGet()) Activate(b);
}

void World::Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        // A second Destroy, or one on a child of a dying object, stops here, so its destroy calls
        // are not queued again.
        if (go->_destroyPending) return;
        MarkPending(go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) throw std::logic_error("A transform cannot be destroyed apart from its object");
        if (c->_destroyPending) return;
        c->_destroyPending = true;
    }
    // Only a reference is queued. The object stays in memory until ProcessDestroys, so code that
    // is still running on it can finish.
    _destroyQueue.emplace_back(object);
}

void World::Destroy(Object* object, float delaySeconds) {
    if (delaySeconds <= 0) return Destroy(object);
    InvokeDelayed(object, delaySeconds, [this, object] { Destroy(object); });
}

void World::MarkPending(GameObject* go) {
    go->_destroyPending = true;
    for (auto& c : go->_components) c->_destroyPending = true;
    for (auto& ch : go->_children) MarkPending(ch.get());
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->_parent) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    MarkSurvivesLoads(object, true);
}

void World::MarkSurvivesLoads(GameObject* go, bool survives) {
    go->_survivesLoads = survives;
    for (auto& c : go->_children) MarkSurvivesLoads(c.get(), survives);
}

// Coroutines and tasks stop first, so none resumes in a behaviour that is shutting down. OnDestroy
// goes only to a behaviour that had its Awake, and what it owns is released last, so that
// OnDisable and OnDestroy can still use it.
void World::RunDestroyCalls(Behaviour* b) {
    b->StopAllCoroutines();
    b->EndTasks();
    Deactivate(b);
    if (b->_awoken) SafeCall(b, "OnDestroy", [b] { b->OnDestroy(); });
    b->_owned.clear();
}

void World::RunDestroyCalls(GameObject* go) {
    go->_destroyPending = true;
    // Children get their calls before the object's own behaviours. Both lists are copied first,
    // because a destroy call may add children or components while they are walked.
    std::vector<GameObject*> children;
    for (auto& c : go->_children) children.push_back(c.get());
    for (auto* c : children) RunDestroyCalls(c);
    std::vector<Behaviour*> behaviours;
    for (auto& c : go->_components) {
        c->_destroyPending = true;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    }
    for (auto* b : behaviours) RunDestroyCalls(b);
}

void World::DestroyNow(GameObject* go) {
    // The whole tree is dying before the first call: none of its calls may reach another part of it alive.
    MarkPending(go);
    RunDestroyCalls(go);
    // Everything below is dead from here: free its slots in the frame list before the memory goes (the
    // lists of pending creation calls and starts hold Refs, which test false by themselves).
    std::vector<Behaviour*> dying;
    // Collected after the calls, so behaviours they added to the dying tree lose their slots too.
    // A slot left behind would point at freed memory in the next frame.
    CollectBehaviours(go, dying);
    for (auto* b : dying) ForgetBehaviour(b);
    Detach(go).reset();
}

void World::DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        RunDestroyCalls(b);
        // The slot must be emptied before the component is erased, since erasing it frees the
        // memory the slot points to.
        ForgetBehaviour(b);
    }
    auto& list = go->_components;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

// A snapshot of references, so that callers can make calls that add or destroy behaviours without
// upsetting their own loop.
std::vector<Ref<Behaviour>> World::LiveBehaviours() const {
    std::vector<Ref<Behaviour>> out;
    out.reserve(_behaviours.size() - _freedSlots);
    for (auto& s : _behaviours)
        if (s.behaviour) out.emplace_back(s.behaviour);
    return out;
}

void World::ForgetBehaviour(Behaviour* b) {
    auto it = std::lower_bound(_behaviours.begin(), _behaviours.end(), b->CreationOrder(),
                               [](const FrameSlot& s, std::uint64_t order) { return s.order < order; });
    if (it == _behaviours.end() || it->behaviour != b) return;
    // Emptied, not erased: erasing would shift later slots under a walk by index and make it skip
    // a behaviour.
    it->behaviour = nullptr;
    ++_freedSlots;
}

void World::CompactFrameLists() {
    // Only outside the frame's walks (after its destroys), and once the freed slots are a good share of the
    // list, so that a frame with a few destroys does not pay for the whole list.
    if (_freedSlots == 0 || _freedSlots * 4 < _behaviours.size()) return;
    // Keeps the remaining slots in order, as the search in ForgetBehaviour needs. With 100 slots,
    // 25 freed ones get this far and 24 do not.
    std::erase_if(_behaviours, [](const FrameSlot& s) { return s.behaviour == nullptr; });
    _freedSlots = 0;
}

void World::ProcessDestroys() {
    // The size is read on each pass, so objects destroyed by an OnDestroy call are handled in the
    // same round. An entry whose object already went with its parent gives null and is skipped.
    for (std::size_t i = 0; i < _destroyQueue.size(); ++i) {
        Object* o = _destroyQueue[i].TryGet();
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o)) DestroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(o)) DestroyComponentNow(c);
    }
    _destroyQueue.clear();
    CompactFrameLists();
}

// ---------------------------------------------------------------- scenes and templates

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    SceneRegistry::Register(name, std::move(builder));
}
bool World::HasScene(const std::string& name) { return SceneRegistry::Has(name); }

void World::LoadScene(const std::string& name) {
    // Checked at once, so a wrong name fails in the caller and not at the end of the frame. A
    // later request in the same frame replaces this one.
    if (!HasScene(name)) throw std::invalid_argument("Scene is not registered: " + name);
    _pendingScene = name;
}

void World::UnloadScene() {
    // The roots that will go are marked before the first call, so that the destroy calls of one
    // tree see the others as dying too.
    for (auto& r : _roots)
        if (!r->_survivesLoads) MarkPending(r.get());
    for (std::size_t i = _roots.size(); i-- > 0;) {
        // Walking backwards keeps the positions still to visit valid when a root is removed. The
        // test covers destroy calls that shorten the list further.
        if (i >= _roots.size()) continue;
        GameObject* r = _roots[i].get();
        if (!r->_survivesLoads) DestroyNow(r);
    }
    CompactFrameLists();
}

void World::LoadSceneNow(const std::string& name) {
    if (_inFrame) throw std::logic_error("LoadSceneNow cannot run inside a frame; LoadScene loads at its end: " + name);
    LoadSceneNowUnchecked(name);
}

void World::LoadSceneNowUnchecked(const std::string& name) {
    const SceneBuilder* builder = SceneRegistry::Find(name);
    if (!builder) throw std::invalid_argument("Scene is not registered: " + name);
    // Queued destroys finish before the rest of the old scene is unloaded, so they do not linger
    // into the new one.
    ProcessDestroys();
    UnloadScene();
    {
        // Everything the builder makes is recorded, so that a failing builder leaves nothing behind.
        std::vector<Ref<GameObject>> made;
        // The previous recorder is kept, because a builder may itself load a scene; the inner
        // objects are then handed to the outer record below, so that a failure there removes them
        // too.
        auto* outer = std::exchange(_made, &made);
        // Closes with this block, before onSceneLoaded is raised: handlers find the new objects
        // after their Awake and OnEnable. Their Start waits for the next frame.
        BuildScope scope;
        try {
            (*builder)();
        } catch (...) {
            _made = outer;
            // The old scene is gone and the new one never was: no scene is active, and the failure is kept.
            // What the builder made goes before any creation call, with no scene-loaded event.
            for (auto& r : made)
                if (auto* g = r.TryGet(); g && !g->_destroyPending) MarkPending(g);
            for (auto& r : made)
                if (auto* g = r.TryGet()) DestroyNow(g);
            _scene.name.clear();
            _scene.failedLoad = name;
            // Passed on after the clean-up: LoadSceneNow hands it to its caller, while RunFrame
            // logs it and carries on.
            throw;
        }
        _made = outer;
        if (outer) outer->insert(outer->end(), made.begin(), made.end());
    }
    _scene.name = name;
    _scene.failedLoad.clear();
    _scene.loadCount = ++_sceneLoads;
    onSceneLoaded.Invoke(_scene);
}

void World::RegisterTemplate(const std::string& name, TemplateBuilder builder) {
    TemplateRegistry::Register(name, std::move(builder));
}
bool World::HasTemplate(const std::string& name) { return TemplateRegistry::Has(name); }

GameObject* World::Instantiate(const std::string& templateName, GameObject* parent) {
    const TemplateBuilder* builder = TemplateRegistry::Find(templateName);
    if (!builder) throw std::invalid_argument("Template is not registered: " + templateName);
    BuildScope scope;
    // Remembers where both lists ended, so that a failure can tell the new objects from the old.
    // With three children before the call, index 3 is the first that the builder added.
    const std::size_t roots = _roots.size(), children = parent ? parent->_children.size() : 0;
    try {
        GameObject* root = (*builder)(parent);
        if (!root) throw std::logic_error("Template made no object: " + templateName);
        return root;
    } catch (...) {
        // A failed copy leaves nothing half-made behind: what it made so far goes, before any creation call.
        for (std::size_t i = roots; i < _roots.size(); ++i) Destroy(_roots[i].get());
        if (parent)
            for (std::size_t i = children; i < parent->_children.size(); ++i) Destroy(parent->_children[i].get());
        throw;
    }
}

std::shared_ptr<AsyncInstantiation> World::InstantiateAsync(const std::string& templateName, GameObject* parent,
                                                            std::function<void(GameObject*)> completed) {
    if (!HasTemplate(templateName)) throw std::invalid_argument("Template is not registered: " + templateName);
    auto op = std::make_shared<AsyncInstantiation>();
    op->completed = std::move(completed);
    // Whether a parent was given is stored apart from the reference, because a destroyed parent
    // and no parent at all would both read as null later.
    _asyncRequests.push_back({Time::frameCount(), templateName, Ref<GameObject>(parent), parent != nullptr, op});
    return op;
}

void World::TickAsyncInstantiations() {
    if (_asyncRequests.empty()) return;
    std::vector<AsyncRequest> due;
    std::erase_if(_asyncRequests, [&](AsyncRequest& r) {
        // A request made in this frame waits for the next one, so the caller has the operation in
        // hand before it completes.
        if (r.frame >= Time::frameCount()) return false;
        // Due requests are moved out first, so a completion that asks for another copy can add to
        // the list without disturbing this loop.
        due.push_back(std::move(r));
        return true;
    });
    for (auto& r : due) {
        if (r.hasParent && (!r.parent || r.parent->IsDestroyPending())) {
            Log::Error("The parent of an asynchronous '" + r.templateName + "' was destroyed before it was made");
        } else {
            try {
                r.operation->result = Ref<GameObject>(Instantiate(r.templateName, r.parent.TryGet()));
            } catch (const std::exception& e) {
                Log::Error("Asynchronous '" + r.templateName + "' failed: " + e.what());
            }
        }
        // Set after a failure as well: isDone means finished, not succeeded. The completion then
        // receives null, so it has to check the object it is given.
        r.operation->isDone = true;
        if (!r.operation->completed) continue;
        try {
            r.operation->completed(r.operation->result.TryGet());
        } catch (const std::exception& e) {
            Log::Error("Exception in the completion of an asynchronous '" + r.templateName + "': " + e.what());
        }
    }
}

// ---------------------------------------------------------------- delayed actions

int World::InvokeDelayed(Object* owner, float seconds, std::function<void()> action, bool realtime) {
    return _delayed.Add(owner, seconds, std::move(action), realtime);
}

void World::CancelDelayed(int id) { _delayed.Cancel(id); }

// ---------------------------------------------------------------- application lifecycle

void World::SendApplicationPause(bool paused) {
    auto list = LiveBehaviours();
    // Asks for Awake and an active object, not for an enabled behaviour: a disabled one on an
    // active object is told as well. Focus and quit use the same rule.
    for (auto& r : list)
        if (auto* b = r.TryGet(); b && b->_awoken && b->gameObject()->activeInHierarchy())
            SafeCall(b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    onApplicationPause.Invoke(paused);
}

void World::SendApplicationFocus(bool focused) {
    auto list = LiveBehaviours();
    for (auto& r : list)
        if (auto* b = r.TryGet(); b && b->_awoken && b->gameObject()->activeInHierarchy())
            SafeCall(b, "OnApplicationFocus", [b, focused] { b->OnApplicationFocus(focused); });
    onApplicationFocus.Invoke(focused);
}

void World::SendApplicationQuit() {
    // Quit goes out once, even if it was already sent before Run ends and sends it itself.
    if (_quitSent) return;
    _quitSent = true;
    auto list = LiveBehaviours();
    for (auto& r : list)
        if (auto* b = r.TryGet(); b && b->_awoken && b->gameObject()->activeInHierarchy())
            SafeCall(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    onApplicationQuit.Invoke();
}

// ---------------------------------------------------------------- systems

void World::AddSystem(std::shared_ptr<FrameSystem> system) { _systems.push_back(std::move(system)); }

void World::RemoveSystem(FrameSystem* system) {
    // Gives up the World's share only; the system lives on while another shared_ptr holds it.
    std::erase_if(_systems, [system](auto& s) { return s.get() == system; });
}

}  // namespace engine
