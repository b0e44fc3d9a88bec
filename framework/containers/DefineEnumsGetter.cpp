/*
 * Yields the stored list through a lazy sequence that reads the getter's own array by index.
 */
#include "framework/containers/DefineEnumsGetter.h"

namespace framework {

Sequence<EnumValue> DefineEnumsGetter::Get() const {
    const DefineEnumsGetter* self = this;
    return Sequence<EnumValue>([self] {
        return Sequence<EnumValue>::Next([self, i = std::size_t{0}]() mutable -> std::optional<EnumValue> {
            // The size is checked on each pull, so an empty list ends at once.
            if (i >= self->_arr.size()) return std::nullopt;
            return self->_arr[i++].Current();
        });
    });
}

}  // namespace framework
