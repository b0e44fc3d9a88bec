#pragma once
// The statistics dialog: the player's rank, rating, share of won battles and collected hero cards. Its
// caption sums them up.
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "progress/sections/IPlayerData.h"
#include "progress/sections/PlayerStatistics.h"

namespace lobby {

class PlayerStatisticsModal : public framework::BaseModal {
public:
    struct Model {
        Model() = default;
        Model(std::shared_ptr<const progress::IPlayerStatistics> playerStatistics_,
              const progress::IPlayerData* playerData_)
            : playerStatistics(std::move(playerStatistics_)), playerData(playerData_) {}

        std::shared_ptr<const progress::IPlayerStatistics> playerStatistics;
        const progress::IPlayerData* playerData = nullptr;
    };

    // Designer wiring.
    void SetCaption(engine::Text* text) { _caption = text; }

    // Only stores the model.
    void SetModel(Model model) { _model = std::move(model); }
    // "Rank5, 1200 MMR, 66.7% victories, 9/15 cards": the share of won battles of the ordinary battle to
    // one decimal (a half to the even neighbour), the hero cards owned of all the catalogue's.
    void UpdateVisual();

private:
    engine::Ref<engine::Text> _caption;
    Model _model;
};

}  // namespace lobby
