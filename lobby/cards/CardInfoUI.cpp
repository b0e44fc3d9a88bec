/*
 * Draws one card's details from the info model: texts, upgrade progress and price, a preview card
 * and a panel per spell. Configure wires the parts first, SetModel then stores the model without
 * drawing, and UpdateVisual does the drawing. Each redraw discards the preview and spell panels
 * and builds them again. Clicks on the upgrade button and on the spell panels leave as the panel's
 * own events.
 */
#include "lobby/cards/CardInfoUI.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "battle/cards/AbstractCard.h"
#include "battle/cards/HeroCard.h"
#include "data/cards/ICardDataWithSpells.h"
#include "data/configs/RarityConfig.h"
#include "engine/ui/Sprite.h"
#include "framework/utils/GameFuncs.h"
#include "progress/models/ProxyData.h"

namespace lobby {

using States = framework::CustomButton::States;

void CardInfoUI::Configure(const Parts& parts) {
    _imgBackground = parts.imgBackground;
    _txtCaption = parts.txtCaption;
    _cardStatsVisualizerUI = parts.cardStatsVisualizerUI;
    _rarityVisualizerUI = parts.rarityVisualizerUI;
    _btnUpgrade = parts.btnUpgrade;
    _cardPlaceHolder = parts.cardPlaceHolder;
    _heroCardTemplate = parts.heroCardTemplate;
    _spellCardTemplate = parts.spellCardTemplate;
    _pnlCardsToUpgrade = parts.pnlCardsToUpgrade;
    _barCardsToUpgrade = parts.barCardsToUpgrade;
    _txtCardsToUpgrade = parts.txtCardsToUpgrade;
    _icoValuePriceUpgrade = parts.icoValuePriceUpgrade;
    _pnlMaxUpgraded = parts.pnlMaxUpgraded;
    _additionsSpells.Configure(parts.additionsSpellsPlaceHolder, parts.spellInfoMiniTemplate);
}

// The upgrade button is listened to only between OnEnable and OnDisable.
void CardInfoUI::OnEnable() {
    if (auto* button = _btnUpgrade.TryGet())
        _upgradeClicks = button->OnClick().Subscribe([this] {
            // The model is read at click time, so a later SetModel needs no new subscription. The
            // card passed on can be empty when the model stands for no card.
            if (_model) onClickUpgrade.Invoke(_model->CardModel());
        });
}

void CardInfoUI::OnDisable() { _upgradeClicks.Reset(); }

void CardInfoUI::SetModel(std::shared_ptr<AbstractCardInfoModel> model) {
    _model = std::move(model);
    // The maker is built from the templates and the holder as they are wired now, so Configure has
    // to run before this.
    _cardMaker.emplace(_heroCardTemplate, _spellCardTemplate, _cardPlaceHolder.TryGet());
}

void CardInfoUI::UpdateVisual() {
    // A model is required here; TryUpdateVisual is the variant that tolerates its absence.
    if (!_model) throw std::logic_error("CardInfoUI: UpdateVisual without a model");
    const AbstractCardInfoModel& model = *_model;
    _txtCaption->SetText(model.Caption());
    _rarityVisualizerUI->SwitchTo(model.Rarity());
    engine::Color background = data::RarityConfig::Instance().Get(model.Rarity()).color;
    background.r *= BACKGROUND_SHADE;
    background.g *= BACKGROUND_SHADE;
    background.b *= BACKGROUND_SHADE;
    // Only the colour follows the rarity; the image keeps its own transparency.
    background.a = _imgBackground->color().a;
    _imgBackground->SetColor(background);

    const int held = model.CurrentQuantity();
    const int need = model.NeedQuantityToUpgrade();
    // Nothing needed (the undefined card) leaves the bar empty.
    const float share = need > 0 ? std::clamp(static_cast<float>(held) / static_cast<float>(need), 0.f, 1.f) : 0.f;
    // The bar stops at full while the text shows the real numbers: 5 of 20 fills 0.25, and 30 of
    // 20 fills 1 beside "30/20".
    _barCardsToUpgrade->SmoothSetFillAmount(share);
    _txtCardsToUpgrade->SetText(std::to_string(held) + "/" + std::to_string(need));

    const auto& price = model.PriceUpgrade();
    const auto sprite = progress::ProxyData::GetSprite(price.Current());
    // A resource without a sprite name clears the icon, so the one of an earlier price does not
    // remain.
    _icoValuePriceUpgrade->SetIco(sprite && !sprite->empty() ? engine::Sprite::Load(*sprite) : nullptr);
    _icoValuePriceUpgrade->SetText(std::to_string(price.value));
    _btnUpgrade->SetState(model.IsCanUpgrade() ? States::Active : States::DeActive);

    // At the highest tier the max mark replaces both the upgrade button and the copies panel;
    // below it the reverse holds.
    const bool isMaxTier = model.IsMaxTier();
    _pnlMaxUpgraded->SwitchTo(isMaxTier);
    _btnUpgrade->gameObject()->SetActive(!isMaxTier);
    _pnlCardsToUpgrade->SwitchTo(!isMaxTier);

    // What was built for the previous card goes before anything new is made, or a second
    // UpdateVisual would stack previews and spell panels. The spell subscriptions are dropped
    // ahead of their panels.
    framework::GameFuncs::DestroyAllChilds(_cardPlaceHolder->transform());
    _spellClicks.clear();
    _additionsSpells.DestroyAll();
    _preview = nullptr;
    if (const CardModelPtr card = model.CardModel()) {
        ShowPreview(card);
        ShowSpells(card, model.Tier());
    } else if (auto* stats = _cardStatsVisualizerUI.TryGet()) {
        // No card: no numbers of an earlier one stay beside "Undefined".
        stats->Hide();
    }
}

// Creates the card of the matching type and centres it in its local space. The stats block is
// optional and is filled only for a hero; for other cards it is hidden so that no earlier hero's
// numbers remain.
void CardInfoUI::ShowPreview(const CardModelPtr& card) {
    battle::AbstractCard* preview = _cardMaker->Create(card->Data().CardType());
    preview->transform()->SetLocalPosition({0, 0, 0});
    preview->Init(card, nullptr, {});
    // Stored before the early return below, so the preview is remembered even without a stats
    // block.
    _preview = preview;
    auto* stats = _cardStatsVisualizerUI.TryGet();
    if (!stats) return;
    if (auto* hero = dynamic_cast<battle::HeroCard*>(preview)) {
        stats->Show();
        stats->Init(*hero);
        stats->UpdateVisual();
    } else {
        stats->Hide();
    }
}

void CardInfoUI::ShowSpells(const CardModelPtr& card, int tier) {
    // Spells are an optional interface of the card data; a card without it simply gets no panels.
    const auto* withSpells = dynamic_cast<const data::ICardDataWithSpells*>(&card->Data());
    if (!withSpells) return;
    for (const data::ISpellData* spell : withSpells->AllSpells()) {
        // The spell model takes the card's tier less one: a card of tier 1 passes 0, tier 3 passes
        // 2.
        progress::SpellDataModel spellModel(*spell, tier - 1);
        SpellInfoMiniUI* panel = _additionsSpells.CreateNewItem();
        // The handler captures its own copy of the spell model, because the local one ends with
        // this loop pass while the click comes later.
        _spellClicks.emplace_back(
            panel->OnClickInfo().Subscribe([this, spellModel] { onClickSpellInfo.Invoke(spellModel); }));
        panel->Init(spellModel);
    }
}

// Redraws if a model is set and reports whether it did, for callers that may come before SetModel.
bool CardInfoUI::TryUpdateVisual() {
    if (!_model) return false;
    UpdateVisual();
    return true;
}

}  // namespace lobby
