#pragma once
// The card info panel: one card's caption, rarity badge, a background in the rarity's colour, the copies
// held against the copies the next upgrade needs, that upgrade's price with the upgrade button (or the
// "fully upgraded" panel at the last tier), a live preview of the card object, a hero's HP, mana and
// damage, and one small panel per spell of the card whose info button opens the spell's details.
//
// SetModel only stores the model (and makes the card maker over the panel's templates); UpdateVisual draws.
// While the panel is enabled its upgrade button tells the shown card in either of its colour states: the
// lobby decides what a press does.
#include <memory>
#include <optional>
#include <string>

#include "battle/cards/CardsCustomPrefabCreator.h"
#include "battle/visuals/CardStatsVisualizerUI.h"
#include "battle/visuals/RarityVisualizerUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/ui/ItemIcoValueUI.h"
#include "framework/ui/SmoothBarUI.h"
#include "lobby/cards/AbstractCardInfoModel.h"
#include "lobby/cards/SpellInfoMiniUI.h"
#include "progress/models/SpellDataModel.h"

namespace lobby {

class CardInfoUI : public engine::Behaviour {
public:
    // What the background's red, green and blue are of the rarity's colour.
    static constexpr float BACKGROUND_SHADE = 0.4f;

    engine::EventView<CardModelPtr> OnClickUpgrade() { return engine::EventView<CardModelPtr>(onClickUpgrade); }
    engine::EventView<const progress::SpellDataModel&> OnClickSpellInfo() {
        return engine::EventView<const progress::SpellDataModel&>(onClickSpellInfo);
    }

    // Designer wiring.
    struct Parts {
        engine::Image* imgBackground = nullptr;
        engine::Text* txtCaption = nullptr;
        battle::CardStatsVisualizerUI* cardStatsVisualizerUI = nullptr;
        battle::RarityVisualizerUI* rarityVisualizerUI = nullptr;
        framework::CustomButton* btnUpgrade = nullptr;
        engine::GameObject* cardPlaceHolder = nullptr;
        std::string heroCardTemplate;
        std::string spellCardTemplate;
        framework::AbstractPanel* pnlCardsToUpgrade = nullptr;
        framework::SmoothBarUI* barCardsToUpgrade = nullptr;
        engine::Text* txtCardsToUpgrade = nullptr;
        framework::ItemIcoValueUI* icoValuePriceUpgrade = nullptr;
        framework::AbstractPanel* pnlMaxUpgraded = nullptr;
        // The spell panel template and the place-holder of the spell panels.
        engine::Transform* additionsSpellsPlaceHolder = nullptr;
        std::string spellInfoMiniTemplate;
    };
    void Configure(const Parts& parts);

    // Stores the model and makes a new card maker for the preview; draws nothing.
    void SetModel(std::shared_ptr<AbstractCardInfoModel> model);
    const std::shared_ptr<AbstractCardInfoModel>& Model() const { return _model; }
    // Draws the whole panel from the model; without one it fails (std::logic_error).
    void UpdateVisual();
    // False without a model; otherwise draws and gives true.
    bool TryUpdateVisual();

    // What the last drawing made: the preview card object (none for no card), the spell panels in the
    // card's order, and the pieces a look or a test reads.
    battle::AbstractCard* PreviewCard() const { return _preview.TryGet(); }
    std::vector<SpellInfoMiniUI*> SpellPanels() const { return _additionsSpells.Items(); }
    framework::CustomButton* ButtonUpgrade() const { return _btnUpgrade.TryGet(); }
    engine::Text* Caption() const { return _txtCaption.TryGet(); }
    engine::Image* Background() const { return _imgBackground.TryGet(); }
    battle::CardStatsVisualizerUI* Stats() const { return _cardStatsVisualizerUI.TryGet(); }
    framework::AbstractPanel* PanelCardsToUpgrade() const { return _pnlCardsToUpgrade.TryGet(); }
    framework::SmoothBarUI* BarCardsToUpgrade() const { return _barCardsToUpgrade.TryGet(); }
    engine::Text* TextCardsToUpgrade() const { return _txtCardsToUpgrade.TryGet(); }
    framework::ItemIcoValueUI* PriceUpgrade() const { return _icoValuePriceUpgrade.TryGet(); }
    framework::AbstractPanel* PanelMaxUpgraded() const { return _pnlMaxUpgraded.TryGet(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPreview(const CardModelPtr& card);
    void ShowSpells(const CardModelPtr& card, int tier);

    engine::Event<CardModelPtr> onClickUpgrade;
    engine::Event<const progress::SpellDataModel&> onClickSpellInfo;

    engine::Ref<engine::Image> _imgBackground;
    engine::Ref<engine::Text> _txtCaption;
    engine::Ref<battle::CardStatsVisualizerUI> _cardStatsVisualizerUI;
    engine::Ref<battle::RarityVisualizerUI> _rarityVisualizerUI;
    engine::Ref<framework::CustomButton> _btnUpgrade;
    engine::Ref<engine::GameObject> _cardPlaceHolder;
    std::string _heroCardTemplate;
    std::string _spellCardTemplate;
    engine::Ref<framework::AbstractPanel> _pnlCardsToUpgrade;
    engine::Ref<framework::SmoothBarUI> _barCardsToUpgrade;
    engine::Ref<engine::Text> _txtCardsToUpgrade;
    engine::Ref<framework::ItemIcoValueUI> _icoValuePriceUpgrade;
    engine::Ref<framework::AbstractPanel> _pnlMaxUpgraded;
    framework::IerarchyItems<SpellInfoMiniUI> _additionsSpells;
    std::shared_ptr<AbstractCardInfoModel> _model;
    std::optional<battle::CardsCustomPrefabCreator> _cardMaker;
    engine::Ref<battle::AbstractCard> _preview;
    engine::ScopedSubscription _upgradeClicks;
    std::vector<engine::ScopedSubscription> _spellClicks;  // of the current spell panels
};

}  // namespace lobby
