#pragma once
// The tutorial battle's computer: it places one card at the very start of its turn, and a moment later
// lets each of its cards on the area cast its first usable spell on a random enemy card.
#include "ai/models/AbstractAIModel.h"

namespace ai {

class TutorialAIModel : public AbstractAIModel {
public:
    // Only stores its arguments.
    using AbstractAIModel::AbstractAIModel;

    AIs AIEnumType() const override { return AIs::Tutorial; }
    engine::Coroutine DoCor() override;
};

}  // namespace ai
