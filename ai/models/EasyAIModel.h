#pragma once
// The Easy strategy: it places every card it can, then lets random usable cards cast a random one of their
// rated spells, whatever the rating, stopping at random with a chance of 1 in 10 after each cast.
#include "ai/models/AbstractAIModel.h"

namespace ai {

class EasyAIModel : public AbstractAIModel {
public:
    using AbstractAIModel::AbstractAIModel;

    AIs AIEnumType() const override { return AIs::Easy; }
    engine::Coroutine DoCor() override;
};

}  // namespace ai
