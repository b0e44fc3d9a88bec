#pragma once
// A battle participant: a player profile and a deck of card models.
#include <memory>

#include "framework/utils/Sequence.h"
#include "progress/models/AbstractCardModel.h"
#include "progress/sections/IPlayerData.h"

namespace battle {

class ILevelPlayer {
public:
    virtual ~ILevelPlayer() = default;
    virtual const progress::IPlayerData& PlayerData() const = 0;
    virtual framework::Sequence<std::shared_ptr<progress::AbstractCardModel>> GetCardsModels() const = 0;
};

}  // namespace battle
