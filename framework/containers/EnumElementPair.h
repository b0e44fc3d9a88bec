#pragma once
// A chosen enum value with a payload: the reward and price record of the data sets (the payload a small
// quantity record or a bare amount). A value type; code compares the Current values, never the pairs.
#include <utility>

#include "engine/core/Record.h"
#include "framework/containers/MultyEnums.h"

namespace framework {

template <class T>
struct EnumElementPair {
    EnumElementPair() = default;
    explicit EnumElementPair(EnumTypes typesEnums) : _multyEnums(std::move(typesEnums)) {}
    template <engine::RegisteredEnum E>
    EnumElementPair(EnumTypes typesEnums, E current, T payload) : _multyEnums(std::move(typesEnums)), value(std::move(payload)) {
        _multyEnums.SetCurrent(current);
    }

    EnumValue Current() const { return _multyEnums.Current(); }
    const SerializedEnum& GetSerializedEnum() const { return _multyEnums.GetSerializedEnum(); }
    void SetSerializedEnum(SerializedEnum e) { _multyEnums.SetSerializedEnum(std::move(e)); }
    const MultyEnums& Enums() const { return _multyEnums; }
    MultyEnums& Enums() { return _multyEnums; }

    ENGINE_FIELDS(_multyEnums, value)

private:
    MultyEnums _multyEnums;

public:
    T value{};
};

}  // namespace framework
