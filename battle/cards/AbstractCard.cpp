/*
 * Fills a card's visuals from its model and carries it through its death. Init stores the model
 * and elixir getter before BaseInit reads them, so the model must not be null. Raising onInited is
 * left to subclasses through SetInited. Kill moves the status from Alive to Killing, and the
 * delayed Killed completes it.
 */
#include "battle/cards/AbstractCard.h"

#include <string>

#include "data/configs/RarityConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "framework/utils/GameFuncs.h"

namespace battle {

AbstractCard::~AbstractCard() = default;

engine::Vector3 AbstractCard::Position() const { return transform()->position(); }

int AbstractCard::ElixirCost() const { return _model ? _model->Data().ElixirCost() : 0; }

void AbstractCard::Init(std::shared_ptr<progress::AbstractCardModel> cardModel, BaseCardsManager*,
                        FuncGetElixir funcGetElixir) {
    _model = std::move(cardModel);
    _funcGetElixir = std::move(funcGetElixir);
    BaseInit();
}

void AbstractCard::BaseInit() {
    const data::IBaseCardData& data = _model->Data();
    std::shared_ptr<engine::Material> material;
    if (auto* image = _image.TryGet()) {
        // A material of its own, so that one card's effects never show on another.
        material = image->InstanceMaterial();
        image->SetSprite(engine::Sprite::Load(data.Ico()));
    } else {
        // Without an image the shaders manager still gets a material to work on.
        material = std::make_shared<engine::Material>();
    }
    if (auto* caption = _caption.TryGet()) caption->SetText(data.Caption());
    if (auto* cost = _txtElixirCost.TryGet()) cost->SetText(std::to_string(data.ElixirCost()));
    const engine::Color rarity = data::RarityConfig::Instance().Get(data.Rarity()).color;
    if (auto* body = _imgBodyTier.TryGet()) body->SetColor({rarity.r, rarity.g, rarity.b, 0.6f});
    if (auto* tier = _txtTier.TryGet()) {
        tier->SetText("LVL " + std::to_string(_model->Tier()));
        // Each channel is multiplied by 4, so 0.3 becomes 1.2.
        tier->SetColor({rarity.r * 4, rarity.g * 4, rarity.b * 4, rarity.a * 4});
    }
    _shadersManager = std::make_unique<framework::ShadersManager>(std::move(material));
    // Everything is switched off first; in the reverse order the mask would be disabled too.
    _shadersManager->DisableAll();
    _shadersManager->mask.Enabled().SetValue(true);
}

void AbstractCard::OnPointerDown(engine::PointerEventData&) { onPointerDown.Invoke(this); }
void AbstractCard::OnPointerUp(engine::PointerEventData&) { onPointerUp.Invoke(this); }

void AbstractCard::Kill() {
    if (_status != CardAliveStates::Alive) return;
    // Set before the event, so a listener that calls Kill again is stopped by the check above.
    _status = CardAliveStates::Killing;
    onKilling.Invoke(this);
    _killedAction = framework::GameFuncs::Instance()->DoActionAfterTime(this, _killingDuration, [this] { Killed(); });
}

void AbstractCard::Killed() {
    // The status changes first, so onKilled listeners already read Killed.
    _status = CardAliveStates::Killed;
    onKilled.Invoke(this);
}

}  // namespace battle
