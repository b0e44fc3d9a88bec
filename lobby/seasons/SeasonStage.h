#pragma once
// One stage of the season ladder, made from a template: the bar of the stage's points and its two reward
// places. A take press of either place is passed on with the place's model.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "framework/ui/AmountBarUI.h"
#include "lobby/seasons/SeasonStagePlace.h"

namespace lobby {

class SeasonStage : public engine::Behaviour {
public:
    struct Model {
        Model(int index_, float progressNormalize_, SeasonStagePlace::Model basePlaceModel_,
              SeasonStagePlace::Model vipPlaceModel_)
            : index(index_),
              progressNormalize(progressNormalize_),
              basePlaceModel(basePlaceModel_),
              vipPlaceModel(vipPlaceModel_) {}

        int index;
        float progressNormalize;  // the filled fraction of the stage when the ladder was built
        SeasonStagePlace::Model basePlaceModel;
        SeasonStagePlace::Model vipPlaceModel;
    };

    engine::EventView<const SeasonStagePlace::Model&> OnClickTake() {
        return engine::EventView<const SeasonStagePlace::Model&>(onClickTake);
    }

    // Designer wiring.
    struct Parts {
        framework::AmountBarUI* progressBar = nullptr;
        SeasonStagePlace* basePlace = nullptr;
        SeasonStagePlace* vipPlace = nullptr;
    };
    void Configure(const Parts& parts);

    // Stores the model, gives each place its own and passes on their take presses.
    void SetModel(const Model& model);
    // The bar's fill by the model's fraction, then both places.
    void UpdateVisual();
    // The stage's index, -1 before it has a model.
    int Index() const { return _model ? _model->index : -1; }
    SeasonStagePlace* GetPlace(data::SeasonStagePlaces placeType) const;

private:
    engine::Event<const SeasonStagePlace::Model&> onClickTake;
    engine::Ref<framework::AmountBarUI> _progressBar;
    engine::Ref<SeasonStagePlace> _basePlace;
    engine::Ref<SeasonStagePlace> _vipPlace;
    std::optional<Model> _model;
    engine::ScopedSubscription _baseTake;
    engine::ScopedSubscription _vipTake;
};

}  // namespace lobby
