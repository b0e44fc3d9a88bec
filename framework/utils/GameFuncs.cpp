/*
 * Runs delayed and frame-by-frame work as coroutines, and implements helpers for countdown texts,
 * enum lists and object trees. The timed methods wrap the owner in an OwnerGuard, start one of the
 * local coroutines on this host and return the handle that TryStopCorutine takes. The coroutines
 * ask the guard again after each wait, so a dead owner ends the work before its next callback. The
 * static helpers need no host.
 */
#include "framework/utils/GameFuncs.h"

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "framework/utils/CustomExtensions.h"
#include "framework/utils/OwnerGuard.h"

namespace framework {
namespace {
// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
engine::Coroutine ActionAfterWait(OwnerGuard owner, engine::WaitForSeconds wait, std::function<void()> action) {
    co_await wait;
    if (owner.Alive()) action();
}

engine::Coroutine ActionAfterFrames(OwnerGuard owner, int countFrame, std::function<void()> action) {
    for (int frame = 0; frame < countFrame; ++frame) {
        co_await engine::NextFrame();
        // Checking each frame ends the coroutine soon after the owner dies instead of waiting out
        // the whole count.
        if (!owner.Alive()) co_return;
    }
    if (owner.Alive()) action();
}

engine::Coroutine Interpolate(OwnerGuard owner, std::function<void(float)> interpolate, float from, float to,
                              float time, std::function<void()> onCompleted) {
    // t is the time left. From 0 to 10 over 2 s, with 0.5 s left, the report is 10 * 1.5 / 2 =
    // 7.5. A time of 0 or less skips the loop and so the division.
    for (float t = time; t > 0;) {
        interpolate(from + (to - from) * (time - t) / time);
        t -= engine::Time::deltaTime();
        co_await engine::NextFrame();
        if (!owner.Alive()) co_return;
    }
    // The loop ends without reporting the end value, since the last step may overshoot the time;
    // the target is passed exactly here.
    interpolate(to);
    if (onCompleted) onCompleted();
}

// A part of a countdown text: the number and its suffix, or nothing for 0 or less.
std::string Part(int number, const std::string& suffix) { return number > 0 ? std::to_string(number) + suffix : ""; }
std::string Pair(int first, const std::string& firstSuffix, int second, const std::string& secondSuffix) {
    // A zero second unit leaves only the separating space, which the trim removes: "2d " becomes
    // "2d".
    std::string text = Part(first, firstSuffix) + " " + Part(second, secondSuffix);
    return CustomExtensions::TrimEnd(text);
}
}  // namespace

engine::CoroutineHandle GameFuncs::DoActionAfterTime(engine::Object* owner, float time, std::function<void()> action) {
    if (time <= 0) {
        if (OwnerGuard(owner).Alive()) action();
        return {};
    }
    return DoActionAfterTime(owner, engine::WaitForSeconds(time), std::move(action));
}

engine::CoroutineHandle GameFuncs::DoActionAfterTime(engine::Object* owner, engine::WaitForSeconds wait,
                                                     std::function<void()> action) {
    return StartCoroutine(ActionAfterWait(OwnerGuard(owner), wait, std::move(action)));
}

engine::CoroutineHandle GameFuncs::DoActionAfterFrame(engine::Object* owner, int countFrame,
                                                      std::function<void()> action) {
    return StartCoroutine(ActionAfterFrames(OwnerGuard(owner), countFrame, std::move(action)));
}

engine::CoroutineHandle GameFuncs::InterpolateCor(engine::Object* owner, std::function<void(float)> interpolate,
                                                  float from, float to, float time, std::function<void()> onCompleted) {
    return StartCoroutine(Interpolate(OwnerGuard(owner), std::move(interpolate), from, to, time, std::move(onCompleted)));
}

void GameFuncs::TryStopCorutine(const engine::CoroutineHandle& handle) { CustomExtensions::TryStopCorutine(this, handle); }

bool GameFuncs::IsTimeUp(TimeSpan left) {
    // Fractions of a second are not looked at, so 900 ms left already counts as up.
    return !(left.Days() > 0 || left.Hours() > 0 || left.Minutes() > 0 || left.Seconds() > 0);
}

std::string GameFuncs::GetStrTimeLeft(TimeSpan span) {
    // The largest positive unit picks the pair, and smaller units are dropped: 1 day, 0 hours and
    // 5 minutes reads "1d".
    if (span.Days() > 0) return Pair(span.Days(), STR_TIME_D, span.Hours(), STR_TIME_H);
    if (span.Hours() > 0) return Pair(span.Hours(), STR_TIME_H, span.Minutes(), STR_TIME_M);
    if (span.Minutes() > 0) return Pair(span.Minutes(), STR_TIME_M, span.Seconds(), STR_TIME_S);
    if (span.Seconds() > 0) return std::to_string(span.Seconds()) + STR_TIME_S;
    return "";
}

Sequence<EnumValue> GameFuncs::GetEnums(const engine::EnumType* type) {
    std::vector<EnumValue> values;
    for (int v : type->Values()) values.push_back(EnumValue{type, v});
    return Sequence<EnumValue>::From(std::move(values));
}

Sequence<EnumValue> GameFuncs::GetEnums(const EnumTypes& types) {
    Sequence<EnumValue> all = Sequence<EnumValue>::From({});
    for (const auto* t : types) all = all.Concat(GetEnums(t));
    return all;
}

float GameFuncs::ChangeValToByStep(float curVal, float targetVal, float step) {
    // The comparison sets the direction, so step must not be negative, or the value would move
    // away. 9 toward 10 by 3 gives min(12, 10) = 10.
    if (curVal < targetVal) return std::min(curVal + step, targetVal);
    return std::max(curVal - step, targetVal);
}

void GameFuncs::DestroyAllChilds(engine::Transform* parent) {
    if (!parent) return;
    // Counting up works because the children stay attached until the end of the frame; with
    // immediate removal the indices would shift and children would be skipped.
    for (int i = 0; i < parent->childCount(); ++i) engine::Destroy(parent->GetChild(i)->gameObject());
}

engine::Canvas* GameFuncs::FindRootCanvasInParents(engine::Transform* transform) {
    // The search starts at the given transform itself; a null one skips the loop and returns null.
    for (engine::Transform* t = transform; t; t = t->parent())
        if (auto* canvas = t->GetComponent<engine::Canvas>()) return canvas->rootCanvas();
    return nullptr;
}

// Reached when the positive weights do not cover the draw, such as 30 and 20 against a draw of 70.
void GameFuncs::LogShortWeights(float sum, float r) {
    engine::Log::Error("GetRandomByPercentDrops: the weights add up to " + engine::NumberText(sum) +
                       ", below the draw " + engine::NumberText(r) + "; the zero value is taken");
}

}  // namespace framework
