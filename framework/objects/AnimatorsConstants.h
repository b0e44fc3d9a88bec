#pragma once
// The hashed ids of the animator parameter and state names the game's scripts use, made once on first use
// with the animator's own name-to-id function.
namespace framework {

class AnimatorsConstants {
public:
    static int IsON();            // "isON": shown panels and auto-set animators
    static int ScalingUpBlink();  // "ScalingUpBlink": a buff icon's blink
    static int ScalingToZero();   // "ScalingToZero": a buff icon shrinking away
    static int Hide();            // "Hide": reward views leaving
    static int Show();            // "Show": reward views and season stage places appearing
    static int Start();           // "Start": the battle's start animation
};

}  // namespace framework
