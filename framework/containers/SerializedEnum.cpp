/*
 * Turns enum values into stored pairs of name and integer and back, and compares them. Comparing
 * two stored values needs only their names and integers, while comparing with an EnumValue
 * resolves the type first and so can throw.
 */
#include "framework/containers/SerializedEnum.h"

#include <stdexcept>
#include <tuple>

namespace framework {
namespace {
// Compares instead of subtracting, which could overflow for integers far apart.
int Sign(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }
}  // namespace

EnumValue SerializedEnum::GetEnum(const engine::EnumType* type, int value, const std::string& storedName) {
    // A null type has no name of its own, so the stored one is passed along for this message.
    if (!type) throw std::invalid_argument("Undefined type: " + storedName);
    return EnumValue{type, value};
}

SerializedEnum SerializedEnum::Generate(const EnumValue& value) {
    SerializedEnum s;
    s.serializedType.strType = value.TypeName();
    s.enumValue = value.value;
    return s;
}

int SerializedEnum::CompareTo(const SerializedEnum* other) const {
    if (!other) return -1;
    if (serializedType.strType != other->serializedType.strType) return -1;
    return Sign(enumValue, other->enumValue);
}

int SerializedEnum::CompareTo(const EnumValue& other) const {
    const EnumValue mine = GetEnum();
    if (mine.type != other.type)
        throw std::invalid_argument("Object must be the same type as the enum. The type passed in was " +
                                    other.TypeName() + "; the enum type was " + mine.TypeName() + ".");
    return Sign(mine.value, other.value);
}

bool SerializedEnum::OrderLess(const SerializedEnum& a, const SerializedEnum& b) {
    // Integers count only between equal names: ("A", 9) sorts before ("B", 1).
    return std::tie(a.serializedType.strType, a.enumValue) < std::tie(b.serializedType.strType, b.enumValue);
}

}  // namespace framework
