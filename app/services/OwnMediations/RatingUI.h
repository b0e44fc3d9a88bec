#pragma once
// A promoted app's star rating: the number to one decimal and a row of stars, each filled by its share.
#include <vector>

#include "app/services/OwnMediations/StarRating.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace app::OwnMediations {

class RatingUI : public engine::Behaviour {
public:
    void Configure(engine::Text* txtCurrent, const std::vector<StarRating*>& stars);

    // The rating taken to the nearest tenth (halves to even) as the number, and star i filled whole when
    // the rating reaches i + 1, by the part past i when it passes i, empty otherwise: 4.3 on five stars is
    // 1, 1, 1, 1, 0.3.
    void SetData(float rating);

    // The tenth the rating shows.
    static float Rounded(float rating);
    // The fill of star i for a shown rating r.
    static float StarFill(float r, int i);

private:
    engine::Ref<engine::Text> _txtCurrent;
    std::vector<engine::Ref<StarRating>> _stars;
};

}  // namespace app::OwnMediations
