/*
 * Plays the end fade, starting again from the first colour on each call.
 */
#include "battle/ui/VisualEndGame.h"

namespace battle {

void VisualEndGame::Active() {
    _pnl->Show();
    _imageColorManager->SetColor(_colorFrom);
    _imageColorManager->ChangeColorTo(_colorTo, _changeColorTime);
}

}  // namespace battle
