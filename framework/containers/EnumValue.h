#pragma once
// An enum value of any registered enum type: the pair (enum type, 32-bit integer) that rewards, prices and
// offers are made of. Two are equal when both the type and the integer are equal; the integer need not be
// a defined value of its type.
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace framework {

// The allowed enum types of a multi-enum owner, in the order it lists them.
using EnumTypes = std::vector<const engine::EnumType*>;

template <engine::RegisteredEnum... E>
EnumTypes EnumTypesOf() {
    return EnumTypes{&engine::EnumInfo<E>()...};
}

struct EnumValue {
    const engine::EnumType* type = nullptr;
    int value = 0;

    template <engine::RegisteredEnum E>
    static EnumValue Of(E e) {
        return {&engine::EnumInfo<E>(), static_cast<int>(e)};
    }
    template <engine::RegisteredEnum E>
    bool Is() const {
        return type == &engine::EnumInfo<E>();
    }
    // The value as E; a value of another type is an error.
    template <engine::RegisteredEnum E>
    E As() const {
        if (!Is<E>())
            throw std::invalid_argument("Enum value of " + TypeName() + " is not a " + engine::Enum<E>::FullName());
        return static_cast<E>(value);
    }
    std::string TypeName() const { return type ? type->FullName() : std::string(); }
    // "Type.Member", or "Type.7" for an unnamed integer.
    std::string ToString() const {
        if (!type) return std::to_string(value);
        const std::string* n = type->NameOf(value);
        return type->FullName() + "." + (n ? *n : std::to_string(value));
    }
    // The member name, or the decimal text of an unnamed integer.
    std::string Name() const {
        const std::string* n = type ? type->NameOf(value) : nullptr;
        return n ? *n : std::to_string(value);
    }

    bool operator==(const EnumValue& o) const { return type == o.type && value == o.value; }
    template <engine::RegisteredEnum E>
    bool operator==(E e) const {
        return *this == Of(e);
    }
};

}  // namespace framework
