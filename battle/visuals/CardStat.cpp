/*
 * Turns a stat's value into text and shows it on the wired text component. UpdateValue either
 * starts Transition, which calls SetValue once per frame, or calls SetValue directly when the
 * object is inactive. SetValue formats through RoundedText and, given a badge width, picks a font
 * size from WidthInEms. The last value is stored only once a number has been fully reached, as a
 * running count still interpolates from it.
 */
#include "battle/visuals/CardStat.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "framework/utils/ConverterValue.h"
#include "framework/utils/CustomDebug.h"

namespace battle {

std::string CardStat::RoundedText(double value, int decimals) {
    // Fifteen decimals is about the limit of what a double holds.
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    // Halves go to the even neighbour (the default rounding mode, made explicit).
    const int mode = std::fegetround();
    // With one decimal, 12.25 scales to 122.5, rounds to 122 and gives 12.2. The caller's rounding
    // mode is put back right after.
    std::fesetround(FE_TONEAREST);
    scaled = std::nearbyint(scaled);
    std::fesetround(mode);
    double rounded = scaled / scale;
    if (rounded == 0) rounded = 0;  // no "-0"
    std::string text = engine::FixedText(rounded, decimals);
    // Only a text with a point is stripped, otherwise "100" would become "1".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

void CardStat::UpdateValue(float value) {
    try {
        if (value == _lastValue) return;
        StopCoroutine(_transition);
        _transition = {};
        if (gameObject()->activeInHierarchy()) {
            _transition = StartCoroutine(Transition(value));
        } else {
            SetValue(value);
            _lastValue = value;
        }
    } catch (const std::exception& e) {
        framework::CustomDebug::LogError(std::string("CardStat: the number could not be shown: ") + e.what());
    }
}

float CardStat::WidthInEms(const std::string& text) {
    float ems = 0;
    for (char c : text) ems += c == '.' || c == ',' ? 0.38f : c == '-' ? 0.45f : 0.72f;
    return ems;
}

void CardStat::SetValue(float value) {
    std::string text = RoundedText(static_cast<double>(value), _roundDecimals);
    if (_fitWidth > 0 && !text.empty()) {
        // Read once, before the first SetFontSize below, so that a size already shrunk is never
        // taken for the full one.
        if (_fullFontSize == 0) _fullFontSize = _txt->fontSize();
        const float full = static_cast<float>(_fullFontSize);
        // In a badge 80 wide with a full size of 40, "105.8" is 3.26 ems and needs 91.28 even at
        // the 0.7 limit, so it becomes "106".
        if (WidthInEms(text) * full * MIN_SHRINK > _fitWidth)
            text = RoundedText(static_cast<double>(value), 0);
        // Measured again because the text may have just lost its decimals: "106" is 2.16 ems, so
        // 80 / 2.16 gives size 37. The clamp keeps short texts from growing past the full size.
        const float fitting = std::floor(_fitWidth / WidthInEms(text));
        _txt->SetFontSize(static_cast<int>(std::clamp(fitting, 1.f, full)));
    }
    _txt->SetText(text);
}

engine::Coroutine CardStat::Transition(float value) {
    float t = TIME_TRANSITION;
    while (t > 0) {
        SetValue(framework::ConverterValue::UnNormalize((TIME_TRANSITION - t) / TIME_TRANSITION, _lastValue, value));
        co_await engine::NextFrame();
        t -= engine::Time::deltaTime();
    }
    // The loop ends without having drawn the end of the count, so the exact target is written
    // here.
    _lastValue = value;
    SetValue(value);
}

}  // namespace battle
