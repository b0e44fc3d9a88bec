/*
 * Shows a rating as a number and a row of partly filled stars, both taken from one value rounded
 * up front so that they agree.
 */
#include "app/services/OwnMediations/RatingUI.h"

#include <cmath>
#include <cstdio>

namespace app::OwnMediations {

void RatingUI::Configure(engine::Text* txtCurrent, const std::vector<StarRating*>& stars) {
    _txtCurrent = txtCurrent;
    _stars.clear();
    for (StarRating* star : stars) _stars.emplace_back(star);
}

float RatingUI::Rounded(float rating) {
    // Ties go to the even tenth: 3.25 shows 3.2.
    return static_cast<float>(std::nearbyint(static_cast<double>(rating) * 10.0) / 10.0);
}

float RatingUI::StarFill(float r, int i) {
    const auto at = static_cast<float>(i);
    if (r >= at + 1) return 1;
    if (r > at) return r - at;
    return 0;
}

void RatingUI::SetData(float rating) {
    // 3.97 becomes 4.0 here, so the star at index 3 is filled whole; unrounded it would get 0.97
    // beside a text of 4.0.
    const float r = Rounded(rating);
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(r));
    _txtCurrent->SetText(text);
    for (std::size_t i = 0; i < _stars.size(); ++i) _stars[i]->SetFilled(StarFill(r, static_cast<int>(i)));
}

}  // namespace app::OwnMediations
