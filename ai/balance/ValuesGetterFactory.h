#pragma once
// Makes the integer sequence of a kind; a value outside the kinds throws "Undefined type: " and its name.
#include <memory>

#include "ai/balance/AbstractValuesGetter.h"

namespace ai {

class ValuesGetterFactory {
public:
    ValuesGetterFactory() = delete;
    static std::unique_ptr<AbstractValuesGetter> Create(ValuesGetters type);
};

}  // namespace ai
