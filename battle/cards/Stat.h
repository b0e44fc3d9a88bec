#pragma once
// A number built from a fixed base through an ordered list of modifier functions: a hero card's damage,
// raised and lowered by its damage buffs. Each modifier belongs to the buff that added it and is removed by
// that owner. Reading Value recomputes, so a read can raise onChange and onUpdate.
#include <functional>
#include <vector>

#include "data/cards/ICard.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"

namespace battle {

class Stat : public data::IReadOnlyStat {
public:
    using CalcStat = std::function<float(float)>;

    // Computes once at once (nobody listens yet).
    explicit Stat(float baseValue);

    // Recomputes, then answers.
    float Value() override;
    float BaseValue() const { return _baseValue; }

    // value = base passed through every function in list order; onChange(old, new) when the value differs
    // from the last announced one (exact comparison), then onUpdate(value) in every case.
    void UpdateStat();
    // Appends owner's function, then recomputes.
    void Add(const void* owner, CalcStat func);
    // Removes the first function of owner, then recomputes.
    void Remove(const void* owner);

    // A relative comparison of floats, exact at equality and absolute near zero.
    static bool NearlyEqual(float a, float b, float epsilon);

    engine::EventView<float> OnUpdate() { return engine::EventView<float>(onUpdate); }
    engine::EventView<float, float> OnChange() { return engine::EventView<float, float>(onChange); }

private:
    struct Func {
        const void* owner;
        CalcStat calc;
    };

    engine::Event<float> onUpdate;
    engine::Event<float, float> onChange;
    std::vector<Func> _funcsCalcStat;
    const float _baseValue;
    float _value = 0;
    float _lastValue = 0;
};

}  // namespace battle
