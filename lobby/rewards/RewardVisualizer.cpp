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
#include "framework/sound/SFXs.h"
#include "framework/sound/SoundManager.h"

namespace lobby {

namespace {
engine::Color Scaled(engine::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a * k}; }
}  // namespace

RewardVisualizer::Model::Model(const framework::EnumValue& rewardType, int quantity_) : quantity(quantity_) {
    if (rewardType.Is<data::GameResources>()) {
        const auto resource = rewardType.As<data::GameResources>();
        const auto look = data::GameResourcesConfig::Instance().Get(resource);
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

void RewardVisualizer::Awake() {
    if (auto* zone = _btnTapZone.TryGet()) Own(zone->OnClick().Subscribe([this] { Tap(); }));
}

void RewardVisualizer::SetModel(const Model& model) {
    _model = model;
    if (auto* caption = _caption.TryGet())
        caption->SetText(model.caption + " +" + std::to_string(model.quantity));
}

void RewardVisualizer::ShowReward() {
    engine::Log::Message("ShowReward");
    _isActiveClickShowing = false;
    _isActiveTapZone = true;
    _rewardState = RewardStates::Showing;
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::SpellPositiveEffect_3);
    StopShowing();
    _showing = StartCoroutine(ShowSequence());
}

engine::Coroutine RewardVisualizer::ShowSequence() {
    co_await engine::WaitForSeconds(SHOW_STEP_SECONDS);
    co_await engine::WaitForSeconds(SHOW_STEP_SECONDS);
    _rewardState = RewardStates::Showed;
    _isActiveClickShowing = false;
}

void RewardVisualizer::HideReward() {
    _rewardState = RewardStates::Hided;
    _isActiveClickShowing = false;
}

void RewardVisualizer::Hide() {
    StopShowing();
    Panel::Hide();
}

void RewardVisualizer::StopShowing() {
    StopCoroutine(_showing);
    // A closing still waiting from an earlier cut-short reveal would close this one (and raise the hide
    // event a second time, so that the next reward would be skipped).
    if (_delayedHide != 0 && engine::World::HasCurrent())
        engine::World::Current().CancelDelayed(_delayedHide);
    _delayedHide = 0;
}

void RewardVisualizer::Tap() {
    if (!_isActiveTapZone || !gameObject()->activeInHierarchy()) return;
    framework::SoundManager::Instance()->PlayOneShotSFX(framework::SFXs::Coins);
    if (_rewardState == RewardStates::Showed) {
        _isActiveClickShowing = false;
        Hide();
    } else if (_rewardState == RewardStates::Showing && !_isActiveClickShowing) {
        _isActiveClickShowing = true;
        StopShowing();
        _rewardState = RewardStates::Showed;
        _isActiveTapZone = false;
        _delayedHide = engine::World::Current().InvokeDelayed(this, HIDE_AFTER_CUT_SECONDS, [this] {
            _delayedHide = 0;
            Hide();
        });
    }
}

}  // namespace lobby
