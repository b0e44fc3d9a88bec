/*
 * Rewrites the stored names of the allowed types and checks the chosen value against those types.
 */
#include "framework/containers/MultyEnums.h"

#include <algorithm>
#include <stdexcept>

namespace framework {

const EnumTypes& MultyEnums::TypesEnums() const {
    if (!_typesEnums) throw std::logic_error("MultyEnums: the allowed enum types were never given");
    return *_typesEnums;
}

void MultyEnums::OnBeforeSerialize() {
    // Fetched before the clear, so when no types were given the throw leaves the old names intact.
    const auto& types = TypesEnums();
    _serializedTypes.clear();
    for (const auto* t : types) _serializedTypes.push_back(SerializedType{t->FullName()});
}

void MultyEnums::ContentProblems(const std::string& path, std::vector<std::string>& problems) const {
    const auto* type = _current.serializedType.GetEnumType();
    if (!type) {
        problems.push_back(path + ": Undefined type: " + _current.serializedType.strType);
        // The check below needs a resolved type.
        return;
    }
    // With no types given, this check is skipped rather than throwing.
    if (_typesEnums && std::find(_typesEnums->begin(), _typesEnums->end(), type) == _typesEnums->end())
        problems.push_back(path + ": " + type->FullName() + " is not an allowed type here");
}

}  // namespace framework
