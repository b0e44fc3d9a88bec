#pragma once
// The designer's choice of enum getter kind, with the allowed enum types given by its owner in code.
// Stored data always holds a getter: the before-store hook makes a DefineEnumsGetter when none was chosen
// and hands the allowed types to the getter.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "framework/containers/AbstractEnumsGetter.h"
#include "framework/containers/EnumValue.h"
#include "framework/utils/Sequence.h"

namespace framework {

class EnumsGetterSerialize {
public:
    EnumsGetterSerialize() = default;
    explicit EnumsGetterSerialize(EnumTypes typesEnums) : _typesEnums(std::move(typesEnums)) {}
    // additionEnumGetters: the class names of extra registered kinds the owner offers.
    EnumsGetterSerialize(std::vector<std::string> additionEnumGetters, EnumTypes typesEnums)
        : _additionEnumGetters(std::move(additionEnumGetters)), _typesEnums(std::move(typesEnums)) {}
    EnumsGetterSerialize(const EnumsGetterSerialize& o);
    EnumsGetterSerialize& operator=(const EnumsGetterSerialize& o);
    EnumsGetterSerialize(EnumsGetterSerialize&&) noexcept = default;
    EnumsGetterSerialize& operator=(EnumsGetterSerialize&&) noexcept = default;

    AbstractEnumsGetter* Getter() const { return _getter.get(); }
    void SetGetter(std::unique_ptr<AbstractEnumsGetter> getter) { _getter = std::move(getter); }
    // The kinds the designer may choose: the four built-in ones, then the extra ones.
    Sequence<std::string> GetAllEnumsGettersTypes() const;

    void OnBeforeSerialize();
    void OnAfterDeserialize() {}
    void ContentProblems(const std::string& path, std::vector<std::string>& problems) const;

    ENGINE_FIELDS(_getter)

private:
    std::vector<std::string> _additionEnumGetters;  // not stored
    EnumTypes _typesEnums;                          // not stored
    std::unique_ptr<AbstractEnumsGetter> _getter;
};

}  // namespace framework
