#pragma once
// The common part of the getter kinds that choose among a stored list of values (`_arr`): the allowed
// types are handed to every entry.
#include <vector>

#include "framework/containers/EnumsGetterKind.h"
#include "framework/containers/MultyEnums.h"

namespace framework {

template <class Derived>
class EnumsListGetter : public EnumsGetterKind<Derived> {
public:
    void SetEnumTypes(EnumTypes typesEnums) override {
        for (auto& entry : _arr) entry.Set(typesEnums);
        this->_typesEnums = std::move(typesEnums);
    }
    std::vector<MultyEnums>& Entries() { return _arr; }
    const std::vector<MultyEnums>& Entries() const { return _arr; }

protected:
    std::vector<MultyEnums> _arr;
};

}  // namespace framework
