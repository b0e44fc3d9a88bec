#pragma once
// A team's elixir: 0 to 5, 0 when made, +1 at every start of its team's own turn. It never decays.
#include "engine/core/Event.h"
#include "framework/utils/ValueComponent.h"

namespace battle {

class PlayerTurnHandler;

class LevelElixirManager {
public:
    static constexpr float MAX_ELIXIR = 5.0f;

    // Listens to the switch's onStartTurn: the elixir grows by 1, cut at 5.
    explicit LevelElixirManager(PlayerTurnHandler& playerTurnHandler);
    LevelElixirManager(const LevelElixirManager&) = delete;
    LevelElixirManager& operator=(const LevelElixirManager&) = delete;

    framework::ValueComponent& elixir() { return _elixir; }
    const framework::ValueComponent& elixir() const { return _elixir; }

private:
    framework::ValueComponent _elixir{0, MAX_ELIXIR};
    engine::ScopedSubscription _onStartTurn;
};

}  // namespace battle
