// Analytics, sign-in and the rating dialog over the platform's services.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/PlatformServices.h"
#include "framework/services/AndroidAuthenticator.h"
#include "framework/services/Analytics.h"
#include "framework/services/AppReviews.h"
#include "framework/services/EditorAuthenticator.h"
#include "framework/services/EditorStoreReview.h"
#include "framework/services/MultyPlatformsAuthentificator.h"

using namespace framework;

namespace {
// The defaulted comparison lets whole vectors of events be compared, which checks order and count
// as well as content.
struct Event {
    std::string name, parameter, value;
    bool operator==(const Event&) const = default;
};

// Writes into a vector owned by the fixture, so that vector must outlive the service. TearDown
// replaces the service while the fixture's members still exist.
class RecordingAnalytics : public engine::IAnalyticsService {
public:
    explicit RecordingAnalytics(std::vector<Event>& events, bool throws = false) : _events(events), _throws(throws) {}
    void LogEvent(const std::string& n, const std::string& p, const std::string& v) override {
        // Throws before recording, so a failed call leaves no event behind.
        if (_throws) throw std::runtime_error("analytics is down");
        _events.push_back({n, p, v});
    }

private:
    std::vector<Event>& _events;
    bool _throws;
};

// Answers inside Authenticate itself, so no frames have to run before a test reads the outcome.
// The signed-in flag is set before the callback, so a callback that asks IsAuthenticated already
// sees the new state.
class ScriptedAccount : public engine::IGameServicesAccount {
public:
    explicit ScriptedAccount(engine::SignInStatus answer) : _answer(answer) {}
    void Authenticate(std::function<void(engine::SignInStatus)> completed) override {
        _signedIn = _answer == engine::SignInStatus::Valid;
        // The callback may be empty: the start-up style call in the SignIn test passes none.
        if (completed) completed(_answer);
    }
    bool IsAuthenticated() const override { return _signedIn; }
    void ShowAchievementsUI() override { ++achievementsShown; }
    // Static because the account is handed over to PlatformServices and the test keeps no pointer
    // to it; the count is shared by all instances.
    static inline int achievementsShown = 0;

private:
    engine::SignInStatus _answer;
    bool _signedIn = false;
};

class PlatformFacades : public ::testing::Test {
protected:
    // The services and the authenticator's error text are static state, so without this step they
    // would carry over into the next test.
    void TearDown() override {
        engine::PlatformServices::SetAnalytics(nullptr);
        engine::PlatformServices::SetGameServices(nullptr);
        engine::PlatformServices::SetAppRating(nullptr);
        AndroidAuthenticator::Error.clear();
    }
    engine::LogCapture log;
    std::vector<Event> events;
};
}  // namespace

// The enum overload sends the enumerators' own names, so renaming an enumerator changes what the
// service receives. The string overload passes its text through as it is.
TEST_F(PlatformFacades, AnEventCarriesTheEnumNames) {
    engine::PlatformServices::SetAnalytics(std::make_unique<RecordingAnalytics>(events));
    Analytics::LogEventFA(Analytics::EventsFA::level_battle_default, Analytics::ParametersFA::level, "victory");
    Analytics::LogEventFA(Analytics::EventsFA::tutorial_start_level, Analytics::ParametersFA::tutorial, "3");
    Analytics::LogEventFA("lobby", "level", "5");
    EXPECT_EQ(events, (std::vector<Event>{{"level_battle_default", "level", "victory"},
                                          {"tutorial_start_level", "tutorial", "3"},
                                          {"lobby", "level", "5"}}));
    EXPECT_TRUE(log.Contains("LogEventFA => level_battle_default level victory"));
}

// Both overloads must catch the service's exception and put its text in the error log. The success
// line may be written only after the service call has returned.
TEST_F(PlatformFacades, AFailingAnalyticsServiceNeverBreaksTheCaller) {
    engine::PlatformServices::SetAnalytics(std::make_unique<RecordingAnalytics>(events, true));
    EXPECT_NO_THROW(Analytics::LogEventFA(Analytics::EventsFA::lobby, Analytics::ParametersFA::level, "1"));
    EXPECT_NO_THROW(Analytics::LogEventFA("lobby", "level", "1"));
    EXPECT_TRUE(log.ContainsError("analytics is down"));
    EXPECT_FALSE(log.Contains("LogEventFA =>")) << "the event was lost, so it is not logged as sent";
}

