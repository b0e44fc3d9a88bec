/*
 * Fills both plates before firing the trigger, so the introduction starts with the players' data
 * already in place.
 */
#include "battle/ui/VisualStartLevel.h"

#include "framework/objects/AnimatorsConstants.h"

namespace battle {

void VisualStartLevel::Run(const Model& model) {
    _itemTeam_1->SetModel(model.modelTeam1);
    _itemTeam_2->SetModel(model.modelTeam2);
    _animator->SetTrigger(framework::AnimatorsConstants::Start());
}

}  // namespace battle
