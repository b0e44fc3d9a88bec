#pragma once
// A place on a scene kept for training networks; it does nothing yet.
#include "engine/core/Behaviour.h"

namespace ai {

class NNTrainer : public engine::Behaviour {};

}  // namespace ai
