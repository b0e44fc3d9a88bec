/*
 * Plays the states of a controller on a GameObject and the objects below it. The setters change
 * parameter values and CrossFade stores a request; Step then carries out the request, moves the
 * playing times on, ends or takes a transition, and writes the pose. _current is the state
 * playing, _next the one blended in while _inTransition holds. Poses build on rest values read
 * before the animator first writes a channel, so a channel no longer animated can go back.
 * Entering a state raises an event whose handler may replace the controller, so Step checks its
 * state again afterwards.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimatorHash.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/anim/IAnimatedTarget.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Slack for rounding in summed times: an end of a blend or an exit time missed by no more than
// this counts as reached.
constexpr double kEpsilon = 1e-6;

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Finds the component that carries the colour and alpha channels. One already marked for
// destruction is passed over, so that another on the same object can take its place.
IAnimatedTarget* TargetOf(GameObject* go) {
    for (auto& c : go->Components())
        if (auto* t = dynamic_cast<IAnimatedTarget*>(c.get()); t && !c->IsDestroyPending()) return t;
    return nullptr;
}

bool IsColour(AnimatedChannel c) {
    return c == AnimatedChannel::ColorR || c == AnimatedChannel::ColorG || c == AnimatedChannel::ColorB ||
           c == AnimatedChannel::Alpha;
}
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // A hash of 0 matches no name, so an info without a state hash never answers true.
    return shortNameHash != 0 && shortNameHash == AnimatorHash::StringToHash(name);
}

int Animator::StringToHash(std::string_view name) { return AnimatorHash::StringToHash(name); }

float Animator::Playing::Normalized() const {
    if (!state) return 0;
    // A state without length counts as finished at once. Otherwise the result is not wrapped or
    // capped: 3 seconds into a 2-second state give 1.5, which the exit time checks rely on to
    // count loops.
    if (state->length() <= 0) return 1;
    return static_cast<float>(time / state->length());
}

float Animator::Playing::SampleTime() const {
    if (!state) return 0;
    const double len = state->length();
    if (len <= 0) return 0;
    if (state->loop()) {
        // fmod keeps the sign of the time, so in a loop of 2 seconds a time of 5 gives 1, while
        // -0.5 stays negative and is shifted to 1.5.
        double t = std::fmod(time, len);
        if (t < 0) t += len;
        return static_cast<float>(t);
    }
    return static_cast<float>(std::clamp(time, 0.0, len));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Playback and parameters start afresh, but the rest values and the list of written channels
    // are kept: the first pose of the new controller can then bring back channels that only the
    // old one moved.
    _values.clear();
    _current = {};
    _next = {};
    _inTransition = false;
    _request.reset();
    if (!_controller) return;
    for (auto& p : _controller->parameters()) {
        ParameterValue v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        _values.push_back(v);
    }
    // Enters the default state right away, so its event is raised inside this call, before the
    // next Step.
    EnsureStarted();
}

// --------------------------------------------------------------- parameters

const AnimatorParameter* Animator::Parameter(int id, AnimatorParameterType type, const char* what) const {
    const std::string owner = gameObject() ? gameObject()->name() : std::string("?");
    if (!_controller) {
        Log::Warning("Animator of '" + owner + "' has no controller: " + what + " " +
                     AnimatorHash::NameOf(id));
        return nullptr;
    }
    const auto* p = _controller->FindParameter(id);
    if (!p) {
        Log::Warning("Animator of '" + owner + "': parameter '" + AnimatorHash::NameOf(id) +
                     "' does not exist");
        return nullptr;
    }
    // Bool and trigger share one stored flag, and float and int are stored as a pair, so either
    // type of a pair is accepted for the other. Only a mix across the pairs, such as SetBool on a
    // float, is refused.
    const bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    const bool pBoolish = p->type == AnimatorParameterType::Bool || p->type == AnimatorParameterType::Trigger;
    const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    const bool pNumeric = p->type == AnimatorParameterType::Float || p->type == AnimatorParameterType::Int;
    if (p->type != type && !(boolish && pBoolish) && !(numeric && pNumeric)) {
        Log::Warning("Animator of '" + owner + "': parameter '" + p->name + "' is a " + TypeName(p->type) +
                     ", not a " + TypeName(type));
        return nullptr;
    }
    return p;
}

Animator::ParameterValue* Animator::Value(int id) {
    return const_cast<ParameterValue*>(static_cast<const Animator*>(this)->Value(id));
}

// _values has one slot for each parameter of the controller, in the same order, so an index found
// in one list is used in the other. Changing one without the other would hand out the wrong slot.
const Animator::ParameterValue* Animator::Value(int id) const {
    if (!_controller) return nullptr;
    const auto& params = _controller->parameters();
    for (std::size_t i = 0; i < params.size(); ++i)
        if (params[i].hash == id) return &_values[i];
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    if (Parameter(id, AnimatorParameterType::Float, "SetFloat")) {
        auto* v = Value(id);
        v->f = value;
        // Both forms are written together, so a float set to 2.7 reads as 2 through GetInteger and
        // in the equality conditions.
        v->i = static_cast<int>(value);
    }
}

void Animator::SetInteger(int id, int value) {
    if (Parameter(id, AnimatorParameterType::Int, "SetInteger")) {
        auto* v = Value(id);
        v->i = value;
        v->f = static_cast<float>(value);
    }
}

void Animator::SetBool(int id, bool value) {
    if (Parameter(id, AnimatorParameterType::Bool, "SetBool")) Value(id)->b = value;
}

void Animator::SetTrigger(int id) {
    // The flag stays up across steps. One set during a blend waits, since no transition is looked
    // for until the blend has ended.
    if (Parameter(id, AnimatorParameterType::Trigger, "SetTrigger")) Value(id)->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Parameter(id, AnimatorParameterType::Trigger, "ResetTrigger")) Value(id)->b = false;
}

float Animator::GetFloat(int id) const {
    // Reading skips the checks of Parameter: an unknown id or a missing controller gives 0 without
    // a warning, and the type is not compared.
    auto* v = Value(id);
    return v ? v->f : 0.f;
}

int Animator::GetInteger(int id) const {
    auto* v = Value(id);
    return v ? v->i : 0;
}

bool Animator::GetBool(int id) const {
    auto* v = Value(id);
    return v && v->b;
}

bool Animator::HasParameter(int id) const { return _controller && _controller->FindParameter(id); }

// --------------------------------------------------------------- playback

bool Animator::HasState(int stateHash) const { return _controller && _controller->FindState(stateHash); }

// A fade of zero length. Like any other it is only stored here, so the current state info does not
// change before the next Step.
void Animator::Play(int stateHash, float normalizedTime) { CrossFade(stateHash, 0, normalizedTime); }

void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, float normalizedTimeOffset) {
    if (!HasState(stateHash)) {
        Log::Warning("Animator of '" + (gameObject() ? gameObject()->name() : std::string("?")) +
                     "': state '" + AnimatorHash::NameOf(stateHash) + "' could not be found");
        return;
    }
    // A second call before the next Step replaces the first. SetController drops the request, so
    // the state checked here belongs to the controller in which Step looks it up.
    _request =
        Request{stateHash, std::max(0.f, normalizedTransitionDuration), std::max(0.f, normalizedTimeOffset)};
}

AnimatorStateInfo Animator::InfoOf(const Playing& p) const {
    AnimatorStateInfo info;
    if (!p.state) return info;
    info.shortNameHash = p.state->hash();
    info.normalizedTime = p.Normalized();
    info.length = p.state->length();
    info.speed = p.state->speed() * _speed;
    info.loop = p.state->loop();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const { return InfoOf(_current); }

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const {
    return _inTransition ? InfoOf(_next) : AnimatorStateInfo{};
}

float Animator::transitionProgress() const {
    if (!_inTransition || _transitionDuration <= 0) return 0;
    return static_cast<float>(std::clamp(_transitionElapsed / _transitionDuration, 0.0, 1.0));
}

void Animator::EnsureStarted() {
    // Does nothing once a state is playing, so Step can call it every time without restarting
    // anything.
    if (_current.state || !_controller) return;
    if (const auto* d = _controller->defaultState()) Enter(d, 0);
}

void Animator::Enter(const AnimatorState* state, float normalizedOffset) {
    _current = {state, static_cast<double>(normalizedOffset) * state->length()};
    _next = {};
    _inTransition = false;
    _transitionElapsed = 0;
    _transitionDuration = 0;
    // Raised last, when the fields already describe the new state, so a handler can query the
    // animator or ask for another fade.
    onStateEntered.Invoke(state->hash());
}

void Animator::Begin(const AnimatorState* state, float duration, float offset) {
    // The duration is a share of the current state's length, not seconds: 0.25 of a 2-second state
    // blends for 0.5 seconds. With no current state, or one without length, the new state is
    // entered at once.
    const double seconds = static_cast<double>(duration) * (_current.state ? _current.state->length() : 0.0);
    if (seconds <= kEpsilon) {
        Enter(state, offset);
        return;
    }
    // The incoming state's event is not raised yet; that happens when the blend ends and Step
    // calls Enter.
    _next = {state, static_cast<double>(offset) * state->length()};
    _inTransition = true;
    _transitionElapsed = 0;
    _transitionDuration = seconds;
}

bool Animator::ConditionsHold(const AnimatorTransition& t, float previousNormalized) const {
    for (const auto& c : t.conditions()) {
        const auto* p = _controller->FindParameter(c.parameter);
        const auto* v = Value(c.parameter);
        // A condition on an unknown parameter blocks its transition. A transition without
        // conditions skips this loop and depends on its exit time alone, if it has one.
        if (!p || !v) return false;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = v->b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !v->b;
                break;
            case AnimatorConditionMode::Greater:
                ok = p->type == AnimatorParameterType::Int ? v->i > c.threshold : v->f > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = p->type == AnimatorParameterType::Int ? v->i < c.threshold : v->f < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Compares the whole-number form, so a float parameter set to 2.7 equals a
                // threshold of 2.
                ok = v->i == static_cast<int>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v->i != static_cast<int>(c.threshold);
                break;
        }
        if (!ok) return false;
    }
    if (!t.hasExitTime()) return true;
    const float now = _current.Normalized();
    const float e = t.exitTime();
    // Without a loop the exit time stays reached once passed, so conditions that come true later
    // can still take the transition.
    if (!_current.state->loop()) return now + kEpsilon >= e;
    // In a loop, an exit time of 1 or more is met only by the step that crosses it: for 1.5, going
    // from 1.4 to 1.6 passes and going on to 1.8 does not. A fraction such as 0.75 is met again in
    // each loop: from 1.7 to 1.8 the floors go from 0 to 1.
    if (e >= 1) return previousNormalized < e && now + kEpsilon >= e;
    // A looping state reaches a fractional exit time once per loop.
    return std::floor(now - e + kEpsilon) > std::floor(previousNormalized - e + kEpsilon);
}

void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions()) {
        const auto* p = _controller->FindParameter(c.parameter);
        // Only triggers are lowered; a bool tested by the same transition keeps its value.
        if (p && p->type == AnimatorParameterType::Trigger) Value(c.parameter)->b = false;
    }
}

void Animator::TakeTransitions(float previousNormalized) {
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state go first and beat those of the current state. Within each group
    // the controller's order decides, and the first that holds wins.
    for (const auto& t : _controller->transitions()) {
        if (t.from() != AnimatorTransition::AnyState) continue;
        // Without this check, a condition that stays true would enter the same state again and
        // again.
        if (!t.canTransitionToSelf() && t.to() == _current.state->hash()) continue;
        if (ConditionsHold(t, previousNormalized)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const auto& t : _controller->transitions()) {
            if (t.from() != _current.state->hash()) continue;
            if (ConditionsHold(t, previousNormalized)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return;
    // Must come before Begin, which may enter the state at once and run handlers: a trigger raised
    // by a handler would be lowered again here, and a replaced controller would no longer fit the
    // chosen transition.
    ConsumeTriggers(*chosen);
    Begin(_controller->FindState(chosen->to()), chosen->duration(), chosen->offset());
}

void Animator::Step(float deltaTime) {
    if (!_controller) return;
    const auto keep = _controller;  // a handler may replace the controller while this step walks it
    EnsureStarted();
    if (!_current.state) return;
    if (_request) {
        auto r = *_request;
        // Cleared before Begin, so that a fade asked for by a state-entered handler is kept for
        // the next Step.
        _request.reset();
        Begin(_controller->FindState(r.state), r.duration, r.offset);
        if (!_controller || !_current.state) return;  // a state-entered handler may take the controller away
    }
    // The animator's speed scales everything, the progress of a blend included; a state's own
    // speed scales only that state's time.
    const double advance = static_cast<double>(deltaTime) * _speed;
    // Taken before the time moves, because a looping state's exit time is found by comparing both
    // ends of the step.
    const float previous = _current.Normalized();
    _current.time += advance * _current.state->speed();
    if (_inTransition) {
        _next.time += advance * _next.state->speed();
        _transitionElapsed += advance;
        if (_transitionElapsed + kEpsilon >= _transitionDuration) {
            // Enter clears _next and starts the state at time 0. Both values are copied first, so
            // the state goes on from where the blend had brought it instead of jumping to its
            // start.
            const auto* next = _next.state;
            const double time = _next.time;
            Enter(next, 0);
            _current.time = time;
        }
    } else {
        TakeTransitions(previous);
    }
    if (!_controller || !_current.state) return;
    ApplyPose();
}

// --------------------------------------------------------------- pose

GameObject* Animator::Resolve(const std::string& path) {
    if (path.empty()) return gameObject();
    auto it = _bindings.find(path);
    if (it != _bindings.end()) {
        // A cached object that is gone falls through to a new search, so a child created again at
        // the same path is picked up.
        if (auto* go = it->second.TryGet()) return go;
    }
    GameObject* go = gameObject()->FindChild(path);
    if (!go) {
        // The warning comes once per path, but the search is repeated on later calls, so an object
        // that appears later is still animated.
        if (_missingPaths.insert(path).second)
            Log::Warning("Animator of '" + gameObject()->name() + "': no object at '" + path +
                         "' to animate");
        return nullptr;
    }
    _bindings[path] = Ref<GameObject>(go);
    return go;
}

float Animator::ReadChannel(GameObject* go, AnimatedChannel channel) const {
    auto* tr = go->transform();
    switch (channel) {
        case AnimatedChannel::PositionX:
            return tr->localPosition().x;
        case AnimatedChannel::PositionY:
            return tr->localPosition().y;
        case AnimatedChannel::ScaleX:
            return tr->localScale().x;
        case AnimatedChannel::ScaleY:
            return tr->localScale().y;
        case AnimatedChannel::Rotation:
            return tr->localRotation();
        default:
            break;
    }
    const auto* target = TargetOf(go);
    // An object without a colour target reads as white; WriteChannel drops colour values for it.
    const Color c = target ? target->animatedColor() : Color::White();
    switch (channel) {
        case AnimatedChannel::ColorR:
            return c.r;
        case AnimatedChannel::ColorG:
            return c.g;
        case AnimatedChannel::ColorB:
            return c.b;
        default:
            return c.a;
    }
}

void Animator::WriteChannel(GameObject* go, AnimatedChannel channel, float value) {
    auto* tr = go->transform();
    if (!IsColour(channel)) {
        Vector3 p = tr->localPosition();
        Vector3 s = tr->localScale();
        switch (channel) {
            case AnimatedChannel::PositionX:
                p.x = value;
                tr->SetLocalPosition(p);
                break;
            case AnimatedChannel::PositionY:
                p.y = value;
                tr->SetLocalPosition(p);
                break;
            case AnimatedChannel::ScaleX:
                s.x = value;
                tr->SetLocalScale(s);
                break;
            case AnimatedChannel::ScaleY:
                s.y = value;
                tr->SetLocalScale(s);
                break;
            case AnimatedChannel::Rotation:
                tr->SetLocalRotation(value);
                break;
            default:
                break;
        }
        return;
    }
    auto* target = TargetOf(go);
    if (!target) return;
    // The whole colour is read back and one component changed, so channels written one after
    // another do not undo each other.
    Color c = target->animatedColor();
    switch (channel) {
        case AnimatedChannel::ColorR:
            c.r = value;
            break;
        case AnimatedChannel::ColorG:
            c.g = value;
            break;
        case AnimatedChannel::ColorB:
            c.b = value;
            break;
        default:
            c.a = value;
            break;
    }
    target->SetAnimatedColor(c);
}

float Animator::RestValue(const ChannelKey& key, GameObject* go) {
    auto it = _rest.find(key);
    // The first value read is kept for good. Reading the object again after a pose was written
    // would take the animated value as rest, and offsets and scales would add up from step to
    // step.
    if (it != _rest.end()) return it->second;
    const float v = ReadChannel(go, key.second);
    _rest.emplace(key, v);
    return v;
}

void Animator::ApplyPose() {
    struct Blend {
        bool hasA = false, hasB = false;
        float a = 0, b = 0;
    };
    // Gathers what each state wants for a channel before anything is written, so that two states
    // driving the same channel are mixed instead of overwriting each other.
    std::map<ChannelKey, Blend> blends;
    auto sample = [&](const Playing& p, bool second) {
        if (!p.state) return;
        const float t = p.SampleTime();
        for (const auto& track : p.state->tracks()) {
            GameObject* go = Resolve(track.path);
            if (!go) continue;
            ChannelKey key{track.path, track.channel};
            const float rest = RestValue(key, go);
            const float c = track.curve.Evaluate(t);
            float v = c;
            // Position and rotation curves are offsets from rest and scale curves are factors,
            // while colour curves hold the value itself. A rest x of 10 with a curve value of 5
            // gives 15; a rest scale of 2 with 1.5 gives 3.
            switch (track.channel) {
                case AnimatedChannel::PositionX:
                case AnimatedChannel::PositionY:
                case AnimatedChannel::Rotation:
                    v = rest + c;
                    break;
                case AnimatedChannel::ScaleX:
                case AnimatedChannel::ScaleY:
                    v = rest * c;
                    break;
                default:
                    break;
            }
            auto& b = blends[key];
            if (second) {
                b.hasB = true;
                b.b = v;
            } else {
                b.hasA = true;
                b.a = v;
            }
        }
    };
    sample(_current, false);
    if (_inTransition) sample(_next, true);
    const float w = _inTransition ? transitionProgress() : 0.f;

    std::set<ChannelKey> written;
    for (auto& [key, b] : blends) {
        GameObject* go = Resolve(key.first);
        if (!go) continue;
        const float rest = RestValue(key, go);
        // A state that does not drive the channel counts as being at rest, so the channel fades
        // instead of jumping. From 15 in the current state towards a rest of 10, a weight of 0.25
        // gives 13.75.
        const float a = b.hasA ? b.a : rest;
        const float v = _inTransition ? Mathf::LerpUnclamped(a, b.hasB ? b.b : rest, w) : a;
        WriteChannel(go, key.second, v);
        written.insert(key);
    }
    // Channels the previous pose animated and this one does not go back to rest.
    for (const auto& key : _written) {
        if (written.count(key)) continue;
        // The rest value is there already, as every written key had it recorded when its track was
        // sampled.
        if (GameObject* go = Resolve(key.first)) WriteChannel(go, key.second, _rest[key]);
    }
    _written = std::move(written);
}

// --------------------------------------------------------------- lifecycle

void Animator::OnEnable() { AnimatorSystem::Of(World::Current()).Add(this); }

void Animator::OnDisable() {
    // The world or its AnimatorSystem may not exist at this point; then there is no list to leave.
    if (World::HasCurrent())
        if (auto* s = World::Current().GetSystem<AnimatorSystem>()) s->Remove(this);
}

}  // namespace engine
