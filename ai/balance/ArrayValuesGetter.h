#pragma once
// The integers of a designer list, in order: [3, 7] gives 3, 7 and then reports no further value.
#include <vector>

#include "ai/balance/AbstractValuesGetter.h"

namespace ai {

class ArrayValuesGetter : public AbstractValuesGetter {
public:
    ValuesGetters Type() const override { return ValuesGetters::Array; }
    void Init() override { _index = 0; }
    void Next() override;
    // The element at the position; an empty list is an out-of-range error.
    int GetCurrentValue() const override;

    // Designer data.
    void SetArray(std::vector<int> array) { _array = std::move(array); }

private:
    std::vector<int> _array;
    int _index = -1;
};

}  // namespace ai
