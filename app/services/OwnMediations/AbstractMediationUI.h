#pragma once
// One view of the cross-promotion overlay (landscape or portrait): the promoted app's large picture, icon,
// title, description and rating, a pulsing Play button that opens the app's store page, and the close
// button under its countdown. The buttons are bound while the view's object is enabled, so a hidden view
// never acts.
#include <memory>
#include <string>

#include "app/services/OwnMediations/RatingUI.h"
#include "app/services/OwnMediations/TimerToClose.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/ui/Panel.h"

namespace app::OwnMediations {

class AbstractMediationUI : public framework::Panel {
public:
    // One promoted app, as the template sets it.
    struct Model {
        std::string title;
        std::string description;
        std::shared_ptr<engine::Sprite> icoApp;
        std::shared_ptr<engine::Sprite> spriteLandscape;  // the large picture of the landscape view
        std::shared_ptr<engine::Sprite> spritePortait;    // the large picture of the portrait view
        float rating = 0;                                 // 0 to the number of stars
        std::string url;                                  // the store page Play opens
    };

    // The close button was pressed.
    engine::EventView<> OnClickClose() { return engine::EventView<>(onClickClose); }

    // Designer wiring.
    struct Parts {
        engine::Image* image = nullptr;
        engine::Text* txtTitle = nullptr;
        engine::Text* txtDescription = nullptr;
        engine::Image* icoApp = nullptr;
        RatingUI* ratingUI = nullptr;
        engine::Button* btnClose = nullptr;
        engine::Button* btnPlay = nullptr;
        engine::Animator* btnPlayAnimator = nullptr;
        TimerToClose* timerToClose = nullptr;
    };
    void Configure(const Parts& parts);

    // Title, description, the view's large picture, icon, link and rating of the app.
    void SetModel(const Model& model);
    // Starts the countdown over the close button.
    void EnableTimer() { _timerToClose->Enable(); }
    const std::string& Url() const { return _url; }

protected:
    // Puts the model's picture for this view's orientation into the large image.
    virtual void SetImage(const Model& model) = 0;
    void Awake() override;
    // Binds close and Play; a frame later the Play button starts pulsing.
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Image> _image;

private:
    engine::Event<> onClickClose;
    engine::Ref<engine::Text> _txtTitle;
    engine::Ref<engine::Text> _txtDescription;
    engine::Ref<engine::Image> _icoApp;
    engine::Ref<RatingUI> _ratingUI;
    engine::Ref<engine::Button> _btnClose;
    engine::Ref<engine::Button> _btnPlay;
    engine::Ref<engine::Animator> _btnPlayAnimator;
    engine::Ref<TimerToClose> _timerToClose;
    std::string _url;
    int _isON = 0;  // the hash of the Play animator's "is_ON"
    engine::ScopedSubscription _close;
    engine::ScopedSubscription _play;
};

// The view for a landscape screen.
class HorizontalMediationUI : public AbstractMediationUI {
protected:
    void SetImage(const Model& model) override { _image->SetSprite(model.spriteLandscape); }
};

// The view for a portrait screen.
class VerticalMediationUI : public AbstractMediationUI {
protected:
    void SetImage(const Model& model) override { _image->SetSprite(model.spritePortait); }
};

}  // namespace app::OwnMediations
