// The two battle set-ups and the player's sides: who fights with which deck, and what the battle against the
// computer does when it ends and when the game comes back from the background.
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "battle/level/AIBattleLevel.h"
#include "battle/level/ProgressLevelPlayer.h"
#include "battle/level/TutorialAIBattleLevel.h"
#include "battle/level/TutorialLevelController.h"
#include "battle/level/TutorialProgressLevelPlayer.h"
#include "data/cards/CardsTypesHelper.h"
#include "data/enums/Cards.h"
#include "data/enums/SpellsCards.h"

namespace battletest {

namespace {

// Builds the sides of a battle from the saved progress and checks the profiles and decks, the
// latter as text through Describe and Deck. The battle against the computer is then run with the
// deck rule, computer player and overlay replaced by recorders, which AIBattle plugs in before a
// test calls SetUpScene. From there a test ends the battle, pauses the application or destroys the
// scene, and looks at what the recorders, the log and the loaded scenes hold.
std::string Describe(const progress::AbstractCardModel& model) {
    return model.Data().CardType().ToString() + " tier " + std::to_string(model.Tier());
}
// Keeps the order of the models, so comparing two results also checks that heroes come before
// spell cards.
std::vector<std::string> Deck(const ILevelPlayer& player) {
    std::vector<std::string> out;
    for (const auto& model : player.GetCardsModels()) out.push_back(Describe(*model));
    return out;
}

// Plays nothing; its name is enough to recognise it in the set-up and in the log.
class TestComputerPlayer : public IComputerPlayer {
public:
    std::string TypeAI() const override { return "TestAI"; }
};

}  // namespace

TEST(RatingOffset, IsTheDrawOverFiveRoundedTimesFive) {
    struct Case {
        int r;
        int offset;
    };
    // The pairs sit on both sides of the rounding borders: -98 / 5 = -19.6 rounds to -20 and gives
    // -100, while -97 / 5 = -19.4 gives -95. A whole number over five never ends in exactly a
    // half, so the rule for halves plays no part.
    for (const Case& c : std::vector<Case>{{-100, -100}, {-98, -100}, {-97, -95}, {-3, -5}, {-2, 0}, {0, 0},
                                           {2, 0}, {3, 5}, {97, 95}, {98, 100}, {99, 100}}) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(AIBattleLevel::RatingOffset(c.r), c.offset);
    }
}

TEST(RatingOffset, StaysWithinAHundredInStepsOfFiveWithThinnerEnds) {
    std::map<int, int> chances;
    // Covers the draw's whole range, whose upper end 100 is excluded.
    for (int r = -100; r < 100; ++r) ++chances[AIBattleLevel::RatingOffset(r)];
    for (const auto& [offset, count] : chances) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(offset % 5, 0);
        // -100 comes from -100, -99 and -98, but 100 just from 98 and 99, as 100 itself is not
        // drawn. The 39 offsets between them have five draws each: 3 + 2 + 39 * 5 = 200.
        EXPECT_EQ(count, offset == -100 ? 3 : offset == 100 ? 2 : 5);
    }
    EXPECT_EQ(chances.begin()->first, -100);
    EXPECT_EQ(chances.rbegin()->first, 100);
    EXPECT_EQ(chances.size(), 41u);
}

class LevelSetUp : public LevelFixture {};

