// The battle scene against the computer, built by its scene builder and played headless: a deck of the
// player's saved cards against the stand-in computer side, looked at in pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>

#include "battle/level/BattleServices.h"
#include "battle/level/LevelController.h"
#include "battle/table/BattleCardsManager.h"
#include "data/cards/HeroesCardsConfig.h"
#include "engine/automation/UIDriver.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/Matrix2D.h"
#include "engine/ui/UIGraph.h"
#include "framework/localization/Localizer.h"
#include "framework/sound/SoundManagerTemplate.h"
#include "progress/Progress.h"
#include "progress/models/CardsModelFactory.h"
#include "scenes/battle/BattleLevelScenes.h"
#include "tests/scenes/BattleByHand.h"
#include "tests/scenes/SceneBattleFixture.h"

namespace {

using namespace engine;

// The scene drawn at W x H pixels, the player's deck and the stand-in computer side's of the heroes whose
// spells the battle has.
template <int W, int H>
class BattleSceneAt : public scenetest::SceneBattleFixture {
protected:
    BattleSceneAt() {
        world.AddSystem(std::make_shared<EventSystem>());
        world.AddSystem(renderer);
        SetUpPlayer({data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka, data::Cards::Dionl});
        battle::BattleServices::selectCards = [](const battle::BattleServices::CardModels& opponentCards,
                                                 const std::vector<const data::IBaseCardData*>&) {
            battle::BattleServices::CardModels deck;
            const data::Cards heroes[] = {data::Cards::Regutis, data::Cards::Auloka, data::Cards::Dionl};
            for (std::size_t i = 0; i < opponentCards.size(); ++i)
                deck.push_back(progress::CardsModelFactory::CreateHeroCardModel(heroes[i % 3], 1));
            return deck;
        };
    }
    void Shot(const std::string& name) {
        const auto dir = std::filesystem::path(GAME_BINARY_DIR) / "screenshots" / "battle";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(renderer->SaveScreenshot(dir / (name + ".png")));
    }

    // The player's turns played by hand (BattleByHand.h); the picture, when asked for, is taken after the
    // attacks of the second turn.
    int PlayByHand(UIDriver& driver, battle::LevelController& level, bool shots, const std::string& shot = "attacks",
                   int turns = 60) {
        return scenetest::PlayByHand(driver, level, turns, [&](int turn) {
            if (shots && turn == 1) Shot(shot);
        });
    }

    // The battle in a window of this shape, a few turns in: the board's picture covers all the camera shows
    // (no bare edge beside it in a wide window), and the screen is drawn mid-battle with its floating texts.
    void CoversTheWindowAndPlays(const std::string& size) {
        world.LoadSceneNow(scenes::BattleLevelScenes::AI);
        UIDriver driver(world, renderer.get());
        auto* level = world.FindObjectOfType<battle::LevelController>();
        ASSERT_TRUE(level);
        driver.WaitSeconds(1);
        auto* background = driver.Find("Board/Background");
        ASSERT_TRUE(background);
        const auto corners = static_cast<RectTransform*>(background->transform())->GetWorldCorners();
        const Camera* camera = Camera::main();
        const Vector3 low = camera->ViewportToWorldPoint({0, 0, 0});
        const Vector3 high = camera->ViewportToWorldPoint({1, 1, 0});
        EXPECT_LE(corners[0].x, low.x);
        EXPECT_LE(corners[0].y, low.y);
        EXPECT_GE(corners[2].x, high.x);
        EXPECT_GE(corners[2].y, high.y);
        PlayByHand(driver, *level, true, "midbattle-" + size, 3);
    }

    // Where a UI object is drawn in the window, in pixels from the bottom left.
    static Rect DrawnBounds(GameObject* go) {
        const UIElement* e = UIGraph::Shared().Find(go);
        return e ? TransformedBounds(e->world, e->localRect) : Rect{};
    }

