#pragma once
// A number of uniform picks among the listed values, repeats possible: each walk draws the number from the
// range (both ends included), then the picks.
#include "framework/containers/RandomRangeEnumsGetter.h"

namespace framework {

class RandomEnumsGetter : public RandomRangeEnumsGetter<RandomEnumsGetter> {
public:
    Sequence<EnumValue> Get() const override;

    ENGINE_FIELDS(_range, _arr)
};

}  // namespace framework
