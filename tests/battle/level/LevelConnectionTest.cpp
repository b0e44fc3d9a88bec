// The level's connection watcher: made with the level, run when the battle opens, stopped when the level is
// gone; a lost connection leaves for the lobby 2 s later, once, and never after the scene is gone.
#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "battle/level/TutorialLevelController.h"

namespace battletest {

// A watcher the test controls; what is done with it is written to a transcript that outlives it.
class TestWatcher : public IConnectionWatcher {
public:
    TestWatcher(int milliseconds, std::shared_ptr<std::vector<std::string>> transcript)
        : _transcript(std::move(transcript)) {
        _transcript->push_back("made " + std::to_string(milliseconds));
    }
    void Run() override {
        _transcript->push_back("Run");
        _isRunning = true;
    }
    void Stop() override { _transcript->push_back("Stop"); }
    bool IsRunning() const override { return _isRunning; }
    engine::EventView<> OnNoInternetConection() override { return engine::EventView<>(onNoInternetConection); }
    void Lose() { onNoInternetConection.Invoke(); }

private:
    engine::Event<> onNoInternetConection;
    std::shared_ptr<std::vector<std::string>> _transcript;
    bool _isRunning = false;
};

// Plugs the test watcher in before the level is made.
struct WatcherSlot {
    WatcherSlot() {
        BattleServices::makeConnectionWatcher = [transcript = watcherTranscript](int milliseconds) {
            return std::make_unique<TestWatcher>(milliseconds, transcript);
        };
    }
    std::shared_ptr<std::vector<std::string>> watcherTranscript = std::make_shared<std::vector<std::string>>();
};

template <class TLevel>
class ConnectionOf : protected WatcherSlot, public LevelFixtureOf<TLevel> {
protected:
    TestWatcher& Watcher() { return static_cast<TestWatcher&>(this->level->InternetConectionChecker()); }
    // A battle of one hero a side, opened.
    void Open() {
        auto& hero = this->template MakeHero<data::HeroesCardsConfig::Dionl>({{50, 5, 10}});
        this->SetUpBattle({this->Hero(hero)}, {this->Hero(hero)});
        this->world.RunFrame();
    }
    std::vector<std::string>& Transcript() { return *watcherTranscript; }
};

using LostConnection = ConnectionOf<LevelController>;
using TutorialLostConnection = ConnectionOf<TutorialLevelController>;

TEST_F(LostConnection, TheWatcherIsMadeWithTheLevelRunsWhenTheBattleOpensAndIsStoppedWhenTheLevelIsGone) {
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"made 3000"}));
    Open();
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"made 3000", "Run"}));
    engine::Destroy(level->gameObject());
    world.RunFrame();
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"made 3000", "Run", "Stop"}));
}

TEST_F(LostConnection, LogsStopsTheWatcherAndLoadsTheLobbyTwoSecondsLaterOnce) {
    Open();
    Watcher().Lose();
    EXPECT_TRUE(log.ContainsError("OnNoInternetConection"));
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"made 3000", "Run", "Stop"}));
    RunSeconds(1.9);
    EXPECT_TRUE(loadedScenes.empty());
    Watcher().Lose();  // a second report while the lobby is on its way
    RunSeconds(0.2);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Lobby"}));
    RunSeconds(3);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Lobby"}));
}

TEST_F(LostConnection, TheLobbyIsNotLoadedOnceTheSceneIsGone) {
    Open();
    Watcher().Lose();
    RunSeconds(1);
    engine::Destroy(scene);
    RunSeconds(3);
    EXPECT_TRUE(loadedScenes.empty());
}

TEST_F(TutorialLostConnection, IsIgnoredAndTheWatcherGoesOn) {
    Open();
    Watcher().Lose();
    RunSeconds(3);
    EXPECT_TRUE(loadedScenes.empty());
    EXPECT_FALSE(log.ContainsError("OnNoInternetConection"));
    EXPECT_EQ(Transcript(), (std::vector<std::string>{"made 3000", "Run"}));
}

// The rating as the rating service has it when the level is made.
struct RatingSlot {
    RatingSlot() {
        BattleServices::currentRating = [this] { return rating; };
    }
    int rating = 321;
};

class StartRating : protected RatingSlot, public LevelFixture {};

TEST_F(StartRating, IsTheRatingWhenTheLevelWasMadeAndStaysSo) {
    rating = 400;  // the rating changes later (its own listener of the battle's end, for example)
    EXPECT_EQ(level->StartMMR(), 321);
}

}  // namespace battletest
