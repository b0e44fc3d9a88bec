#pragma once
// The turn visual: a coloured gradient per team that fades in for the team whose turn it is and out for
// the other, and the animator's "IsYourTurn" flag for the player's turn. All gradients start invisible.
// The gradients' colour managers are made before this behaviour in the scene, so they are ready when it
// starts colouring them.
#include "data/enums/Teams.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/ImageColorManager.h"

namespace battle {

using data::Teams;

class TurnsVisualizer : public engine::Behaviour {
public:
    static int IsYourTurnHash();

    // Fades every other team's gradient out, then the current team's in, and sets "IsYourTurn" to whether
    // the current team is Team_1.
    void OnStartTurn(Teams currentTeamTurn);

    // Designer wiring.
    void SetTeam(Teams team, engine::Color color, framework::ImageColorManager* gradient) {
        _teamsGradientColor.AddEntry(team, color);
        _teamsGradient.AddEntry(team, engine::Ref<framework::ImageColorManager>(gradient));
    }
    void SetTimeChanging(float seconds) { _timeChanging = seconds; }
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

protected:
    void Awake() override;

private:
    framework::InspectorDictionary<Teams, engine::Color> _teamsGradientColor;
    framework::InspectorDictionary<Teams, engine::Ref<framework::ImageColorManager>> _teamsGradient;
    float _timeChanging = 0.5f;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace battle
