#include "economy/chests/ChestsSystem.h"

#include <stdexcept>

#include "data/economy/ChestsConfig.h"
#include "framework/sound/SFXs.h"
#include "framework/sound/SoundManager.h"
#include "progress/Progress.h"

namespace economy {

namespace {
progress::Progress& SavedProgress() {
    progress::Progress* progress = progress::Progress::Instance();
    if (!progress) throw std::logic_error("ChestsSystem: no saved progress to count the opening in");
    return *progress;
}
}  // namespace

std::vector<ChestRewardHandler::Reward> ChestsSystem::OpenChest(data::Chests chestType) {
    // The kind is looked up before anything happens, so a kind the data set lacks is neither heard nor
    // counted as opened.
    const data::ChestsConfig::Data& chest = data::ChestsConfig::Instance().Get(chestType);
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::Open);
    ++SavedProgress().chests.countOpens;
    onOpened.Invoke(chestType);
    return ChestRewardHandler::GetRewardsByPercentDrops(chest, SavedProgress().player.Level());
}

}  // namespace economy
