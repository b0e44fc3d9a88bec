#pragma once
// The chest unboxing view: the opened chest with the count of rewards still hidden; each tap on the screen
// reveals the next reward through the lobby's full-screen reveal, and once the last one is out the Take
// button closes the view. It shows what the chest opening already granted and changes nothing. The lobby
// shows it, gives it the chest's model and resets it to its first step (Default).
#include <vector>

#include "data/enums/Chests.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/Panel.h"
#include "lobby/rewards/RewardVisualizer.h"

namespace lobby {

class UnboxingVisualizer : public framework::Panel {
public:
    // The opened chest and its rewards, in the order they are revealed.
    struct Model {
        data::Chests chestType = data::Chests::Silver;
        std::vector<RewardVisualizer::Model> rewards;
    };

    // The reveal that shows each reward (the lobby's one).
    void Init(RewardVisualizer* rewardVisualizer) { _rewardVisualizer = rewardVisualizer; }
    void SetModel(Model model);
    const Model& GetModel() const { return _model; }
    // The first step: nothing revealed, every reward counted as left, Take hidden. A chest that gave nothing
    // offers Take at once, so that the view can still be closed.
    void Default();
    // The player's tap on the screen: reveals the next reward, if one is left.
    void Tap();
    // The player's press on Take, which is there once the last reward is out: closes the view.
    void ClickTake();

    // The rewards not revealed yet.
    int LeftRewardsToShow() const { return static_cast<int>(_model.rewards.size()) - _rewardIndex - 1; }
    bool IsTakeShown() const { return _isTakeShown; }

    // Designer wiring: the caption tells the chest and the rewards left; the tap zone; Take.
    void SetCaption(engine::Text* caption) { _caption = caption; }
    void SetTapZone(engine::Button* button) { _btnTapZone = button; }
    void SetButtonTake(framework::CustomButton* button) { _btnTake = button; }

protected:
    void Awake() override;

private:
    void ShowCurrentReward();
    void SetTakeShown(bool shown);
    void UpdateCaption();

    engine::Ref<engine::Text> _caption;
    engine::Ref<engine::Button> _btnTapZone;
    engine::Ref<framework::CustomButton> _btnTake;
    engine::Ref<RewardVisualizer> _rewardVisualizer;
    Model _model;
    int _rewardIndex = -1;  // the reward revealed last
    bool _isTakeShown = false;
};

}  // namespace lobby