    // At the start of the player's first turn: every hand card is whole in the window and clear of the
    // screen's bars (the opponent's backs under the top bar with its elixir, the player's cards above the
    // bottom one), and the player's own cards are drawn large enough to read.
    void HandsClearOfTheBars() {
        world.LoadSceneNow(scenes::BattleLevelScenes::AI);
        UIDriver driver(world, renderer.get());
        auto* level = world.FindObjectOfType<battle::LevelController>();
        ASSERT_TRUE(level);
        auto& team1 = level->GetLevelTeamData(battle::Teams::Team_1);
        ASSERT_TRUE(driver.WaitUntil([&] { return team1.TurnHandler().IsActiveTurn(); }, 60));
        driver.WaitFrames(2);
        const Rect top = DrawnBounds(driver.Find("LevelUI/Top"));
        const Rect bottom = DrawnBounds(driver.Find("LevelUI/Bottom"));
        ASSERT_GT(top.height, 0);
        ASSERT_GT(bottom.height, 0);
        const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
        for (battle::Teams team : {battle::Teams::Team_1, battle::Teams::Team_2}) {
            const auto cards = level->GetLevelTeamData(team).PlacedCardsInHand().GetCards();
            ASSERT_FALSE(cards.empty());
            for (battle::AbstractCard* card : cards) {
                SCOPED_TRACE(std::string(engine::Enum<battle::Teams>::Name(team)) + " " + card->Model()->Data().Caption());
                const Rect r = DrawnBounds(card->gameObject());
                EXPECT_GE(r.x, 0);
                EXPECT_LE(r.xMax(), width);
                if (team == battle::Teams::Team_2) {
                    EXPECT_LE(r.yMax(), top.y) << "under the top bar";
                } else {
                    EXPECT_GE(r.y, bottom.yMax()) << "under the bottom bar";
                    EXPECT_GE(r.width, 0.08f * height) << "too small to read";
                }
            }
        }
    }

