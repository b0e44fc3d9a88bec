/*
 * Presents one reward at a time: a model is built from the reward's enum value, SetModel paints
 * it, and ShowReward starts a timed reveal. The reveal moves the state from Showing to Showed, and
 * a tap either cuts it short or closes the view, depending on that state. The running coroutine
 * and the delayed closing are shared by these paths, and StopShowing ends both before a new reveal
 * or a hide.
 */
#include "lobby/rewards/RewardVisualizer.h"

#include <stdexcept>

#include "data/cards/CardsTypesHelper.h"
#include "data/configs/GameResourcesConfig.h"
#include "data/configs/RarityConfig.h"
#include "data/economy/ChestsConfig.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "framework/sound/SFXs.h"
#include "framework/sound/SoundManager.h"

namespace lobby {

namespace {
// Alpha is scaled too: (1, 0.5, 0, 1) by 0.3 gives (0.3, 0.15, 0, 0.3), darker and also more
// transparent.
engine::Color Scaled(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
// The outline keeps the thickness the scene gave it.
void SetOutlineColor(engine::Text& text, engine::Color color) {
    // Only the x distance is read; a text with no outline enabled gets thickness 1.
    const float thickness = text.outline().enabled ? text.outline().distance.x : 1;
    text.SetOutline(color, thickness);
}
}  // namespace

// The enum type of the value selects the source of the icon and caption, and a type of no known
// kind throws. Only cards bring their own colours, derived from their rarity; resources and chests
// leave the choice to SetModel.
RewardVisualizer::Model::Model(const framework::EnumValue& rewardType, int quantity_) : quantity(quantity_) {
    if (rewardType.Is<data::GameResources>()) {
        const auto resource = rewardType.As<data::GameResources>();
        const auto look = data::GameResourcesConfig::Instance().Get(resource);
        // Any resource other than Coins takes the Crystals look.
        visualizeType = resource == data::GameResources::Coins ? Places::Coins : Places::Crystals;
        ico = look.largeIco;
        caption = look.caption;
    } else if (rewardType.Is<data::Chests>()) {
        const auto& chest = data::ChestsConfig::Instance().Get(rewardType.As<data::Chests>());
        visualizeType = Places::Card;
        ico = chest.ico;
        caption = chest.name;
    } else if (rewardType.type && data::CardsTypesHelper::Containts(rewardType.type)) {
        const auto& card = data::CardsTypesHelper::Get(rewardType.type).cardsConfig().Get(rewardType);
        const engine::Color c = data::RarityConfig::Instance().Get(card.Rarity()).color;
        visualizeType = Places::Card;
        ico = card.Ico();
        caption = card.Caption();
        useCustomVisualData = true;
        visualizeData = {c, c, Scaled(c, 0.3f), engine::Color::White(), Scaled(c, 0.7f)};
    } else {
        throw std::logic_error("RewardVisualizer Undefined type: " + rewardType.Name());
    }
}

RewardVisualizer::Model::Model(Places visualizeType_, std::string ico_, std::string caption_, int quantity_)
    : ico(std::move(ico_)),
      caption(std::move(caption_)),
      quantity(quantity_),
      visualizeType(visualizeType_) {}

void RewardVisualizer::Configure(const Parts& parts) {
    _imgCardBorder = parts.imgCardBorder;
    _image = parts.image;
    _txtCaption = parts.txtCaption;
    _txtQuantity = parts.txtQuantity;
    _animator = parts.animator;
    _btnTapZone = parts.btnTapZone;
}

void RewardVisualizer::Awake() {
    // Without an image there is no shader manager, and the reveal then runs its timing without the
    // glare.
    if (auto* image = _image.TryGet()) _shadersManager = std::make_unique<framework::ShadersManager>(image->InstanceMaterial());
    if (auto* zone = _btnTapZone.TryGet()) Own(zone->OnClick().Subscribe([this] { Tap(); }));
}

void RewardVisualizer::SetModel(const Model& model) {
    _model = model;
    // An empty icon name clears the sprite instead of loading one.
    if (auto* image = _image.TryGet()) image->SetSprite(model.ico.empty() ? nullptr : engine::Sprite::Load(model.ico));
    if (auto* caption = _txtCaption.TryGet()) caption->SetText(model.caption);
    if (auto* quantity = _txtQuantity.TryGet()) quantity->SetText("+" + std::to_string(model.quantity));
    // A card's rarity colours win over the set kept for the place.
    const VisualizeData& colours = model.useCustomVisualData ? model.visualizeData : _datas[model.visualizeType];
    if (auto* border = _imgCardBorder.TryGet()) border->SetColor(colours.colorCardBorder);
    if (auto* caption = _txtCaption.TryGet()) {
        caption->SetColor(colours.colorTextType);
        SetOutlineColor(*caption, colours.colorTextOutlityType);
    }
    if (auto* quantity = _txtQuantity.TryGet()) {
        quantity->SetColor(colours.colorTextValue);
        SetOutlineColor(*quantity, colours.colorTextOutlityValue);
    }
}

void RewardVisualizer::ShowReward() {
    engine::Log::Message("ShowReward");
    _isActiveClickShowing = false;
    // Taps are accepted again here, since a reveal that was cut short switched them off.
    _isActiveTapZone = true;
    _rewardState = RewardStates::Showing;
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::SpellPositiveEffect_3);
    if (auto* animator = _animator.TryGet()) animator->SetTrigger(TRIGGER_SHOW);
    // Ends an earlier reveal and its waiting closing, which would otherwise act on this reward.
    StopShowing();
    _showing = StartCoroutine(ShowSequence());
}

// The glare is switched on at 0, rests for one step, then runs from 0 to 1 during the second step.
// Only after both steps does the state become Showed, from which a tap closes the view at once.
// StopShowing can end the sequence at either wait.
engine::Coroutine RewardVisualizer::ShowSequence() {
    framework::ShadersManager* shaders = _shadersManager.get();
    if (shaders) {
        shaders->glare.Enabled().SetValue(true);
        shaders->glare.SetInterpolate(0);
    }
    co_await engine::WaitForSeconds(SHOW_STEP_SECONDS);
    if (shaders) shaders->glare.InterpolateController.Interpolate(0, 1, SHOW_STEP_SECONDS);
    co_await engine::WaitForSeconds(SHOW_STEP_SECONDS);
    _rewardState = RewardStates::Showed;
    _isActiveClickShowing = false;
}

// Starts the closing animation and changes the state, but does not call Hide. In this state a tap
// still plays its sound and does nothing more.
void RewardVisualizer::HideReward() {
    if (auto* animator = _animator.TryGet()) animator->SetTrigger(TRIGGER_HIDE);
    _rewardState = RewardStates::Hided;
    _isActiveClickShowing = false;
}

void RewardVisualizer::Hide() {
    // Stopped first, so that neither the reveal nor a delayed closing acts on a view already
    // hidden.
    StopShowing();
    Panel::Hide();
}

void RewardVisualizer::StopShowing() {
    StopCoroutine(_showing);
    // A closing still waiting from an earlier cut-short reveal would close this one (and raise the hide
    // event a second time, so that the next reward would be skipped).
    if (_delayedHide != 0 && engine::World::HasCurrent())
        engine::World::Current().CancelDelayed(_delayedHide);
    // Zero means that no closing is waiting.
    _delayedHide = 0;
}

// In state Showed a tap hides the view; during the reveal it jumps to the end and hides the view
// after a short delay. A tap is ignored while the zone is off or the object is inactive.
void RewardVisualizer::Tap() {
    if (!_isActiveTapZone || !gameObject()->activeInHierarchy()) return;
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::Coins);
    if (_rewardState == RewardStates::Showed) {
        _isActiveClickShowing = false;
        Hide();
    } else if (_rewardState == RewardStates::Showing && !_isActiveClickShowing) {
        _isActiveClickShowing = true;
        // Must come before the closing is scheduled below, because it cancels whatever closing is
        // waiting. It also keeps the reveal from resuming and starting the glare after the jump.
        StopShowing();
        // A blend time of 0 switches to the state without a transition.
        if (auto* animator = _animator.TryGet()) animator->CrossFade(STATE_SHOW, 0);
        _rewardState = RewardStates::Showed;
        // Further taps are refused until the next ShowReward; otherwise a second tap would find
        // the state Showed and close the view before the delay is over.
        _isActiveTapZone = false;
        _delayedHide = engine::World::Current().InvokeDelayed(this, HIDE_AFTER_CUT_SECONDS, [this] {
            // Cleared before Hide, so that StopShowing does not try to cancel the very call that
            // is running.
            _delayedHide = 0;
            Hide();
        });
    }
}

}  // namespace lobby
