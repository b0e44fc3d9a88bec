#pragma once
// An image that keeps showing every chest kind in turn, the first again after the last: every period it
// fades out, takes the next kind's icon and fades back in to opaque white. The period is counted in fixed
// steps, not read from the clock. The fades run as colour tweens bound to this object, so none goes on
// after it is destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "data/enums/Chests.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/utils/RepeatersFramesToAction.h"

namespace lobby {

class AutoChestIcoChanger : public engine::Behaviour {
public:
    // Designer wiring: the image that cycles and its timings in seconds.
    struct Parts {
        engine::Image* img = nullptr;
        float timeToChange = 1;    // period of the change
        float timeHidding = 0.2f;  // fade-out
        float timeShowing = 0.2f;  // fade-in
    };
    void Configure(const Parts& parts) {
        _img = parts.img;
        _timeToChange = parts.timeToChange;
        _timeHidding = parts.timeHidding;
        _timeShowing = parts.timeShowing;
    }

    // Shows the icon of the kind at this index of all kinds in enum order.
    void SetChest(int index);
    int CurrentChestIndex() const { return _currentChestIndex; }

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    void Change();
    void FadeTo(engine::Color color, float time, std::function<void()> onEnd);
    void StopFade();

    float _timeToChange = 1;
    float _timeHidding = 0.2f;
    float _timeShowing = 0.2f;
    engine::Ref<engine::Image> _img;
    std::unique_ptr<framework::RepeatersFramesToAction> _framesToAction;
    engine::CoroutineHandle _fade;
    int _fadesStarted = 0;  // tells a fade started from inside another's end from the one that ended
    int _currentChestIndex = 0;
    std::vector<data::Chests> _chests;
    engine::Color _transparentColor;
};

}  // namespace lobby
