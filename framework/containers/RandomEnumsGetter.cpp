/*
 * Defers all drawing to the walk: the first step settles how many values follow, and each step
 * picks one.
 */
#include "framework/containers/RandomEnumsGetter.h"

#include "framework/utils/CustomExtensions.h"

namespace framework {

Sequence<EnumValue> RandomEnumsGetter::Get() const {
    const RandomEnumsGetter* self = this;
    return Sequence<EnumValue>([self] {
        return Sequence<EnumValue>::Next([self, left = -1]() mutable -> std::optional<EnumValue> {
            // Here -1 means not drawn yet; a draw of 2 yields twice, then stops at 0.
            if (left < 0) left = self->_range.Random();
            if (left <= 0) return std::nullopt;
            --left;
            return CustomExtensions::Random(self->_arr).Current();
        });
    });
}

}  // namespace framework
