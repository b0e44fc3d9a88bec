#pragma once
// One star of a promoted app's rating: a picture filled to the share of the star that the rating reaches.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace app::OwnMediations {

class StarRating : public engine::Behaviour {
public:
    void Configure(engine::Image* imageFilled) { _imageFilled = imageFilled; }
    // Sets the fill (0 to 1) and returns it.
    float SetFilled(float f) {
        _imageFilled->SetFillAmount(f);
        return f;
    }

private:
    engine::Ref<engine::Image> _imageFilled;
};

}  // namespace app::OwnMediations
