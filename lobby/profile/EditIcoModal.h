#pragma once
// The avatar dialog: every avatar icon of the saved progress, locked or not; choosing an unlocked one makes
// it the player's icon at once and saves. The dialog stays open. Its caption sums up the icons.
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"

namespace lobby {

class EditIcoModal : public framework::BaseModal {
public:
    engine::EventView<int> OnChanged() { return engine::EventView<int>(onChanged); }

    // Designer wiring.
    void SetCaption(engine::Text* text) { _caption = text; }

    // Writes how many icons are unlocked and which one is the player's.
    void UpdateVisual();
    // The icon's tile: a locked or unknown icon does nothing; otherwise the icon becomes the player's, the
    // progress is saved (a failed save is logged; the choice stays for the next save) and onChanged is
    // raised with the icon's id, also when it was the player's icon already.
    void ClickIcon(int iconId);

private:
    engine::Event<int> onChanged;

    engine::Ref<engine::Text> _caption;
};

}  // namespace lobby
