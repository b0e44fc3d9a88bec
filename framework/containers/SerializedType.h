#pragma once
// A stored enum type name (the full name an enum registers), as designer data keeps it.
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/Record.h"

namespace framework {

struct SerializedType {
    std::string strType;

    // The enum type with exactly this full name, or none.
    const engine::EnumType* GetEnumType() const { return GetEnumType(strType); }
    static const engine::EnumType* GetEnumType(std::string_view enumName) { return engine::EnumRegistry::Find(enumName); }

    bool operator==(const SerializedType&) const = default;
    ENGINE_FIELDS(strType)
};

}  // namespace framework
