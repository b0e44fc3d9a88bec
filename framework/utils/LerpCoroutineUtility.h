#pragma once
// The game's tweens: a value of any kind animated from a start to an end over a duration, or moved toward
// a target at a fixed speed, each frame's value reported to a callback. Every tween runs on the GameFuncs
// host (so it survives scene loads) and is bound to an owner, and a tween of an object (a group's opacity, a
// transform) to that object as well: once either is destroyed or being destroyed it reports nothing more and
// never completes. Stop one with StopCoroutine; a stopped tween never completes either.
//
// Timed tween: the first report (at one frame's fraction) comes inside the call, one per frame after; the
// step that crosses the duration reports the clamped end, the next one exactly `to`, then onComplete.
// Speed tween: moves and reports each step; on reaching `to` reports `to` once more, then onComplete.
#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/OwnerGuard.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

// A turn about the z axis in degrees; rotation tweens take the shorter way round.
struct Rotation {
    float degrees = 0;
    bool operator==(const Rotation&) const = default;
};

class LerpCoroutineUtility {
public:
    template <class T>
    using Lerp = std::function<T(const T& from, const T& to, float fraction)>;

    template <class T>
    static engine::CoroutineHandle LerpCor(engine::Object* owner, T from, T to, float duration,
                                           std::function<void(T)> onChange, Lerp<T> funcLerp,
                                           std::function<void()> onComplete = {}) {
        return StartLerp<T>(OwnerGuard(owner), std::move(from), std::move(to), duration, std::move(onChange),
                            std::move(funcLerp), std::move(onComplete));
    }
    static engine::CoroutineHandle LerpCor(engine::Object* owner, float from, float to, float duration,
                                           std::function<void(float)> onChange, std::function<void()> onComplete = {});
    static engine::CoroutineHandle LerpCor(engine::Object* owner, engine::Vector3 from, engine::Vector3 to,
                                           float duration, std::function<void(engine::Vector3)> onChange,
                                           std::function<void()> onComplete = {});
    static engine::CoroutineHandle LerpCor(engine::Object* owner, engine::Color from, engine::Color to, float duration,
                                           std::function<void(engine::Color)> onChange,
                                           std::function<void()> onComplete = {});
    static engine::CoroutineHandle LerpCor(engine::Object* owner, Rotation from, Rotation to, float duration,
                                           std::function<void(Rotation)> onChange, std::function<void()> onComplete);
    // Moves and turns the target from where it is (read once, now) to the world position and rotation; the
    // fraction goes to onChange. Bound to the target as well as to the owner (the target alone when none).
    static engine::CoroutineHandle LerpCor(engine::Object* owner, engine::Transform* target, engine::Vector3 position,
                                           Rotation rotation, float duration, std::function<void(float)> onChange = {},
                                           std::function<void()> onComplete = {});

    // Writes each value as the group's opacity, then passes it to onChange. Bound to the group as well as to
    // the owner (the group alone when none).
    static engine::CoroutineHandle LerpCor(engine::Object* owner, engine::CanvasGroup* group, float from, float to,
                                           float duration, std::function<void(float)> onChange = {},
                                           std::function<void()> onComplete = {});

    template <class T>
    static engine::CoroutineHandle MoveTowardCor(engine::Object* owner, T from, T to, float value,
                                                 std::function<bool(const T&, const T&)> funcCompare,
                                                 std::function<T(const T&, const T&, float)> funcMoveToward,
                                                 std::function<void(T)> onChange, std::function<void()> onComplete = {}) {
        return GameFuncs::Instance()->StartCoroutine(MoveTowardRoutine<T>(OwnerGuard(owner), std::move(from), std::move(to),
                                                                          value, std::move(funcCompare),
                                                                          std::move(funcMoveToward), std::move(onChange),
                                                                          std::move(onComplete)));
    }
    // delta units per second of game time.
    static engine::CoroutineHandle MoveTowardCor(engine::Object* owner, float from, float to, float delta,
                                                 std::function<void(float)> onChange,
                                                 std::function<void()> onComplete = {});
    // delta units per frame.
    static engine::CoroutineHandle MoveTowardCor(engine::Object* owner, engine::Vector3 from, engine::Vector3 to,
                                                 float delta, std::function<void(engine::Vector3)> onChange,
                                                 std::function<void()> onComplete = {});

    static void StopCoroutine(const engine::CoroutineHandle& handle);

    // The shorter-way interpolation of two angles, fraction clamped to 0..1.
    static float LerpAngle(float from, float to, float fraction);

private:
    template <class T>
    static engine::CoroutineHandle StartLerp(OwnerGuard guard, T from, T to, float duration,
                                             std::function<void(T)> onChange, Lerp<T> funcLerp,
                                             std::function<void()> onComplete) {
        return GameFuncs::Instance()->StartCoroutine(LerpRoutine<T>(std::move(guard), std::move(from), std::move(to),
                                                                    duration, std::move(onChange), std::move(funcLerp),
                                                                    std::move(onComplete)));
    }
    template <class T>
    static engine::Coroutine LerpRoutine(OwnerGuard owner, T from, T to, float duration, std::function<void(T)> onChange,
                                         Lerp<T> funcLerp, std::function<void()> onComplete) {
        if (!owner.Alive()) co_return;
        for (float t = 0; t < duration;) {
            t += engine::Time::deltaTime();
            onChange(funcLerp(from, to, t / duration));
            co_await engine::NextFrame();
            if (!owner.Alive()) co_return;
        }
        onChange(to);
        if (onComplete && owner.Alive()) onComplete();
    }
    template <class T>
    static engine::Coroutine MoveTowardRoutine(OwnerGuard owner, T from, T to, float value,
                                               std::function<bool(const T&, const T&)> funcCompare,
                                               std::function<T(const T&, const T&, float)> funcMoveToward,
                                               std::function<void(T)> onChange, std::function<void()> onComplete) {
        if (!owner.Alive()) co_return;
        for (T current = from;;) {
            current = funcMoveToward(current, to, value);
            onChange(current);
            if (funcCompare(current, to)) break;
            co_await engine::NextFrame();
            if (!owner.Alive()) co_return;
        }
        onChange(to);
        if (onComplete && owner.Alive()) onComplete();
    }
};

}  // namespace framework
