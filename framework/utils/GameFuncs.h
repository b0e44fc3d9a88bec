#pragma once
// GameFuncs is two things at once:
//  - the helper host: one behaviour, surviving scene loads, that runs the game's delayed actions, value
//    interpolations and tweens (made on the first read of Instance, named "_GameFuncs");
//  - a static library: countdown texts, time arithmetic, enum value lists, a weighted enum draw and two
//    object-tree operations.
//
// Timed work on the host outlives scenes, so each piece is bound to an owner: it is dropped, unrun, once
// the owner is destroyed. Pass nullptr only for work that belongs to no scene object (static services).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "framework/containers/EnumValue.h"
#include "framework/containers/IReadOnlyInspectorDictionary.h"
#include "framework/objects/DontDestroyOnLoadInstance.h"
#include "framework/utils/DateTime.h"
#include "framework/utils/Sequence.h"
#include "framework/utils/TimeSpan.h"

namespace engine {
class Canvas;
}

namespace framework {

class GameFuncs : public DontDestroyOnLoadInstance<GameFuncs> {
public:
    // Countdown suffixes; start-up replaces them with the localised texts of "D", "H", "M" and "S".
    static inline std::string STR_TIME_D = "d";
    static inline std::string STR_TIME_H = "h";
    static inline std::string STR_TIME_M = "m";
    static inline std::string STR_TIME_S = "s";

    // ---- on the host

    // time <= 0: runs the action inside the call and returns an empty handle. Otherwise the action runs
    // once after `time` seconds of game time, if the owner still lives.
    engine::CoroutineHandle DoActionAfterTime(engine::Object* owner, float time, std::function<void()> action);
    engine::CoroutineHandle DoActionAfterTime(engine::Object* owner, engine::WaitForSeconds wait,
                                              std::function<void()> action);
    // Runs the action after countFrame frames have passed (inside the call for countFrame <= 0).
    engine::CoroutineHandle DoActionAfterFrame(engine::Object* owner, int countFrame, std::function<void()> action);
    // Reports from + (to - from) * elapsed / time each frame, the first (exactly from) inside the call, then
    // exactly `to`, then onCompleted; a time of 0 or less reports `to` and completes inside the call.
    engine::CoroutineHandle InterpolateCor(engine::Object* owner, std::function<void(float)> interpolate, float from,
                                           float to, float time, std::function<void()> onCompleted = {});
    // Stops a sequence of this host; an empty or finished handle is ignored.
    void TryStopCorutine(const engine::CoroutineHandle& handle);

    // ---- static library

    // False while the span has a whole second (or more) left; a negative span is up.
    static bool IsTimeUp(TimeSpan timeSpanLeft);
    static TimeSpan GetDeltaTime(DateTime dtStart, DateTime dtEnd) { return Difference(dtStart, dtEnd); }
    // Two units at most: "1d 5h", "3h 5m", "12m 3s", "45s"; a zero second unit leaves no trace ("2d");
    // empty when less than a second is left.
    static std::string GetStrTimeLeft(TimeSpan span);
    static std::string GetStrTimeLeft(DateTime dtStart, DateTime dtEnd) { return GetStrTimeLeft(Difference(dtStart, dtEnd)); }

    // Every value of the type, ascending by value read as unsigned (so -1 comes after all others).
    static Sequence<EnumValue> GetEnums(const engine::EnumType* type);
    static Sequence<EnumValue> GetEnums(const EnumTypes& types);
    template <engine::RegisteredEnum E>
    static Sequence<E> GetEnums() {
        return Sequence<E>::From(engine::Enum<E>::Values());
    }
    // The elements not equal to value, in their order.
    template <class T>
    static Sequence<T> Exclude(const Sequence<T>& elements, T value) {
        return elements.Where([value](const T& e) { return !(e == value); });
    }

    // One value drawn by weight in percent: values are tried from the highest down, skipping weights of 0 or
    // less; each positive weight w wins with probability w/100 when the weights add up to 100 (a draw of
    // exactly the total goes to the last positive value tried). The map must name every value of TEnum.
    template <engine::RegisteredEnum TEnum>
    static TEnum GetRandomByPercentDrops(const IReadOnlyInspectorDictionary<TEnum, float>& percentsDrops);

    // One step toward the target, never past it.
    static float ChangeValToByStep(float curVal, float targetVal, float step);
    // Destroys every direct child (at the end of the frame).
    static void DestroyAllChilds(engine::Transform* parent);
    // The root canvas of the first object from here up that carries a canvas; none when there is none.
    static engine::Canvas* FindRootCanvasInParents(engine::Transform* transform);

private:
    static void LogShortWeights(float sum, float r);
};

template <engine::RegisteredEnum TEnum>
TEnum GameFuncs::GetRandomByPercentDrops(const IReadOnlyInspectorDictionary<TEnum, float>& percentsDrops) {
    const float r = engine::Random::Range(0.f, 100.f);
    const auto values = engine::Enum<TEnum>::Values();
    float sum = 0;
    const TEnum* lastPositive = nullptr;
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        const float weight = percentsDrops.Item(*it);
        if (weight <= 0) continue;
        sum += weight;
        lastPositive = &*it;
        if (r < sum) return *it;
    }
    if (lastPositive && r <= sum) return *lastPositive;
    LogShortWeights(sum, r);
    return TEnum{};
}

}  // namespace framework
