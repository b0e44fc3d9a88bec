#pragma once
// Replaces the global random generator with a scripted one for one test, and puts a fresh one back after.
#include <memory>

#include "engine/core/Random.h"

namespace fwtest {

class ScriptedRandom {
public:
    ScriptedRandom() : source(std::make_shared<engine::ScriptedRandomSource>()) { engine::Random::SetSource(source); }
    ~ScriptedRandom() { engine::Random::ResetSource(); }
    ScriptedRandom& Ints(std::initializer_list<int> v) {
        for (int i : v) source->PushInt(i);
        return *this;
    }
    ScriptedRandom& Floats(std::initializer_list<float> v) {
        for (float f : v) source->PushFloat(f);
        return *this;
    }
    std::shared_ptr<engine::ScriptedRandomSource> source;
};

}  // namespace fwtest
