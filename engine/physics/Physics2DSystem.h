#pragma once
// The 2D physics of a world, run at every fixed step after the behaviours' FixedUpdate: it moves the
// rigid bodies, then finds which colliders overlap and sends trigger enter, stay and exit calls. Added to
// the world by the first collider or body that is enabled.
//  - Per step, calls go out in pair order: every enter, then every stay, then every exit; each pair tells
//    the collider made first, then the other.
//  - A collider that is disabled, deactivated or destroyed leaves its triggers at once, with exit calls.
//  - Colliders on the same rigid body never trigger each other.
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class Physics2DSystem final : public FrameSystem {
public:
    static Physics2DSystem& Of(World& world);

    Vector2 gravity() const { return _gravity; }
    void SetGravity(Vector2 g) { _gravity = g; }

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    void Add(Rigidbody2D* body);
    void Remove(Rigidbody2D* body);

    // Whether the two colliders overlapped at the last step.
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;

    void FixedStep() override;
    // One step of `dt` seconds, as the fixed step runs it.
    void Simulate(float dt);

private:
    enum class Call { Enter, Stay, Exit };
    using Key = std::pair<int, int>;
    struct Contact {
        Ref<Collider2D> first, second;
    };
    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    void Send(Call call, const Contact& c);
    void Tell(Call call, Collider2D& self, Collider2D& other);

    Vector2 _gravity{0, -9.81f};
    std::vector<Ref<Collider2D>> _colliders;
    std::vector<Ref<Rigidbody2D>> _bodies;
    std::map<Key, Contact> _contacts;
};

}  // namespace engine
