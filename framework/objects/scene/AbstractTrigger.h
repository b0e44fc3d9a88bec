#pragma once
// A 2D trigger that keeps a list of the colliders inside it: on enter and stay a collider that passes
// Check is listed (once), on exit it is removed, and then the matching event is raised. Colliders that
// fail Check are neither listed nor reported.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ITriggerListener2D.h"

namespace framework {

class AbstractTrigger : public engine::Behaviour, public engine::ITriggerListener2D {
public:
    using TriggerEvent = engine::EventView<engine::Collider2D*>;
    TriggerEvent OnTriggerEnter() { return TriggerEvent(onTriggerEnter); }
    TriggerEvent OnTriggerExit() { return TriggerEvent(onTriggerExit); }
    TriggerEvent OnTriggerStay() { return TriggerEvent(onTriggerStay); }

    bool IsExistAnyThinkAtTrigger() const;
    std::vector<engine::Collider2D*> CollidersAtTrigger() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

protected:
    virtual bool Check(engine::Collider2D& collider) = 0;

private:
    engine::Event<engine::Collider2D*> onTriggerEnter;
    engine::Event<engine::Collider2D*> onTriggerExit;
    engine::Event<engine::Collider2D*> onTriggerStay;
    void Add(engine::Collider2D& collider);
    std::vector<engine::Ref<engine::Collider2D>> _collidersAtTrigger;
};

// Lets in the colliders whose object is on one of its layers.
class LayersTrigger2D : public AbstractTrigger {
public:
    std::vector<int> _layers;

protected:
    bool Check(engine::Collider2D& collider) override;
};

// Tells whether anything of its layers is under the object's feet.
class GroundTrigger : public LayersTrigger2D {
public:
    bool IsOnGround() const { return IsExistAnyThinkAtTrigger(); }
};

}  // namespace framework
