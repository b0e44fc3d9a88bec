#pragma once
// Keeps the language the player picks in the saved settings while the lobby is open: every change of the
// texts' language is written into the progress in memory (the next save stores it). The start-up will own
// this listener for the whole game; until then the lobby scene carries one, which stops listening when the
// scene goes.
#include "engine/core/Behaviour.h"

namespace scenes {

class LanguageSettingSaver : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace scenes
