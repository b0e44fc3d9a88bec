#pragma once
// The base of every scene object and component: a run-wide instance id, a name, and the life token
// that weak handles (Ref) watch, so that a destroyed object tests as gone instead of dangling.
#include <memory>
#include <string>

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return _instanceId; }
    // False from the end of the frame in which Destroy was called.
    bool IsAlive() const { return _life->alive; }
    const std::shared_ptr<LifeToken>& LifeTokenPtr() const { return _life; }
    // The one "owner is dying" test of the engine and the game: true once the object is queued for
    // destruction (a GameObject or component on which, or on whose object or an ancestor, Destroy was called)
    // and once it is dead. Work bound to an owner (delayed actions, timed helpers) stops then. An object that
    // may be gone already is tested through its Ref: `!ref || ref->IsDying()`.
    virtual bool IsDying() const { return !IsAlive(); }

protected:
    void MarkDead() { _life->alive = false; }

private:
    int _instanceId;
    std::shared_ptr<LifeToken> _life;
};

}  // namespace engine
