#pragma once
// The fortune wheel of the shop screen. Its sectors are the prizes of FortuneWheelConfig in data set order.
// A spin is free while the wheel service has its daily free spin waiting, and otherwise costs the data
// set's price; the prize is drawn by weight before the wheel moves. The wheel then turns at full speed for
// a while, slows down frame by frame, aims at the drawn sector and stops within 5 degrees of it. onRun is
// raised as a spin starts and onDrop with the prize when it stops; the lobby blocks touches in between and
// grants the prize. The wheel never turns back: each spin starts where the last one stopped.
#include <utility>
#include <vector>

#include "data/economy/FortuneWheelConfig.h"
#include "data/enums/GameResources.h"
#include "economy/rewards/RewardVisualizeModel.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"

namespace lobby {

class FortuneWheel : public framework::Panel {
public:
    static constexpr float STOP_DEGREES = 5;  // the wheel stops this close to the drawn sector

    class Model {
    public:
        enum class SpinPrices {
            Free = 0,        // the daily free spin is waiting
            ByResource = 1,  // the spin costs the data set's price
        };
        using Price = struct data::FortuneWheelConfig::Price;

        // One sector's prize and its weight in the draw.
        struct Reward {
            economy::RewardVisualizeModel rewardModel;
            float percentDrop = 0;
            bool operator==(const Reward& o) const {
                return rewardModel.rewardType == o.rewardModel.rewardType &&
                       rewardModel.quantity == o.rewardModel.quantity && percentDrop == o.percentDrop;
            }
        };

        explicit Model(std::vector<Reward> rewards) : _rewards(std::move(rewards)) {}
        const std::vector<Reward>& Rewards() const { return _rewards; }
        SpinPrices GetSpinPriceType() const;
        Price GetSpinPrice() const;
        // Pays for a spin: uses the free spin when one waits, else takes the price from the player (throwing
        // "Not enought resource in progress!" before taking anything when the player holds less); then tells
        // the wheel service that a spin was run.
        void OnRun() const;

    private:
        std::vector<Reward> _rewards;
    };

    engine::EventView<data::GameResources, int> OnNoEnoughResources() {
        return engine::EventView<data::GameResources, int>(onNoEnoughResources);
    }
    engine::EventView<> OnRun() { return engine::EventView<>(onRun); }
    engine::EventView<const Model::Reward&> OnDrop() {
        return engine::EventView<const Model::Reward&>(onDrop);
    }

    // Designer wiring: the turning part, the spin button, the caption, and the tuning (speeds in degrees per
    // second, the slowing steps per frame).
    void SetWheel(engine::Transform* wheel) { _wheel = wheel; }
    void SetButtonRun(framework::CustomButton* button) { _btnRun = button; }
    void SetCaption(engine::Text* text) { _caption = text; }
    void SetTuning(float spinTime, float speed, float decreaseToSpeed, float minSpeed,
                   float stepSpeedDecrease, float stepSpeedDecreaseStage2);

    // The sectors' prizes; the angle of a sector is its index times 360 over their number.
    void SetModel(Model model);
    const Model& GetModel() const { return _model; }
    // Writes whether the next spin is free or its price.
    void UpdateVisual();

    // The spin button: a paid spin the player cannot afford raises onNoEnoughResources with the resource and
    // the amount missing and does nothing more; any other click spins.
    void ClickRun();
    // Raises onRun, pays, draws the prize and begins the spin.
    void Run();
    // Turns the wheel by that many degrees and moves the sector under the pointer.
    void RotateWheel(float value);

    // The wheel's angle, from 0 up to 360 degrees, and the sector under the pointer (-1 before any turn).
    float Angle() const { return _angle; }
    int CurrentIndex() const { return _currentIndex; }

protected:
    void Awake() override;
    // Builds the sectors from the data set.
    void Start() override;

private:
    engine::Coroutine Spin(int index, Model::Reward reward);

    engine::Event<data::GameResources, int> onNoEnoughResources;
    engine::Event<> onRun;
    engine::Event<const Model::Reward&> onDrop;

    engine::Ref<engine::Transform> _wheel;
    engine::Ref<framework::CustomButton> _btnRun;
    engine::Ref<engine::Text> _caption;
    float _spinTime = 4;
    float _speed = 1500;
    float _decreaseToSpeed = 150;
    float _minSpeed = 85;
    float _stepSpeedDecrease = 4;
    float _stepSpeedDecreaseStage2 = 1;
    Model _model{{}};
    float _anglePerOne = 0;
    float _angle = 0;
    int _currentIndex = -1;
};

}  // namespace lobby
