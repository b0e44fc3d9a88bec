#pragma once
// The integers of a range, min to max: a range 2..4 gives 2, 3, 4 and then reports no further value.
#include "ai/balance/AbstractValuesGetter.h"
#include "framework/utils/NumberRange.h"

namespace ai {

class RangeValuesGetter : public AbstractValuesGetter {
public:
    ValuesGetters Type() const override { return ValuesGetters::Range; }
    void Init() override;
    void Next() override;
    int GetCurrentValue() const override { return _currentValue; }

    // Designer data.
    void SetRange(framework::NumberRange<int> range) { _range = range; }
    const framework::NumberRange<int>& Range() const { return _range; }

private:
    framework::NumberRange<int> _range;
    int _currentValue = -1;
};

}  // namespace ai
