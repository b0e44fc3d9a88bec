/*
 * Draws values lazily by weight. A walk copies the chances from the map at its first pull and
 * works on that copy, so taking out unique values leaves the map itself untouched.
 */
#include "framework/containers/ByChanceEnumsGetter.h"

#include <algorithm>
#include <stdexcept>

#include "framework/utils/RandomizeByChancesGetter.h"

namespace framework {

void ByChanceEnumsGetter::SetEnumTypes(EnumTypes typesEnums) {
    // The map gets its copy first, because the next line moves the argument away.
    _map.SetEnumTypes(typesEnums);
    _typesEnums = std::move(typesEnums);
}

Sequence<EnumValue> ByChanceEnumsGetter::Get() const {
    const ByChanceEnumsGetter* self = this;
    return Sequence<EnumValue>([self] {
        struct Walk {
            std::vector<ChanceElement<EnumValue>> elements;
            bool built = false;
            int drawn = 0;
            std::optional<EnumValue> toRemove;
        };
        return Sequence<EnumValue>::Next([self, w = Walk()]() mutable -> std::optional<EnumValue> {
            if (!w.built) {
                w.built = true;
                for (const auto& [key, chance] : self->_map.Pairs())
                    if (!self->_unique || chance > 0) w.elements.emplace_back(chance, key);
            }
            if (w.toRemove) {
                std::erase_if(w.elements, [&](const auto& e) { return e.element() == *w.toRemove; });
                w.toRemove.reset();
            }
            // Tested before the empty check: three unique values with a count of 3 end normally,
            // while a count of 4 throws on the fourth draw.
            if (w.drawn >= self->_count) return std::nullopt;
            if (w.elements.empty())
                throw std::out_of_range("ByChanceEnumsGetter: no value with a chance is left to draw");
            ++w.drawn;
            EnumValue v = RandomizeByChancesGetter<EnumValue>(w.elements).GetRandomByChance();
            if (self->_unique) w.toRemove = v;
            return v;
        });
    });
}

}  // namespace framework
