#include "lobby/rewards/AbstractRewardVisualizer.h"

namespace lobby {

void AbstractRewardVisualizer::SetQuantity(int quantity) {
    _txtQuantity->SetText("x" + std::to_string(quantity));
}

}  // namespace lobby
