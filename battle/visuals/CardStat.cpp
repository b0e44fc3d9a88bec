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
    decimals = std::clamp(decimals, 0, 15);
    const double scale = std::pow(10.0, decimals);
    double scaled = value * scale;
    // Halves go to the even neighbour (the default rounding mode, made explicit).
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    scaled = std::nearbyint(scaled);
    std::fesetround(mode);
    double rounded = scaled / scale;
    if (rounded == 0) rounded = 0;  // no "-0"
    std::string text = engine::FixedText(rounded, decimals);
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

void CardStat::SetValue(float value) { _txt->SetText(RoundedText(static_cast<double>(value), _roundDecimals)); }

engine::Coroutine CardStat::Transition(float value) {
    float t = TIME_TRANSITION;
    while (t > 0) {
        SetValue(framework::ConverterValue::UnNormalize((TIME_TRANSITION - t) / TIME_TRANSITION, _lastValue, value));
        co_await engine::NextFrame();
        t -= engine::Time::deltaTime();
    }
    _lastValue = value;
    SetValue(value);
}

}  // namespace battle
