/*
 * Binds a saved chest to its kind's data; progress must stay declared before configData, whose
 * initialiser reads its type.
 */
#include "progress/models/ChestModel.h"

namespace progress {

ChestModel::ChestModel(int chestId)
    : progress(SavedRecordLink<Chest>::ById(chestId)),
      configData(&data::ChestsConfig::Instance().Get(progress.Type())) {}

}  // namespace progress
