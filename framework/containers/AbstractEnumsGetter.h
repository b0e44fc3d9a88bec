#pragma once
// The base of the designer-chosen ways of naming enum values (a fixed list, random picks with or without
// repeats, weighted picks). The owner gives the allowed enum types in code; Get returns a lazy sequence
// that draws anew on every walk and reads the getter, which must outlive it. Stored polymorphically: each kind is registered by its class name.
#include <memory>
#include <string>
#include <vector>

#include "framework/containers/EnumValue.h"
#include "framework/utils/Sequence.h"

namespace framework {

class AbstractEnumsGetter {
public:
    virtual ~AbstractEnumsGetter() = default;
    virtual void SetEnumTypes(EnumTypes typesEnums) { _typesEnums = std::move(typesEnums); }
    virtual Sequence<EnumValue> Get() const = 0;

    // The kind's class name, as stored data records it.
    virtual std::string KindName() const = 0;
    virtual std::unique_ptr<AbstractEnumsGetter> Clone() const = 0;
    // The designer-data walk of the kind's own fields (DesignerData).
    virtual void OnBeforeSerialize() = 0;
    virtual void ContentProblems(const std::string& path, std::vector<std::string>& problems) const = 0;

    const EnumTypes& TypesEnums() const { return _typesEnums; }

protected:
    EnumTypes _typesEnums;  // not stored
};

}  // namespace framework
