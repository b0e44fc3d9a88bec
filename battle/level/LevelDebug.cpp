/*
 * Connects two buttons to the level's forced win and loss; a button that isn't wired is skipped.
 */
#include "battle/level/LevelDebug.h"


namespace battle {

void LevelDebug::Start() {
    if (auto* victory = _btnVictory.TryGet())
        Own(victory->OnClick().Subscribe([this] {
            // The level is looked up at the click, so a click without a level does nothing.
            if (auto* level = _levelController.TryGet()) level->Victory();
        }));
    if (auto* defeat = _btnDefeat.TryGet())
        Own(defeat->OnClick().Subscribe([this] {
            if (auto* level = _levelController.TryGet()) level->Defeat();
        }));
}

}  // namespace battle
