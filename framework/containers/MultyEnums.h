#pragma once
// One stored enum value chosen among the enum types its owner allows (a reward is a resource, a card, a
// chest or season points). The owner gives the allowed types in code; the stored list of their names is
// rewritten before every store for the designer's chooser and never read by the game.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/containers/EnumValue.h"
#include "framework/containers/SerializedEnum.h"

namespace framework {

class MultyEnums {
public:
    // Made without allowed types (as a reader fills a stored value); the owner gives them with Set.
    MultyEnums() = default;
    explicit MultyEnums(EnumTypes typesEnums) : _typesEnums(std::move(typesEnums)) {}

    void Set(EnumTypes typesEnums) { _typesEnums = std::move(typesEnums); }
    bool HasTypes() const { return _typesEnums.has_value(); }
    const EnumTypes& TypesEnums() const;

    // The chosen value; a stored type name that names no enum is an argument error.
    EnumValue Current() const { return _current.GetEnum(); }
    const SerializedEnum& GetSerializedEnum() const { return _current; }
    void SetSerializedEnum(SerializedEnum value) { _current = std::move(value); }
    template <engine::RegisteredEnum E>
    void SetCurrent(E value) {
        _current = SerializedEnum::Generate(value);
    }
    const std::vector<SerializedType>& SerializedTypes() const { return _serializedTypes; }

    // Rewrites the allowed type names; the chosen value is left as it is.
    void OnBeforeSerialize();
    void OnAfterDeserialize() {}
    // A chosen value whose type name names no enum, or whose type is not allowed.
    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const;

    ENGINE_FIELDS(_current, _serializedTypes)

private:
    SerializedEnum _current;
    std::vector<SerializedType> _serializedTypes;
    std::optional<EnumTypes> _typesEnums;  // not stored
};

}  // namespace framework
