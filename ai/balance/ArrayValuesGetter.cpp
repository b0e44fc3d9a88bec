/*
 * Steps an index through the list and holds it on the last element once the list is used up.
 */
#include "ai/balance/ArrayValuesGetter.h"

#include <cstddef>

namespace ai {

void ArrayValuesGetter::Next() {
    ++_index;
    if (_index < static_cast<int>(_array.size())) return;
    _index = static_cast<int>(_array.size()) - 1;
    SetIsAvailableValue(false);
}

int ArrayValuesGetter::GetCurrentValue() const { return _array.at(static_cast<std::size_t>(_index)); }

}  // namespace ai
