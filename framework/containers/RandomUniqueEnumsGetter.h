#pragma once
// A number of distinct entries among the listed ones, in the order first drawn: each walk draws the number
// from the range, then the entries. Two entries naming one value are different entries. A number above the
// count of entries is the error "quantity > listUnique.Count".
#include <vector>

#include "framework/containers/EnumsListGetter.h"
#include "framework/utils/NumberRange.h"

namespace framework {

class RandomUniqueEnumsGetter : public EnumsListGetter<RandomUniqueEnumsGetter> {
public:
    Sequence<EnumValue> Get() const override;

    NumberRange<int>& Range() { return _range; }

    ENGINE_FIELDS(_range, _arr)

private:
    NumberRange<int> _range;
};

}  // namespace framework
