#pragma once
// A saved chest with the data of its kind. Made only for chest ids that are in a slot or in the chest list.
// It keeps the chest's id (SavedRecordLink), not its address, so it may outlive a Load or a ResetProgress:
// `progress` then finds the chest of the same id and kind, or fails with "Undefined chest in progress by Id
// <id>".
#include "data/economy/ChestsConfig.h"
#include "progress/Progress.h"
#include "progress/SavedRecordLink.h"

namespace progress {

class ChestModel {
public:
    // A chest id that no record has is an error.
    explicit ChestModel(int chestId);

    SavedRecordLink<Chest> progress;
    const data::ChestsConfig::Data* configData;
};

}  // namespace progress