TEST_F(PlatformFacades, SignIn) {
    engine::PlatformServices::SetGameServices(std::make_unique<ScriptedAccount>(engine::SignInStatus::Failed));
    EXPECT_FALSE(MultyPlatformsAuthentificator::IsAuthenticated());
    MultyPlatformsAuthentificator::Authenticate();  // no callback, as start-up calls it
    EXPECT_EQ(AndroidAuthenticator::Error, AndroidAuthenticator::ERROR_TEXT);
    EXPECT_TRUE(log.Contains("Login Unsuccessful"));

    // Replacing the account takes effect at once: the next call goes to the new one, with no reset
    // of the authenticator in between.
    engine::PlatformServices::SetGameServices(std::make_unique<ScriptedAccount>(engine::SignInStatus::Valid));
    std::vector<IAuthenticator::Status> outcomes;
    MultyPlatformsAuthentificator::Authenticate([&](IAuthenticator::Status s) { outcomes.push_back(s); });
    // Comparing the whole vector also proves that the callback ran exactly once.
    EXPECT_EQ(outcomes, (std::vector<IAuthenticator::Status>{IAuthenticator::Status::Valid}));
    EXPECT_TRUE(MultyPlatformsAuthentificator::IsAuthenticated());
    MultyPlatformsAuthentificator::ShowAchievementsUI();
    EXPECT_EQ(ScriptedAccount::achievementsShown, 1);

    EditorAuthenticator editor;
    // Cleared so that the editor's single answer is not mixed with the one before.
    outcomes.clear();
    editor.Authenticate([&](IAuthenticator::Status s) { outcomes.push_back(s); });
    EXPECT_EQ(outcomes, (std::vector<IAuthenticator::Status>{IAuthenticator::Status::Valid}));
    EXPECT_TRUE(editor.IsAuthenticated());
}

namespace {
// Counts before it throws, so failed attempts are included in the number.
class FailingRatingDialog : public engine::IAppRatingDialog {
public:
    void Show() override {
        ++shown;
        throw std::runtime_error("the store is unreachable");
    }
    int shown = 0;
};
}  // namespace

TEST_F(PlatformFacades, AFailingRatingDialogIsLoggedAndTheNextShowAsksThePlatformAgain) {
    auto failing = std::make_unique<FailingRatingDialog>();
    // Taken before the move, since ownership passes to PlatformServices. The pointer is used only
    // until the dialog is replaced further down.
    FailingRatingDialog* dialog = failing.get();
    engine::PlatformServices::SetAppRating(std::move(failing));
    EXPECT_NO_THROW(AppReviews::Show());
    EXPECT_NO_THROW(AppReviews::Show());
    // Two calls reached the dialog, so the first failure neither disabled the feature nor was
    // remembered.
    EXPECT_EQ(dialog->shown, 2);
    EXPECT_EQ(log.CountErrors(), 2);
    EXPECT_TRUE(log.ContainsError("the store is unreachable"));

    // With null set, appRating() still returns an object that raises OnShowRequested. The
    // subscription is made after the change so that it belongs to the dialog now in use.
    engine::PlatformServices::SetAppRating(nullptr);
    int requested = 0;
    engine::ScopedSubscription s = engine::PlatformServices::appRating().OnShowRequested().Subscribe([&] { ++requested; });
    AppReviews::Show();
    EXPECT_EQ(requested, 1);
}

TEST_F(PlatformFacades, TheRatingDialogIsAskedOfThePlatform) {
    int requested = 0;
    engine::ScopedSubscription s = engine::PlatformServices::appRating().OnShowRequested().Subscribe([&] { ++requested; });
    AppReviews::Show();
    EXPECT_EQ(requested, 1);
    // The editor variant is shown directly, without the platform's dialog, and leaves a log line
    // as its visible result.
    EditorStoreReview().Show();
    EXPECT_TRUE(log.Contains("Editor Store Review Show"));
}
