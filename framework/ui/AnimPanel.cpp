/*
 * Show and hide differ only in the animator's bool, so SetAnimator must come before either.
 */
#include "framework/ui/AnimPanel.h"

#include "framework/objects/AnimatorsConstants.h"

namespace framework {

void AnimPanel::ShowVisual() { _showHideAnimator->SetBool(AnimatorsConstants::IsON(), true); }

void AnimPanel::HideVisual() { _showHideAnimator->SetBool(AnimatorsConstants::IsON(), false); }

}  // namespace framework
