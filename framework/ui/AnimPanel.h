#pragma once
// A panel that shows and hides by the "isON" bool of its animator; it stays active while hidden so that
// its hide animation can play.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "framework/ui/VisualPanel.h"

namespace framework {

class AnimPanel : public VisualPanel {
public:
    void SetAnimator(engine::Animator* animator) { _showHideAnimator = animator; }

protected:
    void ShowVisual() override;
    void HideVisual() override;
    engine::Ref<engine::Animator> _showHideAnimator;
};

}  // namespace framework
