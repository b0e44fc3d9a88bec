/*
 * Drives the team gradients through two maps that share the team as key, one for colours and one
 * for colour managers. Awake sets the hidden state at once, and OnStartTurn then fades between
 * states.
 */
#include "battle/ui/TurnsVisualizer.h"

namespace battle {

int TurnsVisualizer::IsYourTurnHash() {
    static const int hash = engine::Animator::StringToHash("IsYourTurn");
    return hash;
}

void TurnsVisualizer::Awake() {
    for (const auto& entry : _teamsGradient.Entries()) {
        if (entry.Key() == Teams::Undefined) continue;
        engine::Color c = _teamsGradientColor.Item(entry.Key());
        // Only the alpha is zeroed; keeping the team's hue makes the later fade a pure change of
        // opacity.
        c.a = 0;
        entry.Value()->SetColor(c);
    }
}

void TurnsVisualizer::OnStartTurn(Teams currentTeamTurn) {
    for (const auto& entry : _teamsGradient.Entries()) {
        if (entry.Key() == Teams::Undefined || entry.Key() == currentTeamTurn) continue;
        engine::Color c = _teamsGradientColor.Item(entry.Key());
        c.a = 0;
        entry.Value()->ChangeColorTo(c, _timeChanging);
    }
    // The current team needs an entry in both maps.
    _teamsGradient.Item(currentTeamTurn)->ChangeColorTo(_teamsGradientColor.Item(currentTeamTurn), _timeChanging);
    if (auto* animator = _animator.TryGet()) animator->SetBool(IsYourTurnHash(), currentTeamTurn == Teams::Team_1);
}

}  // namespace battle