TEST_F(LevelSetUp, TheSavedDeckGivesItsHeroesThenItsSpellCardsSkippingFreePlaces) {
    auto& p = P();
    const int dionl = p.cards.Add(data::Cards::Dionl).Id();
    const int aldero = p.cards.Add(data::Cards::Aldero).Id();
    // A tier other than 1 shows that the deck takes the tier from the saved card.
    p.cards.FindById(aldero)->tier = 3;
    const int spell = p.spellsCards.Add(engine::Enum<data::SpellsCards>::Values().front()).Id();
    // Places start free. Of the four hero places 0 and 2 are filled below, and of the two spell
    // places the second, so there are gaps before, between and after cards.
    p.battleDeck._cardPlaces.resize(4);
    p.battleDeckSpellsCard._cardPlaces.resize(2);
    // Steps with std::next, so it serves both decks and does not need their places to be
    // indexable.
    auto place = [](auto& deck, std::size_t index) -> progress::PlaceCard& {
        return *std::next(deck._cardPlaces.begin(), static_cast<std::ptrdiff_t>(index));
    };
    place(p.battleDeck, 0).progressCardId = dionl;
    place(p.battleDeck, 2).progressCardId = aldero;
    place(p.battleDeckSpellsCard, 1).progressCardId = spell;

    const ProgressLevelPlayer player(p);
    // Addresses are compared: the side must use the saved profile itself, not a copy with the same
    // values.
    EXPECT_EQ(&player.PlayerData(), &p.player);
    // The name is worked out from the first spell in the enum, the same one that was added above,
    // so the test does not depend on which spell that is.
    const std::string spellName =
        framework::EnumValue::Of(engine::Enum<data::SpellsCards>::Values().front()).ToString();
    EXPECT_EQ(Deck(player), (std::vector<std::string>{"Cards.Dionl tier 1", "Cards.Aldero tier 3", spellName + " tier 1"}));
}

TEST_F(LevelSetUp, TheTutorialPitsTheSavedProfileWithSihetiusAtTierFourteenAgainstDionlAtTierOne) {
    // A level other than 1, so that the opponent's level below can be seen to follow the player's.
    P().player.level = 3;
    P().cards.Add(data::Cards::Aldero);  // the saved deck plays no part
    P().battleDeck._cardPlaces.resize(4);
    P().battleDeck._cardPlaces.front().progressCardId = P().cards.Items().front().Id();
    // The saved card is really placed in the deck; a set-up that used the saved deck would show
    // Aldero.
    auto* setUpObject = engine::GameObject::Create("TutorialSetUp");
    setUpObject->SetActive(false);  // its own Init of the level is not what is tried here
    const auto* setUp = setUpObject->AddComponent<TutorialAIBattleLevel>();

    // Called directly: the data is built without a level being wired to the set-up.
    const AbstractLevelController::Data data = setUp->BuildLevelData();

    EXPECT_EQ(data.delayToStart, 3.0f);
    EXPECT_EQ(&data.playerTeam_1->PlayerData(), &P().player);
    EXPECT_EQ(Deck(*data.playerTeam_1), (std::vector<std::string>{"Cards.Sihetius tier 14"}));
    EXPECT_EQ(data.playerTeam_2->PlayerData().Login(), "TutEnemy AI");
    EXPECT_EQ(data.playerTeam_2->PlayerData().Level(), 3);
    EXPECT_EQ(Deck(*data.playerTeam_2), (std::vector<std::string>{"Cards.Dionl tier 1"}));
}

// The same draws, an ordinary level and a tutorial one: the draw that gives the ordinary level Team_2 first
// still gives the tutorial Team_1.
template <class TLevel>
class FirstTurnOf : public LevelFixtureOf<TLevel> {
protected:
    // Returns the team that moves first when the draws are at their highest. The base class
    // depends on TLevel, so inherited names need this->, and MakeHero also needs the template
    // keyword for its angle bracket to be parsed.
    Teams FirstTeam() {
        UseEdgeRandom random(true);
        auto& hero = this->template MakeHero<data::HeroesCardsConfig::Dionl>({{50, 5, 10}});
        this->SetUpBattle({this->Hero(hero)}, {this->Hero(hero)}, 0.1f);
        bool started = false;
        auto token = this->level->OnStarted().Subscribe([&] { started = true; });
        // Bounded, so a battle that never starts fails the check below instead of hanging.
        for (int i = 0; i < 100 && !started; ++i) this->world.RunFrame();
        EXPECT_TRUE(started);
        const Teams first = this->level->PlayersTurnsController().CurrentTurn();
        EXPECT_EQ(this->Elixir(first), 4);
        return first;
    }
};
using OrdinaryFirstTurn = FirstTurnOf<LevelController>;
using TutorialFirstTurn = FirstTurnOf<TutorialLevelController>;

