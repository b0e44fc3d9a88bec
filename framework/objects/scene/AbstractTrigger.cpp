/*
 * Tracks the colliders inside a trigger through weak references, which the enter, stay and exit
 * callbacks update before raising their events, so handlers see the current list.
 */
#include "framework/objects/scene/AbstractTrigger.h"

#include <algorithm>

#include "engine/core/GameObject.h"


namespace framework {

bool AbstractTrigger::IsExistAnyThinkAtTrigger() const { return !CollidersAtTrigger().empty(); }

std::vector<engine::Collider2D*> AbstractTrigger::CollidersAtTrigger() const {
    std::vector<engine::Collider2D*> out;
    // Skips colliders destroyed while inside, so they don't count as present even before an exit
    // prunes them.
    for (auto& c : _collidersAtTrigger)
        if (auto* p = c.TryGet()) out.push_back(p);
    return out;
}

void AbstractTrigger::Add(engine::Collider2D& collider) {
    // Stay calls this repeatedly, so the scan keeps each collider listed once.
    for (auto& c : _collidersAtTrigger)
        if (c == &collider) return;
    _collidersAtTrigger.emplace_back(&collider);
}

void AbstractTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!Check(other)) return;
    Add(other);
    onTriggerEnter.Invoke(&other);
}

void AbstractTrigger::OnTriggerStay2D(engine::Collider2D& other) {
    if (!Check(other)) return;
    // Also lists a collider that began to pass Check only after it had entered.
    Add(other);
    onTriggerStay.Invoke(&other);
}

void AbstractTrigger::OnTriggerExit2D(engine::Collider2D& other) {
    if (!Check(other)) return;
    // Drops dead references along with the leaving collider.
    std::erase_if(_collidersAtTrigger,
                  [&](const engine::Ref<engine::Collider2D>& c) { return !c || c == &other; });
    onTriggerExit.Invoke(&other);
}

bool LayersTrigger2D::Check(engine::Collider2D& collider) {
    const int layer = collider.gameObject()->layer();
    return std::find(_layers.begin(), _layers.end(), layer) != _layers.end();
}

}  // namespace framework
