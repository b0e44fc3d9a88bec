#pragma once
// The dialog of one spell at large: the spell's panel drawn larger, and a view of how the spell acts (cast
// on a target, or working by itself). The back button and the shade close it.
#include <optional>

#include "data/spells/SpellEnums.h"
#include "engine/core/Ref.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/Panel.h"
#include "framework/ui/ViewsManager.h"
#include "lobby/cards/SpellInfoMiniUI.h"
#include "progress/models/SpellDataModel.h"

namespace lobby {

class SpellInfoAdvancedModal : public framework::BaseModal {
public:
    // Designer wiring: the large spell panel and one view per action kind.
    void SetSpellInfoMiniUI(SpellInfoMiniUI* panel) { _spellInfoMiniUI = panel; }
    framework::ViewsManager<data::SpellActions, framework::Panel>& SpellAction() { return _spellAction; }
    SpellInfoMiniUI* SpellInfoMini() const { return _spellInfoMiniUI.TryGet(); }

    // Switches the action view to the spell's kind, then draws the large panel.
    void SetModel(const progress::SpellDataModel& spellDataModel);
    // The spell shown, or none before the first SetModel.
    const progress::SpellDataModel* Model() const { return _model ? &*_model : nullptr; }

private:
    engine::Ref<SpellInfoMiniUI> _spellInfoMiniUI;
    framework::ViewsManager<data::SpellActions, framework::Panel> _spellAction;
    std::optional<progress::SpellDataModel> _model;
};

}  // namespace lobby
