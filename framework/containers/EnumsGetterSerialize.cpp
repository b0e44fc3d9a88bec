/*
 * Copies, completes and checks an owner's chosen getter, and registers the built-in kinds by class
 * name. Copying clones the getter, so two owners never share one.
 */
#include "framework/containers/EnumsGetterSerialize.h"

#include "framework/containers/ByChanceEnumsGetter.h"
#include "framework/containers/DefineEnumsGetter.h"
#include "framework/containers/RandomEnumsGetter.h"
#include "framework/containers/RandomUniqueEnumsGetter.h"

namespace framework {

// The built-in kinds, stored by class name.
ENGINE_REGISTER_KIND(AbstractEnumsGetter, DefineEnumsGetter)
ENGINE_REGISTER_KIND(AbstractEnumsGetter, RandomEnumsGetter)
ENGINE_REGISTER_KIND(AbstractEnumsGetter, RandomUniqueEnumsGetter)
ENGINE_REGISTER_KIND(AbstractEnumsGetter, ByChanceEnumsGetter)

EnumsGetterSerialize::EnumsGetterSerialize(const EnumsGetterSerialize& o)
    : _additionEnumGetters(o._additionEnumGetters),
      _typesEnums(o._typesEnums),
      _getter(o._getter ? o._getter->Clone() : nullptr) {}

EnumsGetterSerialize& EnumsGetterSerialize::operator=(const EnumsGetterSerialize& o) {
    // The copy is built in full before the move assignment, so if Clone throws, this object keeps
    // its old getter and types.
    if (this != &o) *this = EnumsGetterSerialize(o);
    return *this;
}

Sequence<std::string> EnumsGetterSerialize::GetAllEnumsGettersTypes() const {
    std::vector<std::string> kinds{"DefineEnumsGetter", "RandomEnumsGetter", "RandomUniqueEnumsGetter",
                                   "ByChanceEnumsGetter"};
    // Extra names are appended unchecked, so one that repeats a built-in kind is listed twice.
    kinds.insert(kinds.end(), _additionEnumGetters.begin(), _additionEnumGetters.end());
    return Sequence<std::string>::From(std::move(kinds));
}

void EnumsGetterSerialize::OnBeforeSerialize() {
    // Must come before SetEnumTypes, which would otherwise be called on a null getter.
    if (!_getter) _getter = std::make_unique<DefineEnumsGetter>();
    _getter->SetEnumTypes(_typesEnums);
}

void EnumsGetterSerialize::ContentProblems(const std::string& path, std::vector<std::string>& problems) const {
    // Only sees a null getter if run before OnBeforeSerialize, which fills it in.
    if (!_getter) problems.push_back(path + ": no getter is chosen");
}

}  // namespace framework
