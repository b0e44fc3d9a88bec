#pragma once
// A scene actor: something with a position that can take damage and be killed.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/utils/IReadOnlyPosition.h"

namespace framework {

class IActor : public IReadOnlyPosition {
public:
    virtual engine::EventView<> OnKilled() = 0;
    virtual bool IsDead() const = 0;
    virtual void TakeDamage(float damage) = 0;
    virtual void Kill() = 0;
};

}  // namespace framework
