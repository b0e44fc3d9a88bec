#pragma once
// `_count` weighted draws over a chance per value of every allowed type. With `_unique` a drawn value is
// taken out before the next draw, and values of chance 0 are never drawn at all: asking for more unique
// values than have a chance is an out-of-range error.
#include "framework/containers/EnumsGetterKind.h"
#include "framework/containers/InspectorMapMultyEnums.h"

namespace framework {

class ByChanceEnumsGetter : public EnumsGetterKind<ByChanceEnumsGetter> {
public:
    void SetEnumTypes(EnumTypes typesEnums) override;
    Sequence<EnumValue> Get() const override;

    const InspectorMapMultyEnums<float>& Map() const { return _map; }
    InspectorMapMultyEnums<float>& Map() { return _map; }
    void SetCount(int count) { _count = count; }
    void SetUnique(bool unique) { _unique = unique; }

    ENGINE_FIELDS(_count, _unique, _map)

private:
    int _count = 1;
    bool _unique = false;
    InspectorMapMultyEnums<float> _map{EnumTypes{}};
};

}  // namespace framework
