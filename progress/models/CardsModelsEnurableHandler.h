#pragma once
// Lazy filters over sequences of card models.
#include <memory>

#include "engine/core/Enum.h"
#include "framework/utils/Sequence.h"
#include "progress/models/AbstractCardModel.h"

namespace progress {

class CardsModelsEnurableHandler {
public:
    CardsModelsEnurableHandler() = delete;

    // Lazily, in order, the models whose card is a value of enumCardType (Cards: the hero models,
    // SpellsCards: the spell card models).
    template <class TModel>
    static framework::Sequence<TModel> FilterBy(const framework::Sequence<TModel>& models,
                                                const engine::EnumType* enumCardType) {
        return models.Where([enumCardType](const TModel& m) { return (*m).Data().CardType().type == enumCardType; });
    }
    template <class TModel, engine::RegisteredEnum E>
    static framework::Sequence<TModel> FilterBy(const framework::Sequence<TModel>& models) {
        return FilterBy(models, &engine::EnumInfo<E>());
    }
};

}  // namespace progress
