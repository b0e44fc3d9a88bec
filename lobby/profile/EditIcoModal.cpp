/*
 * Sums up the icons of the saved progress in a caption and lets a click choose one. A click
 * changes the progress in memory first, then saves it, then tells the listeners, who therefore
 * already find the new icon there.
 */
#include "lobby/profile/EditIcoModal.h"

#include <exception>
#include <string>

#include "framework/utils/CustomDebug.h"
#include "progress/Progress.h"

namespace lobby {

void EditIcoModal::UpdateVisual() {
    auto* caption = _caption.TryGet();
    if (!caption) return;
    const progress::Progress& saved = *progress::Progress::Instance();
    int unlocked = 0;
    for (const auto& icon : saved.iconUsers) unlocked += icon.isUnlocked ? 1 : 0;
    caption->SetText("Icons: " + std::to_string(unlocked) + " of " + std::to_string(saved.iconUsers.size()) +
                     " unlocked, icon " + std::to_string(saved.player.IcoId()) + " chosen");
}

void EditIcoModal::ClickIcon(int iconId) {
    progress::Progress& saved = *progress::Progress::Instance();
    const progress::IconUser* icon = saved.GetIconUserById(iconId);
    if (!icon || !icon->isUnlocked) return;
    saved.player.SetIcoId(icon->id);
    // A standard exception from the save ends here, so the listeners still hear of a choice that
    // memory already holds.
    try {
        saved.Save();
    } catch (const std::exception& e) {
        framework::CustomDebug::LogError(std::string("The new icon is not saved yet: ") + e.what());
    }
    onChanged.Invoke(saved.player.IcoId());
}

}  // namespace lobby
