/*
 * Moves the running progress onto another profile number, saving it under the old one first.
 */
#include "ai/balance/DeveloperProfile.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "progress/Progress.h"

namespace ai {

void DeveloperProfile::Enter(int profileId) {
    auto* progress = progress::Progress::Instance();
    if (!progress || progress->progressId == profileId) return;
    try {
        // Save has to come before the number changes, or it would write to the developer profile.
        // A failed save is logged and the switch still happens.
        progress->Save();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("The player's progress could not be saved before the developer battles: ") + e.what());
    }
    progress->progressId = profileId;
    engine::Log::Message("Developer battles play on the profile " + std::to_string(profileId));
}

}  // namespace ai
