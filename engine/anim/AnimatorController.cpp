/*
 * Fills the tables that describe a controller and looks them up by hash. Names are hashed on the
 * way in and lookups compare hashes alone, so two names with the same hash count as duplicates.
 * States have to be added before a transition or SetDefaultState names them; an unknown or
 * repeated name throws std::invalid_argument before any table changes.
 */
#include "engine/anim/AnimatorController.h"

#include <stdexcept>

#include "engine/anim/AnimatorHash.h"

namespace engine {

AnimatorController& AnimatorController::AddParameter(AnimatorParameter p) {
    p.hash = AnimatorHash::StringToHash(p.name);
    // Parameters of every type share one id space, so a bool and a trigger with the same name
    // clash here too.
    for (auto& existing : _parameters)
        if (existing.hash == p.hash) throw std::invalid_argument("Animator parameter added twice: " + p.name);
    _parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string_view name, float defaultValue) {
    AnimatorParameter p{std::string(name)};
    p.type = AnimatorParameterType::Float;
    p.defaultFloat = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddInt(std::string_view name, int defaultValue) {
    AnimatorParameter p{std::string(name)};
    p.type = AnimatorParameterType::Int;
    p.defaultInt = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddBool(std::string_view name, bool defaultValue) {
    AnimatorParameter p{std::string(name)};
    p.type = AnimatorParameterType::Bool;
    p.defaultBool = defaultValue;
    return AddParameter(std::move(p));
}

AnimatorController& AnimatorController::AddTrigger(std::string_view name) {
    AnimatorParameter p{std::string(name)};
    p.type = AnimatorParameterType::Trigger;
    return AddParameter(std::move(p));
}

AnimatorState& AnimatorController::AddState(std::string name, float length) {
    if (FindState(AnimatorHash::StringToHash(name)))
        throw std::invalid_argument("Animator state added twice: " + name);
    // The deque keeps references to its elements valid when it grows at the end, which callers
    // rely on while they go on configuring earlier states.
    _states.emplace_back(std::move(name), length);
    // Adding "Hidden" and then "Shown" leaves "Hidden" as the default, since the size is 1 only
    // after the first add.
    if (_states.size() == 1) _defaultState = _states.back().hash();
    return _states.back();
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
    const int hash = AnimatorHash::StringToHash(name);
    if (!FindState(hash)) throw std::invalid_argument("No animator state " + std::string(name));
    _defaultState = hash;
    return *this;
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to) {
    const int f = AnimatorHash::StringToHash(from);
    const int t = AnimatorHash::StringToHash(to);
    if (!FindState(f)) throw std::invalid_argument("No animator state " + std::string(from));
    if (!FindState(t)) throw std::invalid_argument("No animator state " + std::string(to));
    // Several transitions between the same two states are accepted, each with its own conditions,
    // and they stay in the order they were added.
    return _transitions.emplace_back(f, t);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to) {
    const int t = AnimatorHash::StringToHash(to);
    if (!FindState(t)) throw std::invalid_argument("No animator state " + std::string(to));
    // Only the destination is looked up, because AnyState is a marker and not the hash of an added
    // state.
    return _transitions.emplace_back(AnimatorTransition::AnyState, t);
}

// The pointer leads into a vector, so adding another parameter may invalidate it.
const AnimatorParameter* AnimatorController::FindParameter(int hash) const {
    for (auto& p : _parameters)
        if (p.hash == hash) return &p;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(int hash) const {
    for (auto& s : _states)
        if (s.hash() == hash) return &s;
    return nullptr;
}

// Null while the controller has no states.
const AnimatorState* AnimatorController::defaultState() const { return FindState(_defaultState); }

}  // namespace engine
