#pragma once
// The dialog of one spell at large: its caption, whether it is cast on a target or works by itself, its
// description and numbers. For now it writes the spell's caption and kind into its caption; the full look
// comes later. The back button and the shade close it.
#include <optional>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "progress/models/SpellDataModel.h"

namespace lobby {

class SpellInfoAdvancedModal : public framework::BaseModal {
public:
    // Designer wiring.
    void SetCaption(engine::Text* caption) { _caption = caption; }

    // Shows the spell at once.
    void SetModel(const progress::SpellDataModel& spellDataModel);
    // The spell shown, or none before the first SetModel.
    const progress::SpellDataModel* Model() const { return _model ? &*_model : nullptr; }

private:
    engine::Ref<engine::Text> _caption;
    std::optional<progress::SpellDataModel> _model;
};

}  // namespace lobby
