/*
 * Plays a buff icon's animations by looking up the animator trigger for each one.
 */
#include "battle/ui/BuffItemAnimsUI.h"

#include "framework/objects/AnimatorsConstants.h"

namespace battle {

const std::map<BuffItemAnimsUI::Anims, int>& BuffItemAnimsUI::Triggers() {
    static const std::map<Anims, int> triggers{
        {Anims::ScalingUpBlink, framework::AnimatorsConstants::ScalingUpBlink()},
        {Anims::ScalingToZero, framework::AnimatorsConstants::ScalingToZero()},
    };
    return triggers;
}

// An Anims value missing from Triggers makes at() throw, so a new one needs its entry there.
void BuffItemAnimsUI::Play(Anims anim) { _animator->SetTrigger(Triggers().at(anim)); }

}  // namespace battle
