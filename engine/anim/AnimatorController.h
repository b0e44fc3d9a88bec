#pragma once
// The shared description an animator plays: its parameters, its states and the transitions between them.
// A scene builder or template makes one in code (the designer's controller asset) and gives it to any
// number of animators; each animator keeps its own parameter values and playback.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddBool("isON");
//   c->AddState("Hidden", 0.2f).Alpha(AnimationCurve::Linear(0, 1, 0.2f, 0));
//   c->AddState("Shown", 0.2f).Alpha(AnimationCurve::Linear(0, 0, 0.2f, 1));
//   c->AddTransition("Hidden", "Shown").WhenBool("isON", true);
//   c->AddTransition("Shown", "Hidden").WhenBool("isON", false);
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

class AnimatorController {
public:
    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    AnimatorController& AddFloat(std::string_view name, float defaultValue = 0);
    AnimatorController& AddInt(std::string_view name, int defaultValue = 0);
    AnimatorController& AddBool(std::string_view name, bool defaultValue = false);
    AnimatorController& AddTrigger(std::string_view name);

    // The first state added is the default state unless SetDefaultState names another.
    // Returned references stay valid for the controller's life.
    AnimatorState& AddState(std::string name, float length);
    AnimatorController& SetDefaultState(std::string_view name);
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition& AddAnyStateTransition(std::string_view to);

    const AnimatorParameter* FindParameter(int hash) const;
    const AnimatorState* FindState(int hash) const;
    const AnimatorState* defaultState() const;
    const std::vector<AnimatorParameter>& parameters() const { return _parameters; }
    const std::deque<AnimatorState>& states() const { return _states; }
    const std::deque<AnimatorTransition>& transitions() const { return _transitions; }

private:
    AnimatorController& AddParameter(AnimatorParameter p);

    std::vector<AnimatorParameter> _parameters;
    std::deque<AnimatorState> _states;
    std::deque<AnimatorTransition> _transitions;
    int _defaultState = 0;
};

}  // namespace engine
