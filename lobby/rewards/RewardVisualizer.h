#pragma once
// The full-screen reveal of one granted reward: its picture, caption and "+" with the quantity, in the
// colours of its place (a card, coins, anything else). ShowReward plays the reveal, which takes 1.4 s to
// settle; a tap on the screen then closes the panel, and a tap during the reveal jumps to its end and closes
// the panel 0.4 s later. Closing raises the panel's hide event, on which the lobby and the chest unboxing
// show the next reward. The caller shows the panel before ShowReward.
//
// The picture has a material of its own, so that its glare sweeps only this picture: the glare is switched
// on at the start of the reveal and runs from 0 to 1 over its second step.
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Record.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/containers/EnumValue.h"
#include "framework/containers/InspectorMap.h"
#include "framework/effects/ShadersManager.h"
#include "framework/ui/Panel.h"

namespace lobby {

class RewardVisualizer : public framework::Panel {
public:
    static constexpr float SHOW_STEP_SECONDS = 0.7f;       // the reveal's two steps (picture, then glare)
    static constexpr float HIDE_AFTER_CUT_SECONDS = 0.4f;  // from a tap that cut the reveal short to closing

    enum class RewardStates {
        Hided = 0,    // nothing revealed (or the last reveal taken back by HideReward)
        Showing = 1,  // the reveal plays
        Showed = 2,   // the reveal is over; a tap closes the panel
    };
    // The colour set a reward is shown in.
    enum class Places {
        Card = 0,      // cards and chests
        Coins = 1,     // coins
        Crystals = 2,  // every other resource
    };
    ENGINE_ENUM_IN_CLASS(Places, "RewardVisualizer.Places", Card, Coins, Crystals)

    // The five colours of a reveal.
    struct VisualizeData {
        engine::Color colorCardBorder;
        engine::Color colorTextType;          // the caption
        engine::Color colorTextOutlityType;   // the caption's outline
        engine::Color colorTextValue;         // the quantity
        engine::Color colorTextOutlityValue;  // the quantity's outline
        bool operator==(const VisualizeData&) const = default;
        ENGINE_FIELDS(colorCardBorder, colorTextType, colorTextOutlityType, colorTextValue, colorTextOutlityValue)
    };

    // What one reveal shows.
    struct Model {
        // The look of a reward: a resource in the Coins place for coins, else the Crystals place, with the
        // resource's large icon and caption; a chest in the Card place with its icon and name; a hero or
        // spell card in the Card place with its catalogue icon and caption and the colours of its rarity.
        // Any other kind (season points, a hidden reward) is a not-implemented error
        // ("RewardVisualizer Undefined type: " and the value's name).
        Model(const framework::EnumValue& rewardType, int quantity);
        // A look given whole, in the colours of the place.
        Model(Places visualizeType, std::string ico, std::string caption, int quantity);

        std::string ico;  // sprite path of the large picture
        std::string caption;
        int quantity = 0;
        bool useCustomVisualData = false;  // visualizeData instead of the place's colours
        VisualizeData visualizeData;
        Places visualizeType = Places::Card;
    };

    // The animator's parameters and the state a cut-short reveal jumps to.
    static constexpr const char* TRIGGER_SHOW = "Show";
    static constexpr const char* TRIGGER_HIDE = "Hide";
    static constexpr const char* STATE_SHOW = "Show";

    // The parts the scene gives the reveal. The caption's and the quantity's outlines are those of their
    // texts. The animator may be left out (nothing then moves but the glare).
    struct Parts {
        engine::Image* imgCardBorder = nullptr;
        engine::Image* image = nullptr;
        engine::Text* txtCaption = nullptr;
        engine::Text* txtQuantity = nullptr;
        engine::Animator* animator = nullptr;
        engine::Button* btnTapZone = nullptr;
    };
    void Configure(const Parts& parts);
    // The colours of each place (designer data).
    framework::InspectorMap<Places, VisualizeData>& Datas() { return _datas; }

    RewardStates RewardState() const { return _rewardState; }

    // Shows the model's picture, caption and "+" with the quantity, in the model's own colours or in those
    // of its place.
    void SetModel(const Model& model);
    // The reward given last, none before the first.
    const std::optional<Model>& GetModel() const { return _model; }
    // Plays the reveal of the current model, with its sound: Showing at once, Showed 1.4 s later.
    void ShowReward();
    // Takes the current reveal back (Hided); the panel stays shown for the next one.
    void HideReward();
    // Stops the reveal and closes the panel, raising its hide event.
    void Hide() override;
    // The player's tap on the screen while the panel is shown, as its tap zone takes it.
    void Tap();

    // The effects of the picture's own material; none before the reveal is created.
    const framework::ShadersManager* ShadersManager() const { return _shadersManager.get(); }

protected:
    void Awake() override;

private:
    engine::Coroutine ShowSequence();
    void StopShowing();

    RewardStates _rewardState = RewardStates::Hided;
    std::optional<Model> _model;
    engine::Ref<engine::Image> _imgCardBorder;
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Text> _txtCaption;
    engine::Ref<engine::Text> _txtQuantity;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Button> _btnTapZone;
    framework::InspectorMap<Places, VisualizeData> _datas;
    std::unique_ptr<framework::ShadersManager> _shadersManager;
    engine::CoroutineHandle _showing;
    int _delayedHide = 0;  // the closing after a cut-short reveal, while it waits
    bool _isActiveClickShowing = false;
    bool _isActiveTapZone = false;
};

}  // namespace lobby
