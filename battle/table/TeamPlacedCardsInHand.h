#pragma once
// One team's hand: the cards dealt to it and not yet played, in order.
#include "battle/table/BaseCardsManager.h"

namespace battle {

class TeamPlacedCardsInHand : public BaseCardsManager {};

}  // namespace battle
