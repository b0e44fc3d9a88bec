#pragma once
// Plays an AnimatorController on its object: parameters (float, int, bool, trigger) chosen by hashed
// name, one current state whose effects move, scale, turn and colour the object and its descendants,
// transitions taken when their conditions hold, and cross-fades that blend two states.
//
// Semantics the game relies on:
//  - The animator advances once per frame after Update and the frame's coroutines, before LateUpdate, by
//    the frame's delta time (unscaled time when asked) times its playback speed times the state's speed.
//  - Play and CrossFade take effect at the animator's next step; so do parameter changes.
//  - A trigger stays set until a transition that tests it is taken, which consumes it.
//  - Cross-fade and transition durations are normalised to the length of the state being left.
//  - Channels a state does not animate go back to their resting values (those the object had when the
//    animator first touched them).
//  - Parameters and playback are kept while the object is inactive; the animator resumes where it was.
//  - A parameter the controller does not declare, or one of another type, is a warning and is ignored.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0;  // whole loops count: 1.5 is half-way through the second play
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

class Animator : public Behaviour {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    static int StringToHash(std::string_view name);

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    void SetTrigger(int id);
    void ResetTrigger(int id);
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;
    // Whether a trigger is set and not yet consumed.
    bool IsTriggerSet(int id) const { return GetBool(id); }
    bool HasParameter(int id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    UpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }

    // Jumps to a state at a normalised time.
    void Play(int stateHash, float normalizedTime = 0);
    void Play(std::string_view state, float normalizedTime = 0) { Play(StringToHash(state), normalizedTime); }
    // Blends into a state over a duration normalised to the current state's length (0: at once),
    // starting the new state at a normalised offset.
    void CrossFade(int stateHash, float normalizedTransitionDuration, float normalizedTimeOffset = 0);
    void CrossFade(std::string_view state, float normalizedTransitionDuration,
                   float normalizedTimeOffset = 0) {
        CrossFade(StringToHash(state), normalizedTransitionDuration, normalizedTimeOffset);
    }
    bool HasState(int stateHash) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // The state being blended into; empty (hash 0) when not in a transition.
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return _inTransition; }
    // How far the running transition is, 0 to 1 (0 when none runs).
    float transitionProgress() const;

    // Moves the animator on by `deltaTime` seconds of game time; the animator system calls it each frame.
    void Step(float deltaTime);

    // Raised with the state's hash when a state becomes the current one.
    EventView<int> OnStateEntered() { return EventView<int>(onStateEntered); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Event<int> onStateEntered;
    struct Playing {
        const AnimatorState* state = nullptr;
        double time = 0;
        float Normalized() const;
        float SampleTime() const;
    };
    struct ParameterValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    using ChannelKey = std::pair<std::string, AnimatedChannel>;
    struct Request {
        int state;
        float duration;
        float offset;
    };

    AnimatorStateInfo InfoOf(const Playing& p) const;
    const AnimatorParameter* Parameter(int id, AnimatorParameterType type, const char* what) const;
    ParameterValue* Value(int id);
    const ParameterValue* Value(int id) const;
    void EnsureStarted();
    void Enter(const AnimatorState* state, float normalizedOffset);
    void Begin(const AnimatorState* state, float duration, float offset);
    bool ConditionsHold(const AnimatorTransition& t, float previousNormalized) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    void TakeTransitions(float previousNormalized);
    void ApplyPose();
    GameObject* Resolve(const std::string& path);
    float ReadChannel(GameObject* go, AnimatedChannel channel) const;
    void WriteChannel(GameObject* go, AnimatedChannel channel, float value);
    float RestValue(const ChannelKey& key, GameObject* go);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _values;  // parallel to the controller's parameters
    float _speed = 1;
    UpdateMode _updateMode = UpdateMode::Normal;
    Playing _current;
    Playing _next;
    bool _inTransition = false;
    double _transitionElapsed = 0;
    double _transitionDuration = 0;
    std::optional<Request> _request;
    std::map<ChannelKey, float> _rest;
    std::set<ChannelKey> _written;
    std::map<std::string, Ref<GameObject>> _bindings;
    std::set<std::string> _missingPaths;
};

}  // namespace engine
