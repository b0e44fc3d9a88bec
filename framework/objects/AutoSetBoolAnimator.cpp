/*
 * Writes the configured bool on enable, so Configure must run first.
 */
#include "framework/objects/AutoSetBoolAnimator.h"

#include "framework/objects/AnimatorsConstants.h"

namespace framework {

void AutoSetBoolAnimator::OnEnable() { _animator->SetBool(AnimatorsConstants::IsON(), _state); }

}  // namespace framework
