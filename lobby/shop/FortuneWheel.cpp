/*
 * Takes a spin from its price to its prize. Start loads the sectors, ClickRun turns away a player
 * who is short, and Run pays, draws and hands the result to the Spin coroutine. Payment and draw
 * are both over before the wheel first moves, so the animation cannot change the prize; it only
 * delays onDrop. Spin moves the wheel through RotateWheel, which keeps the shared angle that Spin
 * compares with its target.
 */
#include "lobby/shop/FortuneWheel.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "economy/timed/FortuneWheelHandler.h"
#include "engine/core/Time.h"
#include "framework/utils/ChanceElement.h"
#include "framework/utils/RandomizeByChancesGetter.h"
#include "progress/Progress.h"

namespace lobby {

namespace {

data::GameResources PriceResource(const FortuneWheel::Model::Price& price) {
    return price.type.As<data::GameResources>();
}

bool CanPay(const FortuneWheel::Model::Price& price) {
    return progress::Progress::Instance()->game.IsEnoughtResource(PriceResource(price), price.value);
}

}  // namespace

FortuneWheel::Model::SpinPrices FortuneWheel::Model::GetSpinPriceType() const {
    return economy::FortuneWheelHandler::IsExistFreeSpin() ? SpinPrices::Free : SpinPrices::ByResource;
}

FortuneWheel::Model::Price FortuneWheel::Model::GetSpinPrice() const {
    return data::FortuneWheelConfig::Instance().Price();
}

// Asks for the free spin again instead of relying on the check in ClickRun, so the charge follows
// the state at the moment of payment.
void FortuneWheel::Model::OnRun() const {
    if (economy::FortuneWheelHandler::IsExistFreeSpin()) {
        economy::FortuneWheelHandler::TryUseFreeSpin();
    } else {
        const Price price = GetSpinPrice();
        if (!CanPay(price)) throw std::runtime_error("Not enought resource in progress!");
        progress::Progress::Instance()->game.ChangeResource(PriceResource(price), -price.value);
    }
    economy::FortuneWheelHandler::OnRunWheel();
}

void FortuneWheel::SetTuning(float spinTime, float speed, float decreaseToSpeed, float minSpeed,
                             float stepSpeedDecrease, float stepSpeedDecreaseStage2) {
    _spinTime = spinTime;
    _speed = speed;
    _decreaseToSpeed = decreaseToSpeed;
    _minSpeed = minSpeed;
    _stepSpeedDecrease = stepSpeedDecrease;
    _stepSpeedDecreaseStage2 = stepSpeedDecreaseStage2;
}

void FortuneWheel::Awake() {
    if (auto* run = _btnRun.TryGet()) Own(run->OnClick().Subscribe([this] { ClickRun(); }));
}

void FortuneWheel::Start() {
    std::vector<Model::Reward> rewards;
    for (const auto& item : data::FortuneWheelConfig::Instance().Items())
        rewards.push_back({economy::RewardVisualizeModel(item.reward.Current(), item.reward.value.quantity),
                           item.percentDrop});
    // The model goes in before the drawing, because the caption counts its sectors.
    SetModel(Model(std::move(rewards)));
    UpdateVisual();
}

void FortuneWheel::SetModel(Model model) {
    _model = std::move(model);
    const auto count = _model.Rewards().size();
    // Eight sectors give 45 degrees each. An empty list gives 0, which also makes RotateWheel
    // leave the sector index alone.
    _anglePerOne = count > 0 ? 360.0f / static_cast<float>(count) : 0.0f;
}

void FortuneWheel::UpdateVisual() {
    auto* caption = _caption.TryGet();
    if (!caption) return;
    std::string text = "Fortune wheel: " + std::to_string(_model.Rewards().size()) + " sectors, ";
    if (_model.GetSpinPriceType() == Model::SpinPrices::Free) {
        text += "free spin ready";
    } else {
        const Model::Price price = _model.GetSpinPrice();
        text += "spin for " + std::to_string(price.value) + " " + price.type.Name();
    }
    caption->SetText(text);
}

void FortuneWheel::ClickRun() {
    // Checked ahead of Run, so a click that cannot be paid never raises onRun.
    if (_model.GetSpinPriceType() == Model::SpinPrices::ByResource) {
        const Model::Price price = _model.GetSpinPrice();
        if (!CanPay(price)) {
            const data::GameResources resource = PriceResource(price);
            // Reports the shortfall, not the price: a price of 100 with 30 held gives 70.
            onNoEnoughResources.Invoke(
                resource, price.value - progress::Progress::Instance()->game.GetResource(resource));
            return;
        }
    }
    Run();
}

void FortuneWheel::Run() {
    onRun.Invoke();
    _model.OnRun();
    std::vector<framework::ChanceElement<Model::Reward>> chances;
    for (const auto& reward : _model.Rewards()) chances.emplace_back(reward.percentDrop, reward);
    const framework::RandomizeByChancesGetter<Model::Reward> getter(std::move(chances));
    const Model::Reward drawn = getter.GetRandomByChance();
    StartCoroutine(Spin(getter.IndexOf(drawn), drawn));
}

void FortuneWheel::RotateWheel(float value) {
    // fmod keeps the sign of its first operand, so a backward turn needs the correction below:
    // from 10, a turn of -30 gives -20 and then 340. Forward, 350 plus 25 gives 15.
    _angle = std::fmod(_angle + value, 360.0f);
    if (_angle < 0) _angle += 360.0f;
    if (auto* wheel = _wheel.TryGet()) wheel->SetLocalRotation(_angle);
    if (_anglePerOne <= 0) return;
    // Rounds to the nearest sector, as a sector's angle is its middle. With eight sectors, 100
    // degrees is 2.2 steps and gives sector 2, while 350 is 7.8 steps and rounds to 8, which is
    // sector 0 again.
    int index = static_cast<int>(std::lrint(_angle / _anglePerOne));
    if (index >= static_cast<int>(_model.Rewards().size())) index = 0;
    _currentIndex = index;
}

// The reward is taken by value so that the coroutine keeps its own copy after Run and its locals
// are gone.
engine::Coroutine FortuneWheel::Spin(int index, Model::Reward reward) {
    float speed = _speed;
    for (float t = 0; t < _spinTime; t += engine::Time::deltaTime()) {
        RotateWheel(speed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    // The speed falls by a fixed step per frame, whatever the frame's length. With the default
    // tuning, 1500 drops by 4 for 338 frames and leaves at 148.
    while (speed > _decreaseToSpeed) {
        RotateWheel(speed * engine::Time::deltaTime());
        co_await engine::NextFrame();
        speed -= _stepSpeedDecrease;
    }
    // The difference does not wrap around 360: a wheel just past its target goes round once more.
    const float target = _anglePerOne * static_cast<float>(index);
    // Turns on until the angle is near the target. For a target of 90 that is between 85 and 95;
    // for sector 0 it is below 5, as 358 still counts as 358 degrees away.
    for (;;) {
        const float d = std::fabs(_angle - target);
        if (d < STOP_DEGREES) break;
        // Slows further only while the plain difference is above half a turn, and no more once the
        // speed is down to the minimum, so the wheel keeps moving towards its target.
        if (d > 180 && speed > _minSpeed) speed -= _stepSpeedDecreaseStage2;
        RotateWheel(speed * engine::Time::deltaTime());
        co_await engine::NextFrame();
    }
    onDrop.Invoke(reward);
}

}  // namespace lobby
