/*
 * Yields entries at randomly chosen distinct positions, drawing indices rather than values so that
 * equal entries stay separate picks.
 */
#include "framework/containers/RandomUniqueEnumsGetter.h"

#include <numeric>

#include "framework/utils/CustomExtensions.h"

namespace framework {

Sequence<EnumValue> RandomUniqueEnumsGetter::Get() const {
    const RandomUniqueEnumsGetter* self = this;
    return Sequence<EnumValue>([self] {
        return Sequence<EnumValue>::Next(
            [self, picks = std::vector<int>(), drawn = false, i = std::size_t{0}]() mutable -> std::optional<EnumValue> {
                // The draw happens on the walk's first step only; later steps just move i through
                // picks.
                if (!drawn) {
                    drawn = true;
                    std::vector<int> indices(self->_arr.size());
                    std::iota(indices.begin(), indices.end(), 0);
                    // With three entries and a draw of 2, picks could be 2, 0.
                    picks = CustomExtensions::RandomUnique(indices, self->_range.Random());
                }
                if (i >= picks.size()) return std::nullopt;
                return self->_arr[static_cast<std::size_t>(picks[i++])].Current();
            });
    });
}

}  // namespace framework
