#pragma once
// The entry of the whole game, the one behaviour of the splash scene. When it is created it lists the
// start-up steps; when its scene starts it runs them strictly one after another behind a progress bar with a
// percent label, then announces the launch and opens the lobby, or the tutorial battle through the preloader
// while the first battle's lesson is not completed:
//
//   CheckInternet   the probe, again every second with the no-internet dialog shown, while there is none
//   InitServerTime  the server clock from the time sources, again every second until it is set
//   Base            frame rate, save hook, sound, the saved progress reconciled, the first run's language,
//                   quit hook, texts, the remote offer flags fetched without waiting
//   InitServices    the game-services sign-in, not waited for
//   InitHandlers    the background services
//   CheatsInit      the hidden debug panel, once per run
//
// A step that fails is logged. Only the sign-in and the debug panel are skipped then: the game cannot go on
// without the progress reconciled or the services running, so any other step shows the error dialog, whose
// retry button runs the step again.
//
// Three hooks live for the whole run and hold no splash object: the save of the whole progress before every
// scene switch, the stop of the background services when the game quits, and the storing of every change
// of language in the saved settings. A second splash (the debug panel reloads it) adds none of them again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/platform/SystemLanguage.h"
#include "engine/ui/Text.h"
#include "framework/localization/Languages.h"
#include "framework/ui/BaseModal.h"
#include "framework/ui/CustomButton.h"
#include "framework/ui/SmoothBarUI.h"

namespace app {

class Splash : public engine::Behaviour {
public:
    static constexpr int CHECK_INTERNET_TIMEOUT_MILLISECONDS = 2000;
    static constexpr int RETRY_MILLISECONDS = 1000;
    static constexpr int STEP_END_MILLISECONDS = 100;
    static constexpr int FRAME_RATE = 60;
    static constexpr const char* VERSION_RESOURCE = "version";

    using Step = std::function<engine::Task<>()>;

    // The scene's objects (the builder's).
    void SetViews(engine::Text* txtVersion, framework::SmoothBarUI* progressBar, engine::Text* txtPercentLoad,
                  framework::BaseModal* modalNoInternet, framework::BaseModal* modalError,
                  framework::CustomButton* btnRetry);
    void SetDelays(float delayMinBetweenAction, float delayMaxBetweenAction, float delayToLoadScene);

    // Raised once per run of the sequence, just before the final scene switch (the launch-the-game mission).
    static engine::EventView<> OnLaunchGame();

    // The language a first run takes from the device's.
    static framework::Languages LanguageOfSystem(engine::SystemLanguage language);

    // What Base brings up, without its pauses, for a scene opened straight from the command line: the
    // hooks, the sound, the saved progress reconciled, the first run's language, the texts and the offer
    // flags fetched.
    static void BaseWithoutPauses();
    // Initialises the texts when they are not yet, and with them subscribes the language hook.
    static void InitLocalizer();
    // The debug panel's builder, run by CheatsInit once per run (none: nothing to build).
    static void SetCheatsBuilder(std::function<void()> build);

    // The steps in order, for reading (tests).
    const std::vector<std::string>& StepNames() const { return _stepNames; }
    bool WithDelay() const { return _withDelay; }
    void SetWithDelay(bool withDelay) { _withDelay = withDelay; }
    // Back to a run that installed no hook and built no debug panel (tests).
    static void ResetForTests();

protected:
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;

private:
    engine::Task<> LoaderAsync();
    engine::Task<> CheckInternet();
    engine::Task<> InitServerTime();
    engine::Task<> Base();
    engine::Task<> FirstRun();
    engine::Task<> InitServices();
    engine::Task<> InitHandlers();
    engine::Task<> CheatsInit();
    engine::Task<> WaitForRetry(const std::string& stepName);
    engine::Task<> Pause(float seconds);
    void LoadFirstScene();

    // The parts of Base around the first run's choice.
    static void BaseBeforeFirstRun();
    static void ChooseFirstRunLanguage();
    static void BaseAfterFirstRun();

    static void InstallSaveHook();
    static void InstallQuitHook();
    static void OnLanguageChanged(framework::Languages language);

    engine::Ref<engine::Text> _txtVersion;
    engine::Ref<framework::SmoothBarUI> _progressBar;
    engine::Ref<engine::Text> _txtPercentLoad;
    float _delayMinBetweenAction = 0.2f;
    float _delayMaxBetweenAction = 0.2f;
    float _delayToLoadScene = 1;
    engine::Ref<framework::BaseModal> _modalNoInternet;
    engine::Ref<framework::BaseModal> _modalError;
    engine::Ref<framework::CustomButton> _btnRetry;
    bool _withDelay = true;
    bool _retryRequested = false;
    std::vector<Step> _actionsAsyncs;
    std::vector<std::string> _stepNames;
    // Whether a failure of the step is only logged (the sign-in, the debug panel).
    std::vector<bool> _stepOptional;
};

}  // namespace app
