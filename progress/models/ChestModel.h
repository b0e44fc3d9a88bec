#pragma once
// A saved chest with the data of its kind. Made only for chest ids that are in a slot or in the chest list.
#include "data/economy/ChestsConfig.h"
#include "progress/Progress.h"

namespace progress {

class ChestModel {
public:
    // A chest id that no record has is an error.
    explicit ChestModel(int chestId);

    Chest* progress;
    const data::ChestsConfig::Data* configData;
};

}  // namespace progress
