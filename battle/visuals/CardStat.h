#pragma once
// One number on a hero card's face (health, mana or damage). A new value counts up or down to it over 0.3 s
// while the number is on screen; off screen it is written at once. Numbers are rounded to a few decimals,
// halves to the even neighbour, and written without trailing zeros ("12", "12.5"), whatever the locale.
// A number given a badge width is kept inside it: drawn smaller when it is long ("36.5" in a badge made
// for "40"), and without its decimals when it would have to shrink too far to be read ("105.8" as "106").
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace battle {

class CardStat : public engine::Behaviour {
public:
    static constexpr float TIME_TRANSITION = 0.3f;

    // The number as shown: rounded to `decimals` decimals (halves to even), no trailing zeros.
    static std::string RoundedText(double value, int decimals);

    // Ignored when equal to the last shown value; otherwise stops a running count and starts a new one from
    // the last value a count finished on (or writes the value at once when the number is not on screen).
    // An error on the way is logged, never thrown into the code that changed the card's numbers.
    void UpdateValue(float value);
    // Writes the value now (the last shown value is not changed).
    void SetValue(float value);

    float LastValue() const { return _lastValue; }

    // Designer wiring.
    void SetText(engine::Text* text) { _txt = text; }
    void SetRoundDecimals(int decimals) { _roundDecimals = decimals; }
    // The width the number must fit in, in its text's units (0: any width). The text's font size when
    // wired is the largest it is drawn at.
    void SetFitWidth(float width) { _fitWidth = width; }

    // A text's width in font sizes, as the card's bold digits are drawn (a close upper estimate).
    static float WidthInEms(const std::string& text);
    // The smallest share of the full font size a number is shrunk to before it loses its decimals.
    static constexpr float MIN_SHRINK = 0.7f;

private:
    engine::Coroutine Transition(float value);

    engine::Ref<engine::Text> _txt;
    int _roundDecimals = 1;
    float _fitWidth = 0;
    int _fullFontSize = 0;  // read from the text at the first value
    float _lastValue = 0;
    engine::CoroutineHandle _transition;
};

}  // namespace battle
