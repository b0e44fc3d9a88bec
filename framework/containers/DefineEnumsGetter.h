#pragma once
// A fixed list of enum values, yielded in stored order on every walk.
#include <vector>

#include "framework/containers/EnumsListGetter.h"

namespace framework {

class DefineEnumsGetter : public EnumsListGetter<DefineEnumsGetter> {
public:
    Sequence<EnumValue> Get() const override;

    ENGINE_FIELDS(_arr)

};

}  // namespace framework
