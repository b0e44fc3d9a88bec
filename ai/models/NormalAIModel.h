#pragma once
// The Normal strategy: it plays as Easy does, with shorter waits and a stop chance of 1 in 25 after each
// cast.
#include "ai/models/AbstractAIModel.h"

namespace ai {

class NormalAIModel : public AbstractAIModel {
public:
    using AbstractAIModel::AbstractAIModel;

    AIs AIEnumType() const override { return AIs::Normal; }
    engine::Coroutine DoCor() override;
};

}  // namespace ai
