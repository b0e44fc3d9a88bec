/*
 * Counts up from the range's minimum and stays on its maximum once that is passed.
 */
#include "ai/balance/RangeValuesGetter.h"

namespace ai {

void RangeValuesGetter::Init() { _currentValue = _range.min; }

void RangeValuesGetter::Next() {
    ++_currentValue;
    if (_currentValue <= _range.max) return;
    _currentValue = _range.max;
    SetIsAvailableValue(false);
}

}  // namespace ai
