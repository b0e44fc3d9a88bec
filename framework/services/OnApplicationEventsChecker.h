#pragma once
// Turns the engine's pause, resume, quit and per-frame calls into static events that plain classes (the
// server clock, the start-up's shutdown of the background services) can subscribe to. The first use of any
// member makes one hidden object, "_OnApplicationEventsChecker", that survives scene loads.
//
// A resume is reported only after a recorded pause, with the real seconds the pause lasted; the record is
// cleared by the resume, so a second resume (or one without a pause) reports nothing.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace framework {

class OnApplicationEventsChecker final : public engine::Behaviour {
public:
    static constexpr const char* OBJECT_NAME = "_OnApplicationEventsChecker";

    // The hidden object exists in the running world.
    static bool IsGenerated();
    // Makes the hidden object when it is missing (every accessor below does this).
    static void Generate();

    // The application is quitting (the hidden object is being destroyed).
    static engine::EventView<> OnQuit();
    // The application went to the background.
    static engine::EventView<> OnPause();
    // The application came back; the real seconds since the pause began.
    static engine::EventView<float> OnUnPause();
    // Once per frame.
    static engine::EventView<> OnUpdate();

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static inline engine::Ref<engine::GameObject> s_object;
    static inline std::optional<double> s_pauseStartSecond;
    static inline engine::Event<> s_onQuit;
    static inline engine::Event<> s_onPause;
    static inline engine::Event<float> s_onUnPause;
    static inline engine::Event<> s_onUpdate;
};

}  // namespace framework
