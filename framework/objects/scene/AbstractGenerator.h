#pragma once
// The base of scene generators (of objects, effects, waves): started and stopped, and telling whether it
// generates. AbstractCoroutineGenerator generates in a timed sequence of its own; setting IsGenerating is
// the concrete generator's task.
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"

namespace framework {

class AbstractGenerator : public engine::Behaviour {
public:
    virtual bool IsGenerating() const { return _isGenerating; }
    virtual void StartGenerate() = 0;
    virtual void StopGenerate() = 0;

protected:
    virtual void SetIsGenerating(bool value) { _isGenerating = value; }

private:
    bool _isGenerating = false;
};

class AbstractCoroutineGenerator : public AbstractGenerator {
public:
    void StartGenerate() override {
        if (IsGenerating()) throw std::logic_error("Can not start generating because generate is started");
        _generating = StartCoroutine(GeneratingCor());
    }
    void StopGenerate() override { StopCoroutine(_generating); }

protected:
    virtual engine::Coroutine GeneratingCor() = 0;

private:
    engine::CoroutineHandle _generating;
};

}  // namespace framework
