#pragma once
// A number of distinct entries among the listed ones, in the order first drawn: each walk draws the number
// from the range, then the entries. Two entries naming one value are different entries. A number above the
// count of entries is the error "quantity > listUnique.Count".
#include "framework/containers/RandomRangeEnumsGetter.h"

namespace framework {

class RandomUniqueEnumsGetter : public RandomRangeEnumsGetter<RandomUniqueEnumsGetter> {
public:
    Sequence<EnumValue> Get() const override;

    ENGINE_FIELDS(_range, _arr)
};

}  // namespace framework
