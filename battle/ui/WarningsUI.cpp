/*
 * Finds the warning wired for a kind and blinks it.
 */
#include "battle/ui/WarningsUI.h"

namespace battle {

void WarningsUI::Blink(Type type) { _warnings.Item(type)->Blink(); }

}  // namespace battle
