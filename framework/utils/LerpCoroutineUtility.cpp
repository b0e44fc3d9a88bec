/*
 * Fits the coroutine templates of the class to concrete value types. The timed overloads supply an
 * interpolation function and end in LerpRoutine, which adds up deltaTime and passes elapsed /
 * duration as the fraction; the speed overloads supply a step and an equality test to
 * MoveTowardRoutine. The transform and canvas group overloads wrap the caller's callback in one
 * that writes to the object first, and call StartLerp directly because their guard has to cover
 * two objects. The fraction can pass 1 on the last step, so the interpolation has to hold it
 * there.
 */
#include "framework/utils/LerpCoroutineUtility.h"

#include <cmath>

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

namespace framework {
namespace {
// Passes f on as it comes, so holding an overshoot at the end value is left to Mathf::Lerp; the
// vector and colour overloads clamp f themselves.
LerpCoroutineUtility::Lerp<float> FloatLerp() {
    return [](const float& a, const float& b, float f) { return engine::Mathf::Lerp(a, b, f); };
}
}  // namespace

engine::CoroutineHandle LerpCoroutineUtility::LerpCor(engine::Object* owner, float from, float to, float duration,
                                                      std::function<void(float)> onChange,
                                                      std::function<void()> onComplete) {
    return LerpCor<float>(owner, from, to, duration, std::move(onChange), FloatLerp(), std::move(onComplete));
}

engine::CoroutineHandle LerpCoroutineUtility::LerpCor(engine::Object* owner, engine::Vector3 from, engine::Vector3 to,
                                                      float duration, std::function<void(engine::Vector3)> onChange,
                                                      std::function<void()> onComplete) {
    return LerpCor<engine::Vector3>(
        owner, from, to, duration, std::move(onChange),
        [](const engine::Vector3& a, const engine::Vector3& b, float f) {
            // With a duration of 0.1 s and frames of 0.04 s the fractions are 0.4, 0.8 and 1.2;
            // the clamp turns the last into 1, so the value does not run past its end.
            return engine::Vector3::Lerp(a, b, engine::Mathf::Clamp01(f));
        },
        std::move(onComplete));
}

engine::CoroutineHandle LerpCoroutineUtility::LerpCor(engine::Object* owner, engine::Color from, engine::Color to,
                                                      float duration, std::function<void(engine::Color)> onChange,
                                                      std::function<void()> onComplete) {
    return LerpCor<engine::Color>(
        owner, from, to, duration, std::move(onChange),
        [](const engine::Color& a, const engine::Color& b, float f) {
            return engine::Color::Lerp(a, b, engine::Mathf::Clamp01(f));
        },
        std::move(onComplete));
}

engine::CoroutineHandle LerpCoroutineUtility::LerpCor(engine::Object* owner, Rotation from, Rotation to, float duration,
                                                      std::function<void(Rotation)> onChange,
                                                      std::function<void()> onComplete) {
    return LerpCor<Rotation>(
        owner, from, to, duration, std::move(onChange),
        [](const Rotation& a, const Rotation& b, float f) { return Rotation{LerpAngle(a.degrees, b.degrees, f)}; },
        std::move(onComplete));
}

engine::CoroutineHandle LerpCoroutineUtility::LerpCor(engine::Object* owner, engine::Transform* target,
                                                      engine::Vector3 position, Rotation rotation, float duration,
                                                      std::function<void(float)> onChange,
                                                      std::function<void()> onComplete) {
    // The target must not be null: its start pose is read here, before any guard is consulted.
    // Later moves by other code do not shift the path, since each step is computed from this pose
    // and overwrites the position.
    const engine::Vector3 startPosition = target->position();
    const float startRotation = target->rotation();
    // The coroutine outlives this call, so the step holds a Ref and looks the transform up each
    // time instead of keeping the raw pointer.
    engine::Ref<engine::Transform> ref(target);
    auto move = [ref, startPosition, startRotation, position, rotation, onChange](float f) {
        engine::Transform* t = ref.TryGet();
        if (!t) return;
        t->SetPosition(startPosition + (position - startPosition) * engine::Mathf::Clamp01(f));
        const float world = LerpAngle(startRotation, rotation.degrees, f);
        // The wanted angle is a world angle but is written as a local one, so the parent's
        // rotation is taken off. It is read again on each step, which keeps the target on course
        // while the parent turns: world 90 under a parent at 30 is written as 60.
        const float parentRotation = t->parent() ? t->parent()->rotation() : 0.f;
        t->SetLocalRotation(world - parentRotation);
        if (onChange) onChange(f);
    };
    // The tween runs over the fraction itself, 0 to 1, so the closing report calls move with
    // exactly 1 and puts the target on its final pose before onComplete.
    return StartLerp<float>(OwnerGuard(owner, target), 0.f, 1.f, duration, move, FloatLerp(), std::move(onComplete));
}

engine::CoroutineHandle LerpCoroutineUtility::LerpCor(engine::Object* owner, engine::CanvasGroup* group, float from,
                                                      float to, float duration, std::function<void(float)> onChange,
                                                      std::function<void()> onComplete) {
    engine::Ref<engine::CanvasGroup> ref(group);
    // The opacity is written before onChange runs, so the callback already sees the group at the
    // new value.
    auto fade = [ref, onChange](float alpha) {
        if (engine::CanvasGroup* g = ref.TryGet()) g->SetAlpha(alpha);
        if (onChange) onChange(alpha);
    };
    return StartLerp<float>(OwnerGuard(owner, group), from, to, duration, fade, FloatLerp(), std::move(onComplete));
}

engine::CoroutineHandle LerpCoroutineUtility::MoveTowardCor(engine::Object* owner, float from, float to, float delta,
                                                            std::function<void(float)> onChange,
                                                            std::function<void()> onComplete) {
    // The loop ends only once current equals the target exactly, so the step function has to land
    // on the target rather than near it.
    return MoveTowardCor<float>(
        owner, from, to, delta, [](const float& a, const float& b) { return a == b; },
        [](const float& current, const float& target, float speed) {
            // Scaling by deltaTime inside the step makes the speed independent of the frame rate.
            return engine::Mathf::MoveTowards(current, target, engine::Time::deltaTime() * speed);
        },
        std::move(onChange), std::move(onComplete));
}

engine::CoroutineHandle LerpCoroutineUtility::MoveTowardCor(engine::Object* owner, engine::Vector3 from,
                                                            engine::Vector3 to, float delta,
                                                            std::function<void(engine::Vector3)> onChange,
                                                            std::function<void()> onComplete) {
    return MoveTowardCor<engine::Vector3>(
        owner, from, to, delta, [](const engine::Vector3& a, const engine::Vector3& b) { return a == b; },
        [](const engine::Vector3& current, const engine::Vector3& target, float maxStep) {
            const engine::Vector3 d = target - current;
            const float distance = d.Magnitude();
            // Returning the target itself on the last step avoids rounding error and lets the
            // equality test end the loop: from 0 to 10 along one axis with a step of 4 gives 4, 8,
            // 10. A step of 0 with distance left never arrives, and the tween then reports the
            // same point each frame until it is stopped or its owner goes.
            if (distance <= maxStep || distance == 0) return target;
            return current + d / distance * maxStep;
        },
        std::move(onChange), std::move(onComplete));
}

// An empty handle or an absent GameFuncs host makes this a no-op, so callers need not check for
// either.
void LerpCoroutineUtility::StopCoroutine(const engine::CoroutineHandle& handle) {
    if (handle.IsEmpty() || !GameFuncs::HasInstance()) return;
    GameFuncs::Instance()->TryStopCorutine(handle);
}

float LerpCoroutineUtility::LerpAngle(float from, float to, float fraction) {
    // fmod keeps the sign of the difference and brings it within one turn; the two corrections
    // then pick the shorter way. From 350 to 10 the difference is -340, which becomes 20, so
    // halfway is 360. The result is not wrapped to 0..360, and a difference of exactly 180 keeps
    // its sign.
    float delta = std::fmod(to - from, 360.f);
    if (delta > 180.f) delta -= 360.f;
    if (delta < -180.f) delta += 360.f;
    return from + delta * engine::Mathf::Clamp01(fraction);
}

}  // namespace framework
