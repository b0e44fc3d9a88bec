#pragma once
// A behaviour that writes each lifecycle call into a shared transcript, for order tests.
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace enginetest {

inline std::vector<std::string>& Transcript() {
    static std::vector<std::string> t;
    return t;
}

struct Recorder : engine::Behaviour {
    std::string label;
    explicit Recorder(std::string l = "") : label(std::move(l)) {}
    void Log(const char* what) { Transcript().push_back(label + "." + what); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

}  // namespace enginetest
