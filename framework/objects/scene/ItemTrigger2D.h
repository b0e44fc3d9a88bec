/*
 * Turns physics trigger callbacks into typed events: the three callbacks go through Raise, which
 * looks for a TItem on the other collider's object and invokes the matching event with it. Outside
 * code gets at the events through the views, while the events themselves stay private.
 */
#pragma once
// A 2D trigger that reports the TItem part of what enters, stays in and leaves it, and only colliders
// whose object carries one.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"

namespace framework {

template <class TItem>
class ItemTrigger2D : public engine::Behaviour, public engine::ITriggerListener2D {
public:
    engine::EventView<TItem*> OnTriggerEnter() { return engine::EventView<TItem*>(onTriggerEnter); }
    engine::EventView<TItem*> OnTriggerExit() { return engine::EventView<TItem*>(onTriggerExit); }
    engine::EventView<TItem*> OnTriggerStay() { return engine::EventView<TItem*>(onTriggerStay); }

    void OnTriggerEnter2D(engine::Collider2D& other) override { Raise(onTriggerEnter, other); }
    void OnTriggerStay2D(engine::Collider2D& other) override { Raise(onTriggerStay, other); }
    void OnTriggerExit2D(engine::Collider2D& other) override { Raise(onTriggerExit, other); }

private:
    engine::Event<TItem*> onTriggerEnter;
    engine::Event<TItem*> onTriggerExit;
    engine::Event<TItem*> onTriggerStay;

    // The lookup is made anew for each callback, and a missing TItem raises nothing, so
    // subscribers never receive null.
    static void Raise(engine::Event<TItem*>& event, engine::Collider2D& other) {
        if (auto* item = other.gameObject()->GetComponent<TItem>()) event.Invoke(item);
    }
};

}  // namespace framework
