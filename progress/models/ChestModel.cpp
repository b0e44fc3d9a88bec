#include "progress/models/ChestModel.h"

#include <stdexcept>
#include <string>

namespace progress {

namespace {
Chest& FindChest(int chestId) {
    Chest* chest = Progress::Instance()->chests.FindById(chestId);
    if (!chest) throw std::invalid_argument("Undefined chest in progress by Id " + std::to_string(chestId));
    return *chest;
}
}  // namespace

ChestModel::ChestModel(int chestId)
    : progress(&FindChest(chestId)), configData(&data::ChestsConfig::Instance().Get(progress->type)) {}

}  // namespace progress
