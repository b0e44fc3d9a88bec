#pragma once
// The chest unboxing view: the opened chest in the centre with the count of rewards still hidden; each tap
// on the screen reveals the next reward through the lobby's full-screen reveal. Once the last one is out the
// chest moves up, the summary strip shows every reward of the chest and the Take button closes the view. It
// shows what the chest opening already granted and changes nothing. The lobby shows it, gives it the chest's
// model and resets it to its first screen (Default).
//
// A chest that rolled nothing has nothing to reveal: its first screen is the summary with Take, so that the
// view can always be closed (the lobby waits for it to close before the next chest).
#include <vector>

#include "data/enums/Chests.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"
#include "lobby/rewards/RewardVisualizer.h"

namespace lobby {

class UnboxingMinRewardsVisualizer;

class UnboxingVisualizer : public framework::Panel {
public:
    // The opened chest and its rewards, in the order they are revealed.
    struct Model {
        data::Chests chestType = data::Chests::Silver;
        std::vector<RewardVisualizer::Model> rewards;
    };

    // The parts the scene gives the view: the counter panel and its text, the chest picture and its two
    // places, the full-screen tap zone, Take and the summary strip.
    struct Parts {
        framework::AbstractPanel* pnlLeftRewards = nullptr;
        engine::Transform* pointTop = nullptr;
        engine::Transform* pointCenter = nullptr;
        engine::Text* txtLeft = nullptr;
        engine::Image* icoUnboxedChest = nullptr;
        engine::Button* btnTapZone = nullptr;
        framework::CustomButton* btnTake = nullptr;
        UnboxingMinRewardsVisualizer* minRewardsVisualizer = nullptr;
    };
    void Configure(const Parts& parts);

    // The reveal that shows each reward (the lobby's one).
    void Init(RewardVisualizer* rewardVisualizer) { _rewardVisualizer = rewardVisualizer; }
    // The chest's picture, the model, and the same model for the summary strip.
    void SetModel(Model model);
    const Model& GetModel() const { return _model; }
    // The first screen: nothing revealed, the counter at the number of rewards, the chest in the centre, no
    // summary and no Take; for a chest with nothing, the summary with Take at once.
    void Default();
    // The player's tap on the screen: reveals the next reward, if one is left.
    void Tap();
    // The player's press on Take: closes the view.
    void ClickTake();

    // The reward revealed last; only while one is.
    const RewardVisualizer::Model& CurrentReward() const { return _model.rewards.at(static_cast<std::size_t>(_rewardIndex)); }
    // The rewards not revealed yet.
    int LeftRewardsToShow() const { return static_cast<int>(_model.rewards.size()) - _rewardIndex - 1; }
    // Whether Take is offered (the summary is up).
    bool IsTakeShown() const;

protected:
    void Awake() override;

private:
    void ShowCurrentReward();
    void ShowSummary();

    engine::Ref<framework::AbstractPanel> _pnlLeftRewards;
    engine::Ref<engine::Transform> _pointTop;
    engine::Ref<engine::Transform> _pointCenter;
    engine::Ref<engine::Text> _txtLeft;
    engine::Ref<engine::Image> _icoUnboxedChest;
    engine::Ref<engine::Button> _btnTapZone;
    engine::Ref<framework::CustomButton> _btnTake;
    engine::Ref<UnboxingMinRewardsVisualizer> _minRewardsVisualizer;
    engine::Ref<RewardVisualizer> _rewardVisualizer;
    Model _model;
    int _rewardIndex = -1;  // the reward revealed last
};

}  // namespace lobby