TEST_F(OrdinaryFirstTurn, GoesToTheDrawnTeam) { EXPECT_EQ(FirstTeam(), Teams::Team_2); }
TEST_F(TutorialFirstTurn, AlwaysGoesToTeamOne) { EXPECT_EQ(FirstTeam(), Teams::Team_1); }

// The battle against the computer with the deck rule and the computer player plugged in by the test.
class AIBattle : public LevelFixture {
protected:
    // The level already exists here, but the set-up behaviour is made later, in SetUpScene, so
    // these slots are in place when it runs.
    AIBattle() {
        BattleServices::maxDeltaLevel = [] { return 2; };
        BattleServices::selectCards = [this](const BattleServices::CardModels& opponentCards,
                                             const std::vector<const data::IBaseCardData*>& availableCards) {
            selections.push_back({opponentCards.size(), availableCards});
            BattleServices::CardModels out;
            // Just the hero selection yields a card, so the opponent's hand holds exactly one. The
            // empty check comes first because front() needs an element.
            if (!availableCards.empty() && availableCards.front()->CardType().Is<data::Cards>())
                out.push_back(Hero(MakeHero<data::HeroesCardsConfig::Dionl>({{50, 5, 10}})));
            return out;
        };
        BattleServices::makeComputerPlayer = [this](Teams team, FuncGetLevelTeamData getLevelTeamData,
                                                    BattleCardsManager& battleArea, FuncGetElixir getElixir) {
            computerTeam = team;
            computerArea = &battleArea;
            // The lookups are made during the call, which needs the level to hold its team data by
            // then. The addresses are kept so that a test can compare them with the level's own.
            computerElixir = getElixir(team);
            computerHand = &getLevelTeamData(team).PlacedCardsInHand();
            return std::make_unique<TestComputerPlayer>();
        };
        BattleServices::showRandomMediation = [this] { ++mediations; };
    }

    // The set-up behaviour made as the scene builder makes it: wired before its creation calls.
    AIBattleLevel* SetUpScene() {
        // Declared outside the block because the scope has to close first: that is when the
        // creation calls come, with the level already wired, and the level gets its data. The
        // timer starts after that, so the level hears a turn start before it.
        AIBattleLevel* setUp = nullptr;
        {
            engine::World::BuildScope scope;
            setUp = engine::GameObject::Create("AIBattleLevel", scene)->AddComponent<AIBattleLevel>();
            setUp->SetLevelController(level);
        }
        StartTimer();
        return setUp;
    }
    progress::PlayerStatistics::Level& Statistics() { return P().player.statistics.defaultBattleLevel; }
    int AnalyticsLines(const std::string& value) {
        const std::string line = "LogEventFA => level_battle_default level " + value;
        return static_cast<int>(std::count_if(log.Lines().begin(), log.Lines().end(),
                                              [&](const auto& l) { return l.text == line; }));
    }

    // One call of the deck rule: how many opponent cards it was given, and the catalogue cards it
    // could choose from.
    struct Selection {
        std::size_t opponentCards;
        std::vector<const data::IBaseCardData*> availableCards;
    };
    std::vector<Selection> selections;
    Teams computerTeam = Teams::Undefined;
    BattleCardsManager* computerArea = nullptr;
    framework::ValueComponent* computerElixir = nullptr;
    TeamPlacedCardsInHand* computerHand = nullptr;
    int mediations = 0;
};

