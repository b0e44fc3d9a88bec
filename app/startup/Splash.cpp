/*
 * Turns the start-up into a list of coroutines: Awake fills three parallel lists, Start launches
 * LoaderAsync, and that awaits each entry in turn, moves the bar and finally picks the first
 * scene. A step reports trouble by throwing, which LoaderAsync turns into a skip or a wait for the
 * retry button; the two network steps poll on their own instead. State that must outlast a splash
 * object sits in one static Hooks, whose flags let the steps run again without subscribing twice.
 * The static parts of Base also serve BaseWithoutPauses, which needs no splash.
 */
#include "app/startup/Splash.h"

#include <cmath>
#include <exception>
#include <memory>

#include "app/flow/SceneLoader.h"
#include "app/services/ServerData.h"
#include "app/startup/BackgroundServices.h"
#include "app/startup/StartUpWiring.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "framework/localization/Localizer.h"
#include "framework/services/GameLaunch.h"
#include "framework/services/InternetConectionChecker.h"
#include "framework/services/MultyPlatformsAuthentificator.h"
#include "framework/services/OnApplicationEventsChecker.h"
#include "framework/services/ServerTime.h"
#include "framework/sound/SoundManager.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"
#include "progress/Progress.h"
#include "progress/SettingsSoundVolumes.h"
#include "progress/TutorialsPatterns.h"

