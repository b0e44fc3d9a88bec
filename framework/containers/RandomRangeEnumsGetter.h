#pragma once
// The common part of the getter kinds that draw how many values to yield from a designer range.
#include "framework/containers/EnumsListGetter.h"
#include "framework/utils/NumberRange.h"

namespace framework {

template <class Derived>
class RandomRangeEnumsGetter : public EnumsListGetter<Derived> {
public:
    NumberRange<int>& Range() { return _range; }

protected:
    NumberRange<int> _range;
};

}  // namespace framework
