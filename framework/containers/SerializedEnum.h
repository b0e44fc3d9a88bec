#pragma once
// A stored enum value: the full name of its enum type and its integer. Designer data names rewards and
// prices this way; GetEnum resolves the name again on every call.
//
// CompareTo keeps the designer tools' three-way rule and is not an order across enum types (two values of
// different types compare -1 both ways): sort with OrderLess, which orders by (type name, integer).
#include <string>

#include "engine/core/Record.h"
#include "framework/containers/EnumValue.h"
#include "framework/containers/SerializedType.h"

namespace framework {

struct SerializedEnum {
    SerializedType serializedType;
    int enumValue = 0;

    // The enum value; a type name that names no registered enum is an argument error.
    EnumValue GetEnum() const { return GetEnum(serializedType.GetEnumType(), enumValue, serializedType.strType); }
    static EnumValue GetEnum(const engine::EnumType* type, int value) { return GetEnum(type, value, std::string()); }
    static SerializedEnum Generate(const EnumValue& value);
    template <engine::RegisteredEnum E>
    static SerializedEnum Generate(E e) {
        return Generate(EnumValue::Of(e));
    }
    // True when the stored name names a registered enum type.
    bool IsResolvable() const { return serializedType.GetEnumType() != nullptr; }

    // -1 when other is absent or of another type name; else the comparison of the integers.
    int CompareTo(const SerializedEnum* other) const;
    int CompareTo(const SerializedEnum& other) const { return CompareTo(&other); }
    // Compares with an enum value of the same type; another type is an argument error.
    int CompareTo(const EnumValue& other) const;

    // A strict weak order for sorting: by type name, then by integer.
    static bool OrderLess(const SerializedEnum& a, const SerializedEnum& b);

    bool operator==(const SerializedEnum&) const = default;
    ENGINE_FIELDS(serializedType, enumValue)

private:
    static EnumValue GetEnum(const engine::EnumType* type, int value, const std::string& storedName);
};

}  // namespace framework