    std::shared_ptr<Renderer> renderer =
        std::make_shared<Renderer>(RendererOptions{true, W, H, "battle", {0.05f, 0.06f, 0.09f, 1}});
};

using BattleSceneTest = BattleSceneAt<540, 960>;
using BattleSceneFullHd = BattleSceneAt<1080, 1920>;
using BattleSceneLandscape = BattleSceneAt<1920, 1080>;

TEST_F(BattleSceneFullHd, TheBoardAndScreenFitAPhoneScreen) {
    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    world.RunSeconds(1);
    Shot("opening-1080x1920");
    world.RunSeconds(6);
    Shot("turn-1080x1920");
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    EXPECT_NE(level->PlayersTurnsController().CurrentTurn(), battle::Teams::Undefined);
}

TEST_F(BattleSceneTest, TheBattleOpensDealsBothHandsAndStartsItsFirstTurn) {
    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    world.RunSeconds(1);
    Shot("opening");
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetLevelTeamData(battle::Teams::Team_1).PlacedCardsInHand().GetCards().size(), 4u);
    EXPECT_EQ(level->GetLevelTeamData(battle::Teams::Team_2).PlacedCardsInHand().GetCards().size(), 4u);
    world.RunSeconds(3);
    EXPECT_NE(level->PlayersTurnsController().CurrentTurn(), battle::Teams::Undefined);
    world.RunSeconds(25);
    Shot("turn");
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, APlayerPlacesCardsAttacksByDragsAndEndsTurnsUntilTheResult) {
    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    UIDriver driver(world, renderer.get());
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    auto isPlayersTurn = [&] {
        return level->PlayersTurnsController().CurrentTurn() == battle::Teams::Team_1 &&
               level->GetLevelTeamData(battle::Teams::Team_1).TurnHandler().IsActiveTurn();
    };
    ASSERT_TRUE(driver.WaitUntil(isPlayersTurn, 40));

    auto& area = level->BattleCardsManager();
    auto ofTeam = [&](battle::Teams team) {
        int n = 0;
        for (auto* c : area.GetCards()) n += c->CurrentTeam() == team ? 1 : 0;
        return n;
    };
    // The first card is dragged by hand, finger down, across and up, with a picture half-way.
    const Vector2 from = driver.ScreenPointOf("Board/PlayerHand/HeroCard");
    const Vector2 to = driver.ScreenPointOf("Board/PlayerHalf");
    Input::QueueTouch(0, TouchPhase::Began, from);
    world.RunFrame();
    for (int step = 1; step <= 10; ++step) {
        Input::QueueTouch(0, TouchPhase::Moved, from + (to - from) * (static_cast<float>(step) / 10));
        world.RunFrame();
        if (step == 6) Shot("drag");
    }
    Input::QueueTouch(0, TouchPhase::Ended, to);
    world.RunFrame();
    driver.WaitFrames(2);
    EXPECT_EQ(ofTeam(battle::Teams::Team_1), 1);
    Shot("placed");

    // Turn after turn: place what the elixir pays for, attack the first enemy card with every card that may
    // still cast, end the turn; until the battle is over.
    const int experienceBefore = progress::Progress::Instance()->player.experience;
    const int attacks = PlayByHand(driver, *level, true);
    ASSERT_TRUE(level->IsEndGame());
    EXPECT_GT(attacks, 0);
    ASSERT_TRUE(driver.WaitForVisible("LevelUI/Result/Body", 5)) << driver.WhyNotVisible("LevelUI/Result/Body");
    driver.WaitSeconds(1);
    Shot("result");
    // No spell button is left on the board once its card is gone.
    const std::string tree = driver.DumpTree();
    EXPECT_EQ(tree.find("\"path\":\"Board/ActiveToTargetSpellButton\""), std::string::npos);
    EXPECT_GT(progress::Progress::Instance()->player.experience + progress::Progress::Instance()->player.level * 1000,
              experienceBefore);
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, AHandCardTooDearForTheElixirBlinksTheWarningAndACardHeldAtTheTurnsEndGoesBack) {
    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    UIDriver driver(world, renderer.get());
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    ASSERT_TRUE(driver.WaitUntil(
        [&] { return level->GetLevelTeamData(battle::Teams::Team_1).TurnHandler().IsActiveTurn(); }, 40));
    auto& elixir = level->GetElixir(battle::Teams::Team_1);
    auto& hand = level->GetLevelTeamData(battle::Teams::Team_1).PlacedCardsInHand();

    elixir.SetCurrent(1);
    driver.Tap("Board/PlayerHand/HeroCard");
    EXPECT_TRUE(driver.IsActiveAndVisible("LevelUI/Warnings/WARNING_NOT_ENOUGH_ELIXIR"));
    EXPECT_FALSE(level->GetCardDragger()->IsDragging());

    // A card still held when the turn ends is not placed: it goes back to the hand, the elixir untouched.
    elixir.SetCurrent(5);
    const auto cards = hand.GetCards().size();
    Input::QueueTouch(0, TouchPhase::Began, driver.ScreenPointOf("Board/PlayerHand/HeroCard"));
    world.RunFrame();
    Input::QueueTouch(0, TouchPhase::Moved, driver.ScreenPointOf("Board/PlayerHalf"));
    world.RunFrame();
    ASSERT_TRUE(level->GetCardDragger()->IsDragging());
    level->GetLevelTeamData(battle::Teams::Team_1).TurnHandler().EndTurn();
    EXPECT_FALSE(level->GetCardDragger()->IsDragging());
    Input::QueueTouch(0, TouchPhase::Ended, driver.ScreenPointOf("Board/PlayerHalf"));
    world.RunFrame();
    EXPECT_EQ(hand.GetCards().size(), cards);
    EXPECT_EQ(elixir.Current(), 5);
}

}  // namespace

#include "battle/buffs/AbstractBuff.h"
#include "battle/cards/HeroCard.h"
#include "battle/cards/SpellCard.h"
#include "battle/visuals/CardBuffsVisualizerUI.h"

