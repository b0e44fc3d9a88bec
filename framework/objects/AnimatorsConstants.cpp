/*
 * Defines the id getters through one macro, each holding its hash in a function-local static, so
 * no hashing happens during program start-up.
 */
#include "framework/objects/AnimatorsConstants.h"

#include "engine/anim/Animator.h"

namespace framework {

// Each id is hashed once, on first use.
#define ANIMATOR_CONSTANT(Name, Text)                               \
    int AnimatorsConstants::Name() {                                \
        static const int id = engine::Animator::StringToHash(Text); \
        return id;                                                  \
    }

// The quoted text is hashed as written and has to match the animator's name exactly, including
// case.
ANIMATOR_CONSTANT(IsON, "isON")
ANIMATOR_CONSTANT(ScalingUpBlink, "ScalingUpBlink")
ANIMATOR_CONSTANT(ScalingToZero, "ScalingToZero")
ANIMATOR_CONSTANT(Hide, "Hide")
ANIMATOR_CONSTANT(Show, "Show")
ANIMATOR_CONSTANT(Start, "Start")

#undef ANIMATOR_CONSTANT

}  // namespace framework
