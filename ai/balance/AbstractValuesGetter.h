#pragma once
// A designer-set sequence of integers (the tiers a balance run tests): Init goes to its first value, Next
// to the following one, and IsAvailableValue turns false once Next has gone past the last value, the
// current value then staying on the last one.
#include "ai/balance/ValuesGetters.h"

namespace ai {

class AbstractValuesGetter {
public:
    virtual ~AbstractValuesGetter() = default;

    bool IsAvailableValue() const { return _isAvailableValue; }
    void SetIsAvailableValue(bool value) { _isAvailableValue = value; }

    virtual ValuesGetters Type() const = 0;
    virtual void Init() = 0;
    virtual void Next() = 0;
    virtual int GetCurrentValue() const = 0;

private:
    bool _isAvailableValue = true;
};

}  // namespace ai
