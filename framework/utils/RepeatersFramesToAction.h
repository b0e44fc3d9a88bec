#pragma once
// Runs its action on every `_maxFrame`-th call (a countdown text refreshed every N frames).
#include "framework/utils/FramesToAction.h"

namespace framework {

class RepeatersFramesToAction : public FramesToAction {
public:
    using FramesToAction::FramesToAction;

protected:
    void InvokeAction() override {
        FramesToAction::InvokeAction();
        _curFrame = 0;
    }
};

}  // namespace framework
