#pragma once
// The card info panel: one card's caption, tier, copies against the copies its next upgrade needs and that
// upgrade's price, with the upgrade button and one info button per spell of the card. For now it writes
// that summary into its caption; the full look (rarity colours, the card's preview, stats, spell panels)
// comes later.
//
// SetModel only stores; UpdateVisual draws and lists the card's spells (at the shown tier), which the spell
// info buttons then tell. The upgrade button is hidden at the last tier, and it clicks only while the panel
// is enabled; in either of its colour states it tells the shown card, and the lobby decides what a press
// does.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/cards/AbstractCardInfoModel.h"
#include "progress/models/SpellDataModel.h"

namespace lobby {

class CardInfoUI : public engine::Behaviour {
public:
    engine::EventView<CardModelPtr> OnClickUpgrade() { return engine::EventView<CardModelPtr>(onClickUpgrade); }
    engine::EventView<const progress::SpellDataModel&> OnClickSpellInfo() {
        return engine::EventView<const progress::SpellDataModel&>(onClickSpellInfo);
    }

    // Designer wiring.
    void SetCaption(engine::Text* caption) { _caption = caption; }

    // Stores the model; draws nothing.
    void SetModel(std::shared_ptr<AbstractCardInfoModel> model) { _model = std::move(model); }
    const std::shared_ptr<AbstractCardInfoModel>& Model() const { return _model; }
    // Draws the model; without one it fails (std::logic_error).
    void UpdateVisual();
    // False without a model; otherwise draws and gives true.
    bool TryUpdateVisual();

    // The spells of the card drawn last, in the card's order, at its tier then; none for no card.
    const std::vector<progress::SpellDataModel>& Spells() const { return _spells; }
    // Whether the last drawing showed the upgrade button (below the last tier).
    bool IsUpgradeButtonShown() const { return _isUpgradeButtonShown; }

    // The player presses the upgrade button: the shown card is told while the panel is enabled and the
    // button shown.
    void ClickUpgrade();
    // The player presses the info button of the spell at that position of Spells (std::out_of_range for
    // none there).
    void ClickSpellInfo(int spellIndex);

private:
    engine::Event<CardModelPtr> onClickUpgrade;
    engine::Event<const progress::SpellDataModel&> onClickSpellInfo;

    engine::Ref<engine::Text> _caption;
    std::shared_ptr<AbstractCardInfoModel> _model;
    std::vector<progress::SpellDataModel> _spells;
    bool _isUpgradeButtonShown = false;
};

}  // namespace lobby
