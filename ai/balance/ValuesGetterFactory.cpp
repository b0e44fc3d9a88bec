/*
 * Creates an empty sequence object of the requested kind.
 */
#include "ai/balance/ValuesGetterFactory.h"

#include <stdexcept>
#include <string>

#include "ai/balance/ArrayValuesGetter.h"
#include "ai/balance/RangeValuesGetter.h"

namespace ai {

// The result has not been started: both kinds begin at -1, so Init must run before the first value
// is read.
std::unique_ptr<AbstractValuesGetter> ValuesGetterFactory::Create(ValuesGetters type) {
    switch (type) {
        case ValuesGetters::Array:
            return std::make_unique<ArrayValuesGetter>();
        case ValuesGetters::Range:
            return std::make_unique<RangeValuesGetter>();
    }
    // Reached only by a number cast to the enum without being one of its kinds.
    throw std::invalid_argument("Undefined type: " + engine::Enum<ValuesGetters>::Name(type));
}

}  // namespace ai
