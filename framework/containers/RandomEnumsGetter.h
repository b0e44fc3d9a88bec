#pragma once
// A number of uniform picks among the listed values, repeats possible: each walk draws the number from the
// range (both ends included), then the picks.
#include <vector>

#include "framework/containers/EnumsListGetter.h"
#include "framework/utils/NumberRange.h"

namespace framework {

class RandomEnumsGetter : public EnumsListGetter<RandomEnumsGetter> {
public:
    Sequence<EnumValue> Get() const override;

    NumberRange<int>& Range() { return _range; }

    ENGINE_FIELDS(_range, _arr)

private:
    NumberRange<int> _range;
};

}  // namespace framework
