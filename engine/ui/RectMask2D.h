#pragma once
// Clips everything below this object to its rectangle (its screen-aligned bounds): what lies outside is
// neither drawn nor hit by the pointer. Masks nest by intersection.
#include "engine/core/Behaviour.h"

namespace engine {

class RectMask2D : public Behaviour {};

}  // namespace engine
