#pragma once
// The behaviour of the scene the lobby's battle button opens: it pretends to search for an opponent for a
// random time, shows how long the search has taken, lets the player cancel, and watches the network.
//
// The search has three ends, and the first one to come is the only one: the wait runs out (the battle
// against the computer), the player cancels (the lobby), or the connection is lost (the no-connection dialog,
// then the lobby 2 s later). Each end stops the search wait and the connection watcher. The return after a
// lost connection is bound to this behaviour, so it is dropped with the scene.
#include "app/flow/WaiterToDisconectInternetConectionChecker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "framework/utils/NumberRange.h"
#include "framework/utils/TimeSpan.h"

namespace app {

class FindingOpponent : public engine::Behaviour {
public:
    static constexpr int MILLISECONDS_TO_CHECK_CONNECTION = 3000;
    static constexpr float SECONDS_TO_LOBBY_AFTER_LOST_CONNECTION = 2;

    FindingOpponent();

    // Designer wiring.
    void SetRangeSecondFinding(framework::NumberRange<float> range) { _rangeSecondFinding = range; }
    void SetModalNoInternet(framework::BaseModal* modal) { _modalNoInternet = modal; }
    void SetTxtTimeFinding(engine::Text* text) { _txtTimeFinding = text; }
    void SetBtnCancel(framework::CustomButton* button) { _btnCancel = button; }

    const framework::NumberRange<float>& RangeSecondFinding() const { return _rangeSecondFinding; }
    const WaiterToDisconectInternetConectionChecker& InternetConectionChecker() const {
        return _internetConectionChecker;
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Coroutine FindingCor();
    void OnClickCancel();
    void OnNoInternetConection();
    // Claims the end of the search for the caller: false when another end came first.
    bool TryEnd();
    void StopFinding();

    framework::NumberRange<float> _rangeSecondFinding;
    engine::Ref<framework::BaseModal> _modalNoInternet;
    engine::Ref<engine::Text> _txtTimeFinding;
    engine::Ref<framework::CustomButton> _btnCancel;
    WaiterToDisconectInternetConectionChecker _internetConectionChecker;
    engine::CoroutineHandle _findingCor;
    float _currentFindingTime = 0;
    framework::TimeSpan _timeSpan;
    bool _isEnded = false;
};

}  // namespace app
