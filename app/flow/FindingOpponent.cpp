/*
 * Runs a timed search that can end in three ways, each of which must first win TryEnd before it
 * changes the scene. Start launches the connection watcher and the wait together, while Update
 * only advances the clock on screen. _isEnded is never reset, so one object serves one search.
 */
#include "app/flow/FindingOpponent.h"

#include <cmath>
#include <string>

#include "app/flow/SceneLoader.h"
#include "engine/core/Time.h"
#include "framework/utils/CustomDebug.h"
#include "framework/utils/GameFuncs.h"

namespace app {

namespace {
// The whole minutes and seconds of the span, two digits each ("01:05"); hours are not shown.
std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
std::string TimeFindingText(framework::TimeSpan span) {
    return TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}
}  // namespace

FindingOpponent::FindingOpponent() : _internetConectionChecker(MILLISECONDS_TO_CHECK_CONNECTION) {}

void FindingOpponent::Awake() {
    Own(_internetConectionChecker.OnNoInternetConection().Subscribe([this] { OnNoInternetConection(); }));
    Own(_btnCancel->OnClick().Subscribe([this] { OnClickCancel(); }));
}

void FindingOpponent::Start() {
    _internetConectionChecker.Run();
    _findingCor = StartCoroutine(FindingCor());
}

void FindingOpponent::Update() {
    _currentFindingTime += engine::Time::deltaTime();
    // Rounded down to whole seconds: 65.9 s becomes 65 and shows as "01:05".
    _timeSpan = framework::TimeSpan::FromSeconds(std::floor(_currentFindingTime));
    _txtTimeFinding->SetText(TimeFindingText(_timeSpan));
}

void FindingOpponent::OnDestroy() { _internetConectionChecker.Stop(); }

engine::Coroutine FindingOpponent::FindingCor() {
    co_await engine::WaitForSeconds(_rangeSecondFinding.Random());
    if (!TryEnd()) co_return;
    // Only the watcher is stopped here: StopFinding would also stop _findingCor, the very
    // coroutine that is running this line.
    _internetConectionChecker.Stop();
    SceneLoader::LoadScene(SceneLoader::Scenes::BattleAI);
}

void FindingOpponent::OnClickCancel() {
    if (!TryEnd()) return;
    StopFinding();
    SceneLoader::LoadScene(SceneLoader::Scenes::Lobby);
}

void FindingOpponent::OnNoInternetConection() {
    if (!TryEnd()) return;
    framework::CustomDebug::LogError("OnNoInternetConection");
    // Called from inside the watcher's own event; the cancelled token then ends its loop, so the
    // dialog is shown once.
    StopFinding();
    _modalNoInternet->Show();
    framework::GameFuncs::Instance()->DoActionAfterTime(this, SECONDS_TO_LOBBY_AFTER_LOST_CONNECTION, [] {
        SceneLoader::LoadScene(SceneLoader::Scenes::Lobby);
    });
}

bool FindingOpponent::TryEnd() {
    if (_isEnded) return false;
    _isEnded = true;
    return true;
}

void FindingOpponent::StopFinding() {
    StopCoroutine(_findingCor);
    _internetConectionChecker.Stop();
}

}  // namespace app
