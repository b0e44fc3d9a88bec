#pragma once
// The battle's opening visual: the two players' plates and the animation that introduces them.
#include "battle/ui/LevelItemTeam.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace battle {

class VisualStartLevel : public engine::Behaviour {
public:
    struct Model {
        Model() = default;
        Model(const progress::IPlayerData& playerTeam1, const progress::IPlayerData& playerTeam2)
            : modelTeam1(playerTeam1), modelTeam2(playerTeam2) {}

        LevelItemTeam::Model modelTeam1;
        LevelItemTeam::Model modelTeam2;
    };

    // Fills both plates and fires the animator's "Start".
    void Run(const Model& model);

    // Designer wiring.
    void Configure(engine::Animator* animator, LevelItemTeam* itemTeam1, LevelItemTeam* itemTeam2) {
        _animator = animator;
        _itemTeam_1 = itemTeam1;
        _itemTeam_2 = itemTeam2;
    }

private:
    engine::Ref<engine::Animator> _animator;
    engine::Ref<LevelItemTeam> _itemTeam_1;
    engine::Ref<LevelItemTeam> _itemTeam_2;
};

}  // namespace battle