namespace {

// The kinds of the buffs a card holds, as "Kind Kind ...".
std::string BuffKinds(battle::HeroCard* card) {
    std::string out;
    for (const auto& buff : card->BuffsHandler().Items())
        out += (out.empty() ? "" : " ") + engine::Enum<battle::Buffs>::Name(buff->Type());
    return out;
}

TEST_F(BattleSceneTest, AnAuraCardBesideTwoAlliesFacingAFoggedEnemyShowsEveryBuffIcon) {
    auto& p = P();
    SetDeck({data::Cards::Vulunis, data::Cards::Dionl, data::Cards::Regutis, data::Cards::Auloka});
    p.battleDeckSpellsCard._cardPlaces.clear();
    p.battleDeckSpellsCard._cardPlaces.resize(1);
    p.battleDeckSpellsCard._cardPlaces.begin()->progressCardId = p.spellsCards.Add(data::SpellsCards::FogOfWar).Id();
    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    UIDriver driver(world, renderer.get());
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    auto& area = level->BattleCardsManager();
    auto& team1 = level->GetLevelTeamData(battle::Teams::Team_1);
    auto enemies = [&] { return team1.GetCardsInBattleArea<battle::HeroCard>(battle::Teams::Team_2); };
    ASSERT_TRUE(driver.WaitUntil([&] { return team1.TurnHandler().IsActiveTurn(); }, 60));

    // Three heroes placed as a drop does, the elixir topped up so that one turn holds them all.
    std::vector<Ref<battle::HeroCard>> placed;
    for (data::Cards kind : {data::Cards::Dionl, data::Cards::Regutis, data::Cards::Vulunis}) {
        for (battle::AbstractCard* card : team1.PlacedCardsInHand().GetCards()) {
            auto* hero = dynamic_cast<battle::HeroCard*>(card);
            if (!hero || hero->HeroData()->Type() != kind) continue;
            level->GetElixir(battle::Teams::Team_1).SetCurrent(5);
            ASSERT_TRUE(area.IsCanAddCard(hero));
            area.Add(hero);
            team1.PlacedCardsInHand().Remove(hero);
            placed.emplace_back(hero);
            break;
        }
    }
    ASSERT_EQ(placed.size(), 3u);
    // The computer side's turn, in which it places a card, and the player's turn again.
    team1.TurnHandler().EndTurn();
    ASSERT_TRUE(driver.WaitUntil([&] { return team1.TurnHandler().IsActiveTurn() && !enemies().empty(); }, 60));
    battle::SpellCard* fog = nullptr;
    for (battle::AbstractCard* card : team1.PlacedCardsInHand().GetCards())
        if (auto* spell = dynamic_cast<battle::SpellCard*>(card)) fog = spell;
    ASSERT_TRUE(fog);
    battle::HeroCard* fogged = enemies().front();
    ASSERT_TRUE(fog->Use(fogged));
    driver.WaitSeconds(1.5);
    Shot("aura-turn");

    // Each of the three holds the fury aura's buff once, and every buff of theirs shows its icon.
    for (const auto& ref : placed) {
        battle::HeroCard* card = ref.TryGet();
        ASSERT_TRUE(card);
        const std::string kinds = " " + BuffKinds(card) + " ";
        EXPECT_NE(kinds.find(" DamageIncrese "), std::string::npos) << card->gameObject()->name() << kinds;
        EXPECT_EQ(kinds.find(" DamageIncrese "), kinds.rfind(" DamageIncrese ")) << card->gameObject()->name() << kinds;
        auto* icons = card->gameObject()->GetComponentInChildren<battle::CardBuffsVisualizerUI>();
        ASSERT_TRUE(icons);
        EXPECT_EQ(icons->Buffs().Items().size(), card->BuffsHandler().Items().size()) << card->gameObject()->name();
    }
    EXPECT_NE(BuffKinds(fogged).find("DamageDecrease"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, TheTutorialBattleOpensWithItsOwnHeroesAndStartsItsFirstTurn) {
    LogCapture log;
    world.LoadSceneNow(scenes::BattleLevelScenes::TUTORIAL);
    world.RunSeconds(5);
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    EXPECT_NE(level->PlayersTurnsController().CurrentTurn(), battle::Teams::Undefined);
    std::vector<std::string> heroes;
    for (battle::Teams team : {battle::Teams::Team_1, battle::Teams::Team_2})
        for (battle::AbstractCard* card : level->GetLevelTeamData(team).PlacedCardsInHand().GetCards())
            if (auto* hero = dynamic_cast<battle::HeroCard*>(card))
                heroes.push_back(engine::Enum<data::Cards>::Name(hero->HeroData()->Type()));
    EXPECT_EQ(heroes, (std::vector<std::string>{"Sihetius", "Dionl"}));
    EXPECT_EQ(log.CountErrors(), 0);
    Shot("tutorial");
}

}  // namespace

#include "ai/ComputerOpponent.h"
#include "ai/difficulty/ComplexitySystem.h"
#include "ai/difficulty/MMRSystem.h"

namespace {

// A saved difficulty, the player level whose difficulty range holds it and the strategy it brings.
struct DifficultyCase {
    float difficulty;
    int playerLevel;
    const char* model;
};
void PrintTo(const DifficultyCase& c, std::ostream* os) {
    *os << "difficulty " << c.difficulty << ", " << c.model;
}

class BattleAgainstTheComputer : public BattleSceneTest, public ::testing::WithParamInterface<DifficultyCase> {
protected:
    BattleAgainstTheComputer() { battle::BattleServices::Reset(); }  // the scene's own opponent and deck
    ~BattleAgainstTheComputer() override {
        ai::ComplexitySystem::Stop();
        ai::MMRSystem::Stop();
        // The difficulty keeps its level's range across runs of the service, and the next case's saved
        // difficulty would be clamped into it: back to the range of a first run.
        ai::ComplexitySystem::ValueComponent().SetMin(0);
        ai::ComplexitySystem::ValueComponent().SetMax(1);
    }
};

TEST_P(BattleAgainstTheComputer, APlayedBattleMovesTheSavedDifficultyAndRatingAndTheResultShowsBoth) {
    const DifficultyCase c = GetParam();
    engine::Random::InitState(7);
    auto& p = *progress::Progress::Instance();
    p.player.level = c.playerLevel;
    p.game.complexity = c.difficulty;
    p.player.mmr = 300;
    ai::ComputerOpponent::RunServices();  // as the game's start does
    scenes::BattleLevelScenes::Register();
    LogCapture log(true);

    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    UIDriver driver(world, renderer.get());
    auto* level = world.FindObjectOfType<battle::LevelController>();
    ASSERT_TRUE(level);
    EXPECT_TRUE(log.Contains(std::string(" - AI: <color=#FF2ACE>") + c.model + "</color>"));
    PlayByHand(driver, *level, false);
    ASSERT_TRUE(level->IsEndGame());
    ASSERT_TRUE(driver.WaitForVisible("LevelUI/Result/Body", 5)) << driver.WhyNotVisible("LevelUI/Result/Body");

    const bool won = level->LevelEnd() == battle::LevelEnds::Victory;
    EXPECT_NEAR(p.game.complexity, c.difficulty + (won ? 0.09f : -0.04f), 1e-5);
    EXPECT_EQ(p.player.mmr, won ? 325 : 276);
    EXPECT_EQ(driver.ReadText("LevelUI/Result/Body/MMR/Text").find("300"), 0u);
    // The start rating and the change the battle brought.
    EXPECT_NE(driver.ReadText("LevelUI/Result/Body/MMR/Text").find(won ? "+25" : "-24"), std::string::npos)
        << driver.ReadText("LevelUI/Result/Body/MMR/Text");
}

INSTANTIATE_TEST_SUITE_P(Difficulties, BattleAgainstTheComputer,
                         ::testing::Values(DifficultyCase{0.3f, 7, "EasyAIModel"}, DifficultyCase{0.5f, 11, "NormalAIModel"},
                                           DifficultyCase{0.7f, 16, "HardAIModel"}, DifficultyCase{0.9f, 20, "HardAIModel"}),
                         [](const auto& info) { return info.param.model + std::to_string(info.index); });

}  // namespace

#include <algorithm>
#include <chrono>
#include <cmath>

#include "battle/ui/LevelItemTeam.h"
#include "engine/render/TextPainter.h"
#include "engine/ui/Text.h"

namespace {

// Names no designer writes, in the opening's team plates: the player's from the saved profile, the
// opponent's set on its plate. Each is shown as typed (no tag applied, a mark for what is not text), on one
// line within the plate's name, cut with "…" when wider, and a name of 10,000 characters costs what is shown.
TEST_F(BattleSceneTest, HostileNamesAreShownAsTypedOnOneLineInTheTeamPlates) {
    const std::string markup = "<size=1000><color=#ff0000>BIG";
    progress::Progress::Instance()->player.SetLogin(markup);
    world.LoadSceneNow(scenes::BattleLevelScenes::AI);
    UIDriver driver(world, renderer.get());
    driver.WaitSeconds(0.5);  // the opening shows both plates
    auto nameOf = [&](const char* team) {
        return driver.Find(std::string("LevelUI/VisualStartLevel/") + team + "/Name/Text")
            ->GetComponent<Text>();
    };
    auto* playerName = nameOf("Team_1");
    auto* opponentName = nameOf("Team_2");
    auto* opponentPlate =
        driver.Find("LevelUI/VisualStartLevel/Team_2")->GetComponent<battle::LevelItemTeam>();
    ASSERT_TRUE(playerName && opponentName && opponentPlate);
    EXPECT_EQ(playerName->text(), markup) << "the profile's login, as typed";
    EXPECT_FALSE(playerName->supportRichText());
    EXPECT_EQ(driver.ReadText("LevelUI/VisualStartLevel/Team_1/Name/Text"), markup) << "what a reader sees";
    Shot("name-markup");

    std::string tags;
    while (tags.size() < 10000) tags += "<b>ab</b> ";
    struct Case {
        const char* name;
        std::string login;
        bool surelyCut;  // far wider than the plate (a shorter one may be cut or not, by the font)
    };
    const std::vector<Case> cases{
        {"markup", markup, false},
        {"closed markup", "<size=1000><color=#ff0000>BIG</color></size>", false},
        {"control characters", "Bob\x1b[2J\x07\nAdmin\t!", false},
        {"invalid UTF-8", "Bad\xC3(\xFF\xED\xA0\x80", false},
        {"NUL", std::string("Nul\0Admin", 9), false},
        {"10,000 characters", std::string(10000, 'W'), true},
        {"10,000 characters with spaces and tags", tags, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        opponentPlate->SetName(c.login);
        world.RunFrame();
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(opponentName->text(), c.login);
        EXPECT_EQ(opponentName->plainText(), c.login) << "no tag is taken out";
        EXPECT_FALSE(opponentName->supportRichText());
        const auto* layout = renderer->textPainter().LayoutOf(*opponentName);
        ASSERT_TRUE(layout);
        ASSERT_FALSE(layout->pieces.empty());
        const int px = layout->pieces.front().pixelSize;
        const float width =
            static_cast<RectTransform*>(opponentName->gameObject()->transform())->rect().width *
            static_cast<float>(px) / 54;
        float right = 0;
        std::size_t bytes = 0;
        for (const auto& p : layout->pieces) {
            EXPECT_EQ(p.pixelSize, px) << "no size tag applied";
            EXPECT_LT(p.style.color.r, 0) << "no colour tag applied";
            // One line: the pieces' tops differ only by their fonts' ascents.
            EXPECT_LT(std::abs(p.y - layout->pieces.front().y), static_cast<float>(p.pixelSize) / 2)
                << "one line";
            right = std::max(right, p.x + static_cast<float>(p.w));
            bytes += p.text.size();
        }
        EXPECT_LE(right, width + 1) << "within the plate's name";
        if (c.surelyCut) {
            EXPECT_EQ(layout->pieces.back().text, "\xE2\x80\xA6");
        }
        EXPECT_LT(bytes, 200u);
        EXPECT_LT(ms, 1000) << "the frame that shows the name";
        Shot(std::string("name-") + std::to_string(&c - cases.data()));
    }
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, ThePictureCoversAPhoneWindowMidBattle) { CoversTheWindowAndPlays("540x960"); }
TEST_F(BattleSceneFullHd, ThePictureCoversAPhoneWindowMidBattle) { CoversTheWindowAndPlays("1080x1920"); }
TEST_F(BattleSceneLandscape, ThePictureCoversAWideWindowMidBattle) { CoversTheWindowAndPlays("1920x1080"); }
TEST_F(BattleSceneTest, HandsAreWholeAndClearOfTheBarsOnAPhone) { HandsClearOfTheBars(); }
TEST_F(BattleSceneFullHd, HandsAreWholeAndClearOfTheBarsOnAPhone) { HandsClearOfTheBars(); }
TEST_F(BattleSceneLandscape, HandsAreWholeAndClearOfTheBarsInAWideWindow) { HandsClearOfTheBars(); }

}  // namespace