TEST_F(AIBattle, TheOpponentHasThePlayersLevelANearbyRatingADeckByTheRuleAndAComputerPlayer) {
    P().player.level = 4;
    P().player.mmr = 500;
    UseEdgeRandom random(false);
    AIBattleLevel* setUp = SetUpScene();

    const auto& opponent = level->GetLevelTeamData(Teams::Team_2);
    EXPECT_EQ(opponent.PlacedCardsInHand().GetCards().size(), 1u);
    // One selection per card kind, heroes first, each over the catalogue cards the level may offer.
    ASSERT_EQ(selections.size(), 2u);
    // Relies on the selections coming in the order of keyValuePairs. A card is on offer up to the
    // player's level plus the allowed difference, here 4 + 2 = 6.
    for (std::size_t i = 0; i < selections.size(); ++i) {
        const auto& kind = data::CardsTypesHelper::keyValuePairs()[i];
        std::vector<const data::IBaseCardData*> expected;
        for (const auto* card : kind.second.cardsConfig().AllCards())
            if (card->MinPlayerLevelToDrop() <= 4 + 2) expected.push_back(card);
        EXPECT_EQ(selections[i].availableCards, expected);
        EXPECT_EQ(selections[i].opponentCards, 0u);
    }
    EXPECT_EQ(computerTeam, Teams::Team_2);
    EXPECT_EQ(computerArea, area);
    EXPECT_EQ(computerElixir, &level->GetElixir(Teams::Team_2));
    EXPECT_EQ(computerHand, &opponent.PlacedCardsInHand());
    ASSERT_NE(setUp->ComputerPlayer(), nullptr);
    EXPECT_EQ(setUp->ComputerPlayer()->TypeAI(), "TestAI");
    EXPECT_TRUE(log.Contains(" - AI: "));
    EXPECT_TRUE(log.Contains("TestAI"));

    // The opponent's profile, at the lowest and the highest draw of the rating offset.
    for (bool highest : {false, true}) {
        // Takes the place of the outer source. Its end resets the source altogether, so the outer
        // one does not come back after the first pass, and each pass sets its own.
        UseEdgeRandom edge(highest);
        const auto data = setUp->BuildLevelData();
        EXPECT_EQ(data.playerTeam_2->PlayerData().Level(), 4);
        // The lowest draw is -100, so 500 - 100 = 400. The highest is 99, which rounds to 100 and
        // gives 600.
        EXPECT_EQ(data.playerTeam_2->PlayerData().MMR(), highest ? 600 : 400);
        // Searched for rather than compared as a whole list, since building the data may ask for
        // other draws too.
        EXPECT_TRUE(std::find(edge.source->asked.begin(), edge.source->asked.end(), "-100..100") !=
                    edge.source->asked.end());
        EXPECT_EQ(&data.playerTeam_1->PlayerData(), &P().player);
    }
}

struct EndCase {
    const char* name;
    bool victory;
    int wins, looses;  // before the battle
    std::vector<std::string> transcript;
    std::vector<std::string> analytics;  // the values of the level parameter sent
    int mediations;                      // overlays shown after the end
};
// GoogleTest finds this by its name and signature and prints a case by its name in failure
// messages.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class AIBattleEnd : public AIBattle, public ::testing::WithParamInterface<EndCase> {};

// The start-up services subscribed before the scene was set up; a listener that subscribes after the scene
// shows that the scene's statistics come in between.
TEST_P(AIBattleEnd, ReachesTheServicesFirstThenTheScenesStatisticsAnalyticsAndOverlay) {
    const EndCase& c = GetParam();
    // Written straight to the fields before the scene is set up, so the battle's end adds one to
    // the case's own numbers.
    Statistics().wins = c.wins;
    Statistics().looses = c.looses;
    std::vector<std::string> transcript;
    // Makes a listener that signs its entries. The label is captured by value because it is a
    // parameter that is gone once record returns; the transcript lives to the end of the test.
    auto record = [&transcript](const char* who) {
        return [&transcript, who](Teams winner) {
            transcript.push_back(std::string(who) + ": " + engine::Enum<Teams>::Name(winner));
        };
    };
    engine::ScopedSubscription service(LevelController::OnFinishBattle().Subscribe(record("service")));
    engine::ScopedSubscription wins(
        Statistics().OnAddedWins().Subscribe([&](auto& s) { transcript.push_back("wins " + std::to_string(s.wins)); }));
    engine::ScopedSubscription looses(Statistics().OnAddedLooses().Subscribe(
        [&](auto& s) { transcript.push_back("looses " + std::to_string(s.looses)); }));
    SetUpScene();
    engine::ScopedSubscription after(LevelController::OnFinishBattle().Subscribe(record("after the scene")));

    c.victory ? level->Victory() : level->Defeat();

    EXPECT_EQ(transcript, c.transcript);
    std::vector<std::string> analytics;
    // Cuts out the sent value: rfind with position 0 matches just at the start of the line, and
    // the rest after the prefix is kept in the order sent.
    for (const auto& line : log.Lines())
        if (line.text.rfind("LogEventFA => level_battle_default level ", 0) == 0)
            analytics.push_back(line.text.substr(std::string("LogEventFA => level_battle_default level ").size()));
    EXPECT_EQ(analytics, c.analytics);
    EXPECT_EQ(level->LevelEnd(), c.victory ? LevelEnds::Victory : LevelEnds::Defeat);
    // The overlay is due half a second after the end: not yet at 0.4 s, there by 0.6 s. The two
    // seconds after that show that it does not come again.
    RunSeconds(0.4);
    EXPECT_EQ(mediations, 0);
    RunSeconds(0.2);
    EXPECT_EQ(mediations, c.mediations);
    RunSeconds(2);
    EXPECT_EQ(mediations, c.mediations);
}