namespace app {

namespace {
using Scenes = SceneLoader::Scenes;

// The run's hooks: subscribed once, whatever number of splash objects come and go.
struct Hooks {
    engine::EventToken save;
    engine::EventToken quit;
    engine::EventToken language;
    bool saveInstalled = false;
    bool quitInstalled = false;
    bool cheatsBuilt = false;
    std::function<void()> buildCheats;
};

// Built on the first call and kept until the program ends, so the static methods can use it with
// no splash alive.
Hooks& TheHooks() {
    static Hooks hooks;
    return hooks;
}

// Truncates towards zero: 0.25 seconds give 250, 0.0015 seconds give 1.
int Milliseconds(float seconds) { return static_cast<int>(seconds * 1000.0f); }

void ShowModal(engine::Ref<framework::BaseModal>& modal, bool shown) {
    if (!modal) return;
    if (shown)
        modal->Show();
    else
        modal->Hide();
}
}  // namespace

// Must come before Awake, which zeroes the bar, writes the version and subscribes to the retry
// button. A view left null is passed over wherever it is used.
void Splash::SetViews(engine::Text* txtVersion, framework::SmoothBarUI* progressBar, engine::Text* txtPercentLoad,
                      framework::BaseModal* modalNoInternet, framework::BaseModal* modalError,
                      framework::CustomButton* btnRetry) {
    _txtVersion = txtVersion;
    _progressBar = progressBar;
    _txtPercentLoad = txtPercentLoad;
    _modalNoInternet = modalNoInternet;
    _modalError = modalError;
    _btnRetry = btnRetry;
}

// All in seconds. The first two bound the random pause after each completed step; the third is the
// single pause before the launch is announced.
void Splash::SetDelays(float delayMinBetweenAction, float delayMaxBetweenAction, float delayToLoadScene) {
    _delayMinBetweenAction = delayMinBetweenAction;
    _delayMaxBetweenAction = delayMaxBetweenAction;
    _delayToLoadScene = delayToLoadScene;
}

engine::EventView<> Splash::OnLaunchGame() { return framework::GameLaunch::OnLaunchGame(); }

framework::Languages Splash::LanguageOfSystem(engine::SystemLanguage language) {
    using engine::SystemLanguage;
    using framework::Languages;
    switch (language) {
        case SystemLanguage::Belarusian:
        case SystemLanguage::Bulgarian:
        case SystemLanguage::Russian:
        case SystemLanguage::Ukrainian:
            return Languages::UA;
        case SystemLanguage::Polish:
            return Languages::PL;
        case SystemLanguage::German:
            return Languages::DE;
        // The Hindi texts are for Hindi speakers; every other language (Indonesian too) reads English.
        case SystemLanguage::Hindi:
            return Languages::HI;
        default:
            return Languages::EN;
    }
}

void Splash::Awake() {
    if (_progressBar) _progressBar->SetFillAmount(0);
    if (_txtVersion) {
        std::string version;
        try {
            version = engine::Application::version();
        } catch (const std::exception& e) {
            framework::CustomDebug::LogError(std::string("No version text: ") + e.what());
        }
        // A version text of 12 shows as v0.12; when reading it throws, the label stays at v0. and
        // the start-up goes on.
        _txtVersion->SetText("v0." + version);
    }
    // Overrides an earlier SetWithDelay, so a caller that wants no pauses has to set that after
    // Awake.
    _withDelay = true;
    // The click only raises a flag, which WaitForRetry polls; it runs no step itself.
    if (_btnRetry) Own(_btnRetry->OnClick().Subscribe([this] { _retryRequested = true; }));

    // One call appends to all three lists, which keeps them equally long: LoaderAsync reads them
    // with the same index.
    auto add = [this](const char* name, engine::Task<> (Splash::*step)(), bool optional) {
        _actionsAsyncs.push_back([this, step] { return (this->*step)(); });
        _stepNames.push_back(name);
        _stepOptional.push_back(optional);
    };
    // The order is binding: Base plugs in the wiring, reconciles the progress and installs the
    // quit hook before InitHandlers starts the services.
    add("CheckInternet", &Splash::CheckInternet, false);
    add("InitServerTime", &Splash::InitServerTime, false);
    add("Base", &Splash::Base, false);
    add("InitServices", &Splash::InitServices, true);
    add("InitHandlers", &Splash::InitHandlers, false);
    add("CheatsInit", &Splash::CheatsInit, true);
}

void Splash::Start() { (void)StartTask(LoaderAsync()); }

void Splash::FixedUpdate() {
    if (!_progressBar || !_txtPercentLoad) return;
    // The fill shown now, not the target; ties go to the even neighbour (12.5 shows 12, 13.5 shows 14).
    const int percent = static_cast<int>(std::nearbyint(_progressBar->FillAmount() * 100.0f));
    _txtPercentLoad->SetText(std::to_string(percent) + "%");
}

engine::Task<> Splash::LoaderAsync() {
    const int n = static_cast<int>(_actionsAsyncs.size());
    for (int i = 0; i < n; ++i) {
        bool skipped = false;
        for (;;) {
            // A catch block may not contain co_await, so the message is carried out of it and the
            // waiting is done afterwards.
            std::string failure;
            // A splash that goes never comes back here, so a cancellation met inside a step is its failure too.
            try {
                // Each attempt calls the step anew and so gets a fresh task that begins at the
                // step's first line; earlier steps are not repeated.
                co_await StartTask(_actionsAsyncs[static_cast<std::size_t>(i)]());
                break;
            } catch (const std::exception& e) {
                failure = e.what();
            }
            framework::CustomDebug::LogError(failure);
            if (_stepOptional[static_cast<std::size_t>(i)]) {
                skipped = true;
                break;
            }
            co_await WaitForRetry(_stepNames[static_cast<std::size_t>(i)]);
        }
        if (skipped) continue;
        // The last step fills the bar exactly, the others stop a little short. With six steps the
        // third (i = 2) aims at 3/6 less 0.01 to 0.07, so between 0.43 and 0.49. Targets lie 1/6
        // apart and the random part varies by only 0.06, so the bar is never sent backwards.
        const float target = i == n - 1 ? 1.0f
                                        : static_cast<float>(i + 1) / static_cast<float>(n) +
                                              engine::Random::Range(-0.07f, -0.01f);
        if (_progressBar) _progressBar->SmoothSetFillAmount(target);
        if (_withDelay) co_await Pause(engine::Random::Range(_delayMinBetweenAction, _delayMaxBetweenAction));
    }
    if (_withDelay) co_await Pause(_delayToLoadScene);
    // A throwing listener must not keep the player on the splash: it is logged and the first scene
    // is still loaded.
    try {
        framework::GameLaunch::RaiseLaunchGame();
    } catch (const std::exception& e) {
        framework::CustomDebug::LogError(std::string("A listener of the game's launch failed: ") + e.what());
    }
    LoadFirstScene();
}

engine::Task<> Splash::Pause(float seconds) { co_await engine::Delay(Milliseconds(seconds)); }

engine::Task<> Splash::WaitForRetry(const std::string& stepName) {
    framework::CustomDebug::LogError("The start-up step " + stepName + " failed: waiting for the player to retry");
    // Cleared before the dialog opens, or a click left from an earlier failure would end this wait
    // at once.
    _retryRequested = false;
    ShowModal(_modalError, true);
    co_await engine::WaitUntilTask([this] { return _retryRequested; });
    ShowModal(_modalError, false);
}

void Splash::LoadFirstScene() {
    const progress::Progress::Tutorial::Pattern* firstBattle =
        progress::Progress::Instance()->tutorial.Get(progress::TutorialsPatterns::BattleLevel_LearnBase);
    // Only a completed record leads to the lobby; a missing one is treated like an unfinished
    // lesson.
    if (firstBattle && firstBattle->isCompleted) {
        SceneLoader::LoadScene(Scenes::Lobby);
        return;
    }
    if (!firstBattle) framework::CustomDebug::LogError("No saved record of the first battle's lesson: it is played");
    SceneLoader::LoadSceneWithPreloader(Scenes::BattleTutorial);
}

// Only a definite NoInternet keeps the loop going. A doubtful answer passes on to InitServerTime,
// which holds the sequence until the clock is set.
engine::Task<> Splash::CheckInternet() {
    using Status = framework::InternetConectionChecker::Status;
    for (;;) {
        const Status status = co_await framework::InternetConectionChecker::CheckAsync(CHECK_INTERNET_TIMEOUT_MILLISECONDS);
        // A time-out, a cancellation or a failing probe is no proof of a missing network.
        if (status != Status::NoInternet) {
            ShowModal(_modalNoInternet, false);
            co_return;
        }
        ShowModal(_modalNoInternet, true);
        framework::CustomDebug::LogError("No Internet");
        co_await engine::Delay(RETRY_MILLISECONDS);
    }
}

engine::Task<> Splash::InitServerTime() {
    // The clock may already be set, for instance by an earlier splash of the same run.
    if (framework::ServerTime::IsConneted()) co_return;
    for (;;) {
        const bool connected = co_await framework::ServerTime::TryInitAsync();
        if (connected) {
            ShowModal(_modalNoInternet, false);
            co_return;
        }
        ShowModal(_modalNoInternet, true);
        framework::CustomDebug::LogError("Cant Init Server Time");
        co_await engine::Delay(RETRY_MILLISECONDS);
    }
}

// A retry runs all three parts again, so each has to bear repetition: the hooks check their flags,
// the first-run choice clears its own, and the texts and the fetch are guarded by a query.
engine::Task<> Splash::Base() {
    BaseBeforeFirstRun();
    co_await FirstRun();
    BaseAfterFirstRun();
    if (_withDelay) co_await engine::Delay(STEP_END_MILLISECONDS);
}

// The pause is taken on later runs too, so with delays on Base always spends 2 x 100 ms in pauses.
engine::Task<> Splash::FirstRun() {
    ChooseFirstRunLanguage();
    if (_withDelay) co_await engine::Delay(STEP_END_MILLISECONDS);
}

// Has to keep the same parts in the same order as Base.
void Splash::BaseWithoutPauses() {
    BaseBeforeFirstRun();
    ChooseFirstRunLanguage();
    BaseAfterFirstRun();
}

void Splash::BaseBeforeFirstRun() {
    engine::Application::SetTargetFrameRate(FRAME_RATE);
    InstallSaveHook();
    engine::Application::SetRunInBackground(false);
    framework::SoundManager::SetVolumes(std::make_shared<progress::SettingsSoundVolumes>());
    framework::SoundManager::Instance()->Init();
    StartUpWiring::Install();
    progress::Progress::Instance()->ModifyByConfigs();
}

void Splash::ChooseFirstRunLanguage() {
    progress::Progress& progress = *progress::Progress::Instance();
    if (!progress.game.isFirstRun) return;
    // Cleared so that a later start keeps the language the player has chosen since. Nothing is
    // saved here; the save hook writes both values at the next scene switch.
    progress.game.isFirstRun = false;
    progress.settings.language = LanguageOfSystem(engine::Application::systemLanguage());
}

void Splash::BaseAfterFirstRun() {
    InstallQuitHook();
    InitLocalizer();
    // Comes after InitLocalizer, so the language hook is already listening when the saved language
    // is applied.
    framework::Localizer::Change(progress::Progress::Instance()->settings.language);
    // Keeps a retry or a second splash from starting another fetch while one is under way.
    if (!ServerData::IsRefreshing()) ServerData::Refresh();
}

void Splash::InitLocalizer() {
    if (framework::Localizer::IsInited()) return;
    framework::Localizer::Init();
    TheHooks().language = framework::Localizer::OnChanged().Subscribe(&Splash::OnLanguageChanged);
}

engine::Task<> Splash::InitServices() {
    if (!framework::MultyPlatformsAuthentificator::IsAuthenticated()) framework::MultyPlatformsAuthentificator::Authenticate();
    if (_withDelay) co_await engine::Delay(STEP_END_MILLISECONDS);
}

engine::Task<> Splash::InitHandlers() {
    BackgroundServices::RunAll();
    if (_withDelay) co_await engine::Delay(STEP_END_MILLISECONDS);
}

engine::Task<> Splash::CheatsInit() {
    Hooks& hooks = TheHooks();
    if (!hooks.cheatsBuilt) {
        // Set before the builder runs: if it throws, the step is skipped and a later splash does
        // not try again.
        hooks.cheatsBuilt = true;
        if (hooks.buildCheats) hooks.buildCheats();
    }
    // Makes this function a coroutine although it awaits nothing, so a throwing builder fails the
    // task like any other step.
    co_return;
}

// Has to be called before CheatsInit first runs; after that the flag keeps a new builder from
// being used.
void Splash::SetCheatsBuilder(std::function<void()> build) { TheHooks().buildCheats = std::move(build); }

void Splash::InstallSaveHook() {
    Hooks& hooks = TheHooks();
    if (hooks.saveInstalled) return;
    hooks.saveInstalled = true;
    hooks.save = SceneLoader::OnSceneLoading().Subscribe([](Scenes scene) {
        // A failed save is logged and goes no further than this listener.
        try {
            progress::Progress::Instance()->Save();
        } catch (const std::exception& e) {
            framework::CustomDebug::LogError("The progress could not be saved before the switch to " +
                                             SceneLoader::GetSceneName(scene) + ": " + e.what());
        }
    });
}

void Splash::InstallQuitHook() {
    Hooks& hooks = TheHooks();
    if (hooks.quitInstalled) return;
    hooks.quitInstalled = true;
    hooks.quit = framework::OnApplicationEventsChecker::OnQuit().Subscribe([] { BackgroundServices::StopAll(); });
}

void Splash::OnLanguageChanged(framework::Languages language) {
    progress::Progress::Instance()->settings.language = language;
    // These unit texts are stored copies, so they have to be looked up again after each change of
    // language.
    framework::GameFuncs::STR_TIME_D = framework::Localizer::Localize("D");
    framework::GameFuncs::STR_TIME_H = framework::Localizer::Localize("H");
    framework::GameFuncs::STR_TIME_M = framework::Localizer::Localize("M");
    framework::GameFuncs::STR_TIME_S = framework::Localizer::Localize("S");
}

void Splash::ResetForTests() {
    Hooks& hooks = TheHooks();
    // The tokens are the handles to the subscriptions, so they are used before the struct holding
    // them is replaced.
    hooks.save.Remove();
    hooks.quit.Remove();
    hooks.language.Remove();
    hooks = Hooks{};
}

}  // namespace app
