/*
 * Awake lists the chest kinds and sets up a step counter, FixedUpdate advances it, and each time
 * it runs out Change starts a fade-out. The end of that fade swaps the sprite while the image is
 * transparent and starts the fade-in.
 */
#include "lobby/chests/AutoChestIcoChanger.h"

#include "engine/core/Enum.h"
#include "engine/core/Time.h"
#include "framework/containers/EnumValue.h"
#include "framework/utils/LerpCoroutineUtility.h"
#include "lobby/chests/ChestIcons.h"

namespace lobby {

void AutoChestIcoChanger::Awake() {
    _transparentColor = _img->color();
    _transparentColor.a = 0;
    const auto kinds = engine::Enum<data::Chests>::Values();
    _chests.assign(kinds.begin(), kinds.end());
    // The cast drops the fraction: a period of 1 s with steps of 0.3 s gives 3 steps, not 3.33.
    _framesToAction = std::make_unique<framework::RepeatersFramesToAction>(
        static_cast<int>(_timeToChange / engine::Time::fixedDeltaTime()), [this] { Change(); });
}

void AutoChestIcoChanger::Start() { SetChest(_currentChestIndex); }

void AutoChestIcoChanger::FixedUpdate() { _framesToAction->NextFrame(); }

void AutoChestIcoChanger::OnDestroy() { StopFade(); }

void AutoChestIcoChanger::SetChest(int index) {
    _currentChestIndex = index;
    // The image may go before its changer (a fade that ends after it was destroyed).
    if (auto* img = _img.TryGet())
        img->SetSprite(LoadIcon(framework::EnumValue::Of(_chests[static_cast<size_t>(index)])));
}

void AutoChestIcoChanger::Change() {
    StopFade();
    FadeTo(_transparentColor, _timeHidding, [this] {
        // The remainder wraps the index: with 4 kinds, index 3 is followed by 0.
        SetChest((_currentChestIndex + 1) % static_cast<int>(_chests.size()));
        FadeTo(engine::Color::White(), _timeShowing, {});
    });
}

void AutoChestIcoChanger::FadeTo(engine::Color color, float time, std::function<void()> onEnd) {
    auto* img = _img.TryGet();
    if (!img) return;
    // A fade of no time ends inside the call, and the fade its end starts must stay the one kept.
    const int fade = ++_fadesStarted;
    auto handle = framework::LerpCoroutineUtility::LerpCor(
        this, img->color(), color, time,
        [this](engine::Color c) {
            if (auto* image = _img.TryGet()) image->SetColor(c);
        },
        std::move(onEnd));
    // If fade 1 ends inside LerpCor, its end has already started fade 2 and stored that handle;
    // here 1 differs from 2, so the finished fade's handle does not overwrite it.
    if (fade == _fadesStarted) _fade = std::move(handle);
}

void AutoChestIcoChanger::StopFade() {
    framework::LerpCoroutineUtility::StopCoroutine(_fade);
    _fade.Reset();
}

}  // namespace lobby