// The overlay shows on wins 15 and 30, not on 1, 10 or 16. The battle count includes the one just
// ended: 29 + 10 + 1 = 40, 5 + 4 + 1 = 10 and 9 + 10 + 1 = 20 send a second value, while 14 + 3 +
// 1 = 18 sends none. The case names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, AIBattleEnd,
    ::testing::Values(
        EndCase{"Victory", true, 0, 0, {"service: Team_1", "wins 1", "after the scene: Team_1"}, {"victory"}, 0},
        EndCase{"Defeat", false, 0, 0, {"service: Team_2", "looses 1", "after the scene: Team_2"}, {"defeat"}, 0},
        EndCase{"FifteenthWin", true, 14, 3, {"service: Team_1", "wins 15", "after the scene: Team_1"}, {"victory"}, 1},
        EndCase{"SixteenthWin", true, 15, 3, {"service: Team_1", "wins 16", "after the scene: Team_1"}, {"victory"}, 0},
        EndCase{"ThirtiethWinAndFortiethBattle", true, 29, 10,
                {"service: Team_1", "wins 30", "after the scene: Team_1"}, {"victory", "battles_played_40"}, 1},
        EndCase{"TenthBattleLost", false, 5, 4, {"service: Team_2", "looses 5", "after the scene: Team_2"},
                {"defeat", "battles_played_10"}, 0},
        EndCase{"TwentiethBattleWon", true, 9, 10, {"service: Team_1", "wins 10", "after the scene: Team_1"},
                {"victory", "battles_played_20"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIBattle, TheOverlayIsNotShownOnceTheSceneIsGone) {
    // The win below is the fifteenth, which would show the overlay if the scene were still there
    // when the half second is over.
    Statistics().wins = 14;
    SetUpScene();
    level->Victory();
    RunSeconds(0.2);
    engine::Destroy(scene);
    RunSeconds(1);
    EXPECT_EQ(mediations, 0);
}

TEST_F(AIBattle, MoreThanEightSecondsInTheBackgroundLeavesForTheLobby) {
    SetUpScene();
    world.SendApplicationPause(true);
    // The two stays lie on either side of the limit: 7.9 s changes nothing, 8.1 s loads the lobby
    // once the game is back.
    RunSeconds(7.9);
    world.SendApplicationPause(false);
    EXPECT_TRUE(loadedScenes.empty());
    world.SendApplicationPause(true);
    RunSeconds(8.1);
    world.SendApplicationPause(false);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Lobby"}));
}

TEST_F(AIBattle, TheBackgroundRuleEndsWithTheScene) {
    SetUpScene();
    engine::Destroy(scene);
    // Lets the destruction take effect before the pause is sent.
    world.RunFrame();
    world.SendApplicationPause(true);
    // Longer than the eight-second limit, so a rule that outlived its scene would load the lobby.
    RunSeconds(9);
    world.SendApplicationPause(false);
    EXPECT_TRUE(loadedScenes.empty());
}

}  // namespace battletest
