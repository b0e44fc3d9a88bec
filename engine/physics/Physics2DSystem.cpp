/*
 * Moves the registered bodies, finds overlapping collider pairs and reports how they changed since
 * the last step. Simulate compares the pairs found now with _contacts, and Send passes each change
 * to both sides through Tell, which calls the event and then the listeners. Handlers may enable,
 * disable or destroy objects during these calls, so the lists hold Refs and the contacts are
 * updated before anything is sent.
 */
#include "engine/physics/Physics2DSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    Ref<T> ref(item);
    if (std::find(list.begin(), list.end(), ref) == list.end()) list.push_back(ref);
}
// Clears out entries whose object is gone along with the item, so dead Refs do not pile up.
template <class T>
void RemoveWithDead(std::vector<Ref<T>>& list, T* item) {
    Ref<T> ref(item);
    std::erase_if(list, [&](const Ref<T>& r) { return r == ref || !r; });
}
bool Live(const Component& c) {
    auto* b = dynamic_cast<const Behaviour*>(&c);
    return c.IsAlive() && !c.IsDestroyPending() && (!b || b->isActiveAndEnabled());
}
}  // namespace

Physics2DSystem& Physics2DSystem::Of(World& world) {
    if (auto* s = world.GetSystem<Physics2DSystem>()) return *s;
    auto system = std::make_shared<Physics2DSystem>();
    // The pointer is taken before the move, which leaves the shared pointer empty.
    auto* raw = system.get();
    world.AddSystem(std::move(system));
    return *raw;
}

// The smaller id comes first, so ids 7 and 3 give (3, 7) whichever way round the colliders are
// passed.
Physics2DSystem::Key Physics2DSystem::KeyOf(const Collider2D& a, const Collider2D& b) {
    return std::minmax(a.GetInstanceID(), b.GetInstanceID());
}

void Physics2DSystem::Add(Collider2D* collider) { AddOnce(_colliders, collider); }

void Physics2DSystem::Remove(Collider2D* collider) {
    RemoveWithDead(_colliders, collider);
    // The contacts are taken out of the map before any exit call goes out. A handler that removes
    // another collider could otherwise invalidate the iterator, and the next step would report the
    // same exit again.
    std::vector<Contact> left;
    for (auto it = _contacts.begin(); it != _contacts.end();) {
        if (it->second.first.TryGet() == collider || it->second.second.TryGet() == collider) {
            left.push_back(it->second);
            it = _contacts.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& c : left) Send(Call::Exit, c);
}

void Physics2DSystem::Add(Rigidbody2D* body) { AddOnce(_bodies, body); }

void Physics2DSystem::Remove(Rigidbody2D* body) { RemoveWithDead(_bodies, body); }

bool Physics2DSystem::IsTouching(const Collider2D& a, const Collider2D& b) const {
    return _contacts.count(KeyOf(a, b)) > 0;
}

void Physics2DSystem::FixedStep() { Simulate(Time::fixedDeltaTime()); }

void Physics2DSystem::Simulate(float dt) {
    // Walks a copy, so the loop holds even if _bodies changes while a body steps. Bodies move
    // before the search so that overlaps are judged at their new positions.
    for (auto& ref : std::vector<Ref<Rigidbody2D>>(_bodies))
        if (auto* body = ref.TryGet(); body && Live(*body)) body->Step(dt, _gravity);

    std::vector<Collider2D*> live;
    for (auto& ref : _colliders)
        if (auto* c = ref.TryGet(); c && Live(*c)) live.push_back(c);
    std::map<Key, Contact> now;
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Starting at i + 1 visits each pair once: 4 colliders make 6 pairs. The trigger and body
        // checks come first to spare needless shape tests.
        for (std::size_t j = i + 1; j < live.size(); ++j) {
            Collider2D* a = live[i];
            Collider2D* b = live[j];
            if (!a->isTrigger() && !b->isTrigger()) continue;
            Rigidbody2D* body = a->attachedRigidbody();
            // The null check matters: two colliders without a body would otherwise count as
            // sharing one and never trigger.
            if (body && body == b->attachedRigidbody()) continue;
            if (!Collider2D::Overlap(*a, *b)) continue;
            // Fixes which side is told first; the key is the same either way.
            if (a->CreationOrder() > b->CreationOrder()) std::swap(a, b);
            now.emplace(KeyOf(*a, *b), Contact{Ref<Collider2D>(a), Ref<Collider2D>(b)});
        }
    }
    std::vector<Contact> enters, stays, exits;
    // A pair found both now and before stays, one found only now enters, and one found only before
    // exits. Walking the maps puts each list in key order.
    for (auto& [key, c] : now) (_contacts.count(key) ? stays : enters).push_back(c);
    for (auto& [key, c] : _contacts)
        if (!now.count(key)) exits.push_back(c);
    // Stored before the calls, so that IsTouching and Remove, when used from a handler, work on
    // this step's pairs.
    _contacts = std::move(now);
    for (auto& c : enters) Send(Call::Enter, c);
    for (auto& c : stays) Send(Call::Stay, c);
    for (auto& c : exits) Send(Call::Exit, c);
}

void Physics2DSystem::Send(Call call, const Contact& c) {
    // A call may destroy or disable either side; each side is asked again before it is told.
    if (auto* a = c.first.TryGet())
        if (auto* b = c.second.TryGet()) Tell(call, *a, *b);
    if (auto* a = c.first.TryGet())
        if (auto* b = c.second.TryGet()) Tell(call, *b, *a);
}

void Physics2DSystem::Tell(Call call, Collider2D& self, Collider2D& other) {
    const char* what = call == Call::Enter  ? "OnTriggerEnter2D"
                       : call == Call::Stay ? "OnTriggerStay2D"
                                            : "OnTriggerExit2D";
    // A standard exception is logged with the object's name and goes no further, so one failing
    // handler does not keep the others from being told.
    auto guarded = [&](auto&& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in ") + what + " of '" + self.gameObject()->name() +
                       "': " + e.what());
        }
    };
    auto& event = call == Call::Enter  ? self.onTriggerEnter2D
                  : call == Call::Stay ? self.onTriggerStay2D
                                       : self.onTriggerExit2D;
    guarded([&] { event.Invoke(&other); });

    // The body's object is added only if it differs from the collider's own, or its listeners
    // would hear the same call twice.
    std::vector<GameObject*> objects{self.gameObject()};
    if (auto* body = self.attachedRigidbody(); body && body->gameObject() != self.gameObject())
        objects.push_back(body->gameObject());
    // An earlier handler may destroy the other collider; this Ref is checked before each listener
    // gets the reference.
    Ref<Collider2D> otherRef(&other);
    for (GameObject* go : objects) {
        // Listeners are gathered before the first is called, because a call may add or remove
        // components and upset a loop over them.
        std::vector<Ref<Component>> listeners;
        for (auto& comp : go->Components())
            if (dynamic_cast<ITriggerListener2D*>(comp.get()) && Live(*comp))
                listeners.emplace_back(comp.get());
        for (auto& ref : listeners) {
            auto* comp = ref.TryGet();
            if (!comp || !otherRef) continue;
            auto* listener = dynamic_cast<ITriggerListener2D*>(comp);
            guarded([&] {
                switch (call) {
                    case Call::Enter:
                        listener->OnTriggerEnter2D(other);
                        break;
                    case Call::Stay:
                        listener->OnTriggerStay2D(other);
                        break;
                    case Call::Exit:
                        listener->OnTriggerExit2D(other);
                        break;
                }
            });
        }
    }
}

}  // namespace engine
