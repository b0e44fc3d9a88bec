#pragma once
// The base behaviour of pooled items: a flag that says whether the item is handed out.
#include "engine/core/Behaviour.h"
#include "framework/objects/IPoolElement.h"

namespace framework {

class BasePoolElement : public engine::Behaviour, public IPoolElement {
public:
    bool IsUsing() const override { return _isUsing; }
    void SetUse() override { _isUsing = true; }
    void SetUnUse() override { _isUsing = false; }

private:
    bool _isUsing = false;
};

}  // namespace framework
