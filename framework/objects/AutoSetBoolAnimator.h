#pragma once
// Sets its animator's "isON" bool to a designer-chosen state every time its object is enabled.
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace framework {

class AutoSetBoolAnimator : public engine::Behaviour {
public:
    void Configure(engine::Animator* animator, bool state = true) {
        _animator = animator;
        _state = state;
    }
    void OnEnable() override;

private:
    engine::Ref<engine::Animator> _animator;
    bool _state = true;
};

}  // namespace framework
