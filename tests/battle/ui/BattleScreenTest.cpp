// The battle screen: warnings and their blink, elixir bars, the result panel's outcome, rating and reward
// rows, the screen root's refusal warnings and the turn visual.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level/BattleServices.h"
#include "battle/ui/ElixirBarUI.h"
#include "battle/ui/LevelResultUI.h"
#include "battle/ui/LevelUI.h"
#include "battle/ui/TurnsVisualizer.h"
#include "battle/ui/VisualEndGame.h"
#include "battle/ui/VisualStartLevel.h"
#include "battle/ui/WarningsUI.h"
#include "data/enums/Chests.h"
#include "data/enums/GameResources.h"
#include "engine/core/Enum.h"
#include "framework/localization/Localizer.h"
#include "framework/objects/AnimatorsConstants.h"
#include "framework/ui/ValueBarUI.h"
#include "progress/models/ProxyData.h"
#include "tests/battle/ui/BattleUiFixture.h"

namespace battletest {
namespace {

using battle::WarningsUI;
using Type = battle::WarningsUI::Type;

// Builds the battle screen's widgets by hand on one canvas, drives them through their public calls
// and reads the result back from the texts, images, panels and animator flags they write. Timed
// hides and fades are checked on both sides of their due moment by moving time on with RunSeconds.
// MakeResult leaves the parts it wired in caption, left, right and mmr, which stay null until it
// has run. Tests that install functions in BattleServices or load texts into Localizer change
// shared static state, which the destructor resets for the next test.
class BattleScreenTest : public BattleUiFixture {
protected:
    ~BattleScreenTest() override {
        // The functions installed in BattleServices capture locals of a test body by reference, so
        // one left in place would refer to dead variables in a later test.
        battle::BattleServices::Reset();
        framework::Localizer::Reset();
    }

    // A warning on its own object whose panel lies on another, so the hide can be seen after the warning
    // itself is gone.
    battle::BaseWarning* MakeWarning(const std::string& name, framework::Panel*& panel, float secondToHide = 1) {
        auto* go = MakeRect(name, canvas);
        auto* warning = go->AddComponent<battle::BaseWarning>();
        panel = MakePanel(name + "Panel", canvas);
        warning->SetPanel(panel);
        // The tests here keep the default of one second, and the times they run are measured
        // against it: 0.96 s must still show the panel, 1.02 s must not.
        warning->SetSecondToHide(secondToHide);
        return warning;
    }

    // Wires a result panel and publishes its parts in the fixture's members. A second call in the
    // same test would overwrite them, so a test keeps to one result panel. The OK button is not
    // set here; the test that presses it adds its own before the build scope closes.
    battle::LevelResultUI* MakeResult() {
        auto* go = MakeRect("Result", canvas);
        auto* result = go->AddComponent<battle::LevelResultUI>();
        result->SetAnimator(MakeAnimator(go));
        caption = MakeRect("Caption", go)->AddComponent<engine::Text>();
        // The thickness of 3 and the shadow offset of (2, -2) are given so that the outcome test
        // can tell a change of colour from a change of the whole effect.
        caption->SetOutline({0, 0, 0, 1}, 3);
        caption->SetShadow({0, 0, 0, 1}, {2, -2});
        result->SetTxtResultWinLoose(caption);
        left = MakeRect("Left", go)->AddComponent<engine::Image>();
        right = MakeRect("Right", go)->AddComponent<engine::Image>();
        result->SetGradients(left, right);
        mmr = MakeRect("MMR", go)->AddComponent<engine::Text>();
        result->SetTxtMMR(mmr);
        // The rows are made from a template that the base fixture's constructor registers, so it
        // exists before a test body can get here.
        result->Rewards().Configure(MakeRect("Rewards", go)->transform(), REWARD_ROW);
        return result;
    }

    // Base classes are constructed before this initialiser runs, so the canvas can already be
    // created in the battle world.
    engine::GameObject* canvas = MakeCanvas();
    engine::Text* caption = nullptr;
    engine::Image* left = nullptr;
    engine::Image* right = nullptr;
    engine::Text* mmr = nullptr;
};

// ---- warnings

TEST_F(BattleScreenTest, AWarningBlinkedAgainWhileShownStaysAFullSecondAfterTheLastBlink) {
    framework::Panel* panel = nullptr;
    auto* warning = MakeWarning("NoTarget", panel);
    warning->Blink();
    EXPECT_TRUE(panel->IsShowed());
    RunSeconds(0.6);
    warning->Blink();
    // A hide left over from the first blink would fall due at 1.0 s, which is 0.4 s after the
    // second blink, and the panel would already be gone here.
    RunSeconds(0.5);  // 1.1 s after the first blink
    EXPECT_TRUE(panel->IsShowed()) << "the first blink's hide must have been cancelled";
    RunSeconds(0.46);  // 0.96 s after the second
    EXPECT_TRUE(panel->IsShowed());
    // The two last checks bracket the delay counted from the second blink: 0.5 + 0.46 = 0.96 s is
    // just short of one second, and 0.06 s more is just past it.
    RunSeconds(0.06);  // 1.02 s after the second
    EXPECT_FALSE(panel->IsShowed());
}

TEST_F(BattleScreenTest, AWarningGoneBeforeItsHideLeavesItsHideUnrun) {
    framework::Panel* panel = nullptr;
    auto* warning = MakeWarning("NoTarget", panel);
    warning->Blink();
    // The hide is still pending at this point. The panel is a child of the canvas and not of the
    // warning, so it survives and would show the effect of a hide that ran anyway.
    engine::Destroy(warning->gameObject());
    RunSeconds(1.5);
    EXPECT_TRUE(panel->IsShowed()) << "the hide ran after its warning was destroyed";
    // Dropping the pending hide must be silent too: a logged error would fail the test even with
    // the panel still shown.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BattleScreenTest, WarningsBlinkTheWarningOfTheKindAndAMissingKindFailsTheLookup) {
    auto* warnings = MakeRect("Warnings", canvas)->AddComponent<WarningsUI>();
    framework::Panel* noTarget = nullptr;
    framework::Panel* mana = nullptr;
    warnings->AddWarning(Type::NoTarget, MakeWarning("NoTarget", noTarget));
    warnings->AddWarning(Type::CanNotUseSpellNotEnoughMana, MakeWarning("Mana", mana));
    // Two kinds are registered and one is blinked, so the check on the other panel catches a
    // lookup that ignores the kind.
    warnings->Blink(Type::CanNotUseSpellNotEnoughMana);
    EXPECT_FALSE(noTarget->IsShowed());
    EXPECT_TRUE(mana->IsShowed());
    // This kind was never added. The lookup throws instead of ignoring it, so a screen must have a
    // warning registered for each kind it can raise.
    EXPECT_THROW(warnings->Blink(Type::NotEnoughElixir), std::out_of_range);
}

// ---- the screen root

// Stands in for the targeting's card spells handler: its four refusal events.
struct FakeSpellsHandler {
    // The struct derives from nothing, so the names and return types of these methods are what
    // lets OnAddedSpellsHandler take it. Each returns a view of an event below, which the test
    // raises directly.
    engine::EventView<> OnCanNotUseSpellNoTarget() { return engine::EventView<>(noTarget); }
    engine::EventView<battle::BaseSpellButton*> OnCanNotUseSpellWhileSilenced() {
        return engine::EventView<battle::BaseSpellButton*>(silenced);
    }
    engine::EventView<battle::BaseSpellButton*> OnCanNotUsePassiveSpell() {
        return engine::EventView<battle::BaseSpellButton*>(passive);
    }
    engine::EventView<battle::BaseSpellButton*> OnCanNotUseSpellNotEnoughMana() {
        return engine::EventView<battle::BaseSpellButton*>(mana);
    }
    engine::Event<> noTarget;
    // The test raises the button events with a null button, so whatever the screen subscribes must
    // not dereference it.
    engine::Event<battle::BaseSpellButton*> silenced;
    engine::Event<battle::BaseSpellButton*> passive;
    engine::Event<battle::BaseSpellButton*> mana;
};

TEST_F(BattleScreenTest, TheScreenHidesTheResultPanelWhenMadeAndTurnsEachRefusalIntoItsWarning) {
    auto* warnings = MakeRect("Warnings", canvas)->AddComponent<WarningsUI>();
    std::map<Type, framework::Panel*> panels;
    for (Type type : {Type::NoTarget, Type::CanNotCastSpellWhileSilenced, Type::CanNotUsePassiveSpell,
                      Type::CanNotUseSpellNotEnoughMana}) {
        framework::Panel* panel = nullptr;
        warnings->AddWarning(type, MakeWarning(engine::Enum<Type>::Name(type), panel));
        panels[type] = panel;
    }
    battle::LevelResultUI* result = MakeResult();
    // The panel is shown first so that the later hide can be observed; on a panel that was never
    // shown, the checks after the scope would prove nothing.
    result->Show();
    // An assertion and not an expectation: if the animator did not know the flag, it would read
    // false both before and after, and the later check would pass for the wrong reason.
    ASSERT_TRUE(result->GetComponent<engine::Animator>()->GetBool(framework::AnimatorsConstants::IsON()));
    battle::LevelUI* screen = nullptr;
    {
        // The result and the warnings are set before the scope closes. The checks right after it
        // expect the panel to be hidden already, with no frame run in between.
        engine::World::BuildScope scope;
        screen = MakeRect("LevelUI", canvas)->AddComponent<battle::LevelUI>();
        screen->SetResult(result);
        screen->SetWarnings(warnings);
    }
    EXPECT_FALSE(result->IsShowed());
    EXPECT_FALSE(result->GetComponent<engine::Animator>()->GetBool(framework::AnimatorsConstants::IsON()));

    FakeSpellsHandler handler;
    screen->OnAddedSpellsHandler(handler);
    // Pairs each way of raising a refusal with the one warning it must bring up. The lambdas hold
    // the handler by reference and raise it only when the loop below calls them.
    const std::vector<std::pair<std::function<void()>, Type>> cases{
        {[&] { handler.noTarget.Invoke(); }, Type::NoTarget},
        {[&] { handler.silenced.Invoke(nullptr); }, Type::CanNotCastSpellWhileSilenced},
        {[&] { handler.passive.Invoke(nullptr); }, Type::CanNotUsePassiveSpell},
        {[&] { handler.mana.Invoke(nullptr); }, Type::CanNotUseSpellNotEnoughMana},
    };
    for (const auto& [raise, expected] : cases) {
        // 1.1 s is longer than the one-second hide delay, so the warning of the previous case
        // cannot be mistaken for that of the current one.
        RunSeconds(1.1);  // every warning hidden again
        raise();
        // Goes through the panels of all four kinds, so a refusal that blinks a second warning
        // besides its own fails as well.
        for (const auto& [type, panel] : panels)
            EXPECT_EQ(panel->IsShowed(), type == expected) << engine::Enum<Type>::Name(expected);
    }

    engine::Destroy(screen->gameObject());
    // Gives the destruction a frame to take effect before the event is raised again.
    world.RunFrame();
    // Lets the last case's mana warning run out. The handler, the warnings and their panels
    // outlive the screen, so a subscription left behind could still blink NoTarget and would be
    // seen by the last check.
    RunSeconds(1.1);
    handler.noTarget.Invoke();  // the screen is gone: nothing is called
    EXPECT_FALSE(panels[Type::NoTarget]->IsShowed());
}

// ---- elixir

TEST_F(BattleScreenTest, AnElixirBarFillsToTheShareAndReadsCurrentOverMax) {
    struct Case {
        int current, max;
        float fill;
        std::string text;
    };
    // The fill is current / max, so 3 of 5 gives 0.6. The pair 0/0 has no share and must read as
    // an empty bar while the text still shows both numbers.
    const std::vector<Case> cases{{0, 5, 0.f, "0/5"}, {3, 5, 0.6f, "3/5"}, {5, 5, 1.f, "5/5"}, {0, 0, 0.f, "0/0"}};
    auto* go = MakeRect("Elixir", canvas);
    auto* valueBar = go->AddComponent<framework::ValueBarUI>();
    auto* fill = MakeRect("Fill", go)->AddComponent<engine::Image>();
    auto* text = MakeRect("Text", go)->AddComponent<engine::Text>();
    valueBar->Configure(fill, text, nullptr);
    auto* bar = go->AddComponent<battle::ElixirBarUI>();
    bar->SetBarUI(valueBar);
    for (const Case& c : cases) {
        // 0.5 is not the expected fill of any case, so a Set that leaves the image untouched, for
        // instance at 0/0, fails instead of passing on the value of the case before.
        fill->SetFillAmount(0.5f);
        bar->Set(c.current, c.max);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.fill) << c.text;
        EXPECT_EQ(text->text(), c.text);
    }
    EXPECT_TRUE(log.Lines().empty()) << "a maximum of 0 must not divide by zero";
}

// ---- the result panel

TEST_F(BattleScreenTest, TheRatingLineShowsTheChangeGreenForAGainAndRedOtherwise) {
    struct Case {
        int last, now;
        std::string text;
    };
    // The line starts with the rating before the battle, followed by the signed difference: 1025 -
    // 1000 gives +25 and 976 - 1000 gives -24. An unchanged rating counts as no gain, so its 0 is
    // red and carries no plus sign.
    const std::vector<Case> cases{
        {1000, 1000, "1000 mmr <color=#FF0000>0</color>"},
        {1000, 1025, "1000 mmr <color=#00FF00>+25</color>"},
        {1000, 976, "1000 mmr <color=#FF0000>-24</color>"},
    };
    battle::LevelResultUI* result = MakeResult();
    for (const Case& c : cases) {
        result->UpdateMMR(c.last, c.now);
        EXPECT_EQ(mmr->text(), c.text);
    }
}

TEST_F(BattleScreenTest, TheOutcomeColoursTheCaptionItsEffectsAndTheGradientsAndReadsItsText) {
    // Each row holds a key and one text per language column. The texts expected below come from
    // the EN column; the single letters in the others would show that a wrong column was read.
    framework::Localizer::InitFromText("key;EN;UA;PL;DE;HI\nWIN;You won;a;b;c;d\nLOSE;You lost;a;b;c;d\n");
    battle::LevelResultUI* result = MakeResult();
    result->SetData(battle::LevelEnds::Victory, {{0.2f, 0.8f, 0.4f, 1}, "WIN"});
    // Both outcomes are stored before either is applied, so the second must not replace the first.
    // The alpha of 0.9 here is there to show that it reaches the caption alone.
    result->SetData(battle::LevelEnds::Defeat, {{1, 0.2f, 0.6f, 0.9f}, "LOSE"});
    struct Case {
        battle::LevelEnds outcome;
        engine::Color caption, effect, gradient;
        std::string text;
    };
    // The effect colour is a tenth of the caption's red, green and blue with alpha 0.5; the
    // gradient is half of them with alpha 1. For Victory, green 0.8 becomes 0.08 and 0.4. For
    // Defeat, the caption's alpha of 0.9 does not carry over to either.
    const std::vector<Case> cases{
        {battle::LevelEnds::Victory, {0.2f, 0.8f, 0.4f, 1}, {0.02f, 0.08f, 0.04f, 0.5f}, {0.1f, 0.4f, 0.2f, 1}, "You won"},
        {battle::LevelEnds::Defeat, {1, 0.2f, 0.6f, 0.9f}, {0.1f, 0.02f, 0.06f, 0.5f}, {0.5f, 0.1f, 0.3f, 1}, "You lost"},
    };
    // The scaled colours are float products, such as 0.2 times a tenth, which need not equal the
    // literals bit for bit, hence a tolerance on each channel.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-5f && std::abs(a.g - b.g) < 1e-5f && std::abs(a.b - b.b) < 1e-5f &&
               std::abs(a.a - b.a) < 1e-5f;
    };
    for (const Case& c : cases) {
        result->SwitchTo(c.outcome);
        EXPECT_TRUE(near(caption->color(), c.caption)) << c.text;
        EXPECT_TRUE(near(caption->outline().color, c.effect)) << c.text;
        EXPECT_TRUE(near(caption->shadow().color, c.effect)) << c.text;
        EXPECT_TRUE(near(left->color(), c.gradient)) << c.text;
        EXPECT_TRUE(near(right->color(), c.gradient)) << c.text;
        EXPECT_EQ(caption->text(), c.text);
    }
    // Checked after two switches, so a component that scaled or reset the distances along with the
    // colour would show up here.
    EXPECT_FLOAT_EQ(caption->outline().distance.x, 3) << "the outline keeps its thickness";
    EXPECT_FLOAT_EQ(caption->shadow().distance.y, -2) << "the shadow keeps its offset";
}

TEST_F(BattleScreenTest, RewardRowsTellWhenNoChestSlotIsFreeAndShowTheQuantityOtherwise) {
    battle::LevelResultUI* result = MakeResult();
    // Takes the first value of each enum, so the test does not depend on a particular resource or
    // chest. What matters is which of the two enums a reward belongs to.
    const auto gold = framework::EnumValue::Of(engine::Enum<data::GameResources>::Values().front());
    const auto chest = framework::EnumValue::Of(engine::Enum<data::Chests>::Values().front());
    const std::vector<battle::LevelReward> rewards{{gold, 50}, {chest, 1}};
    struct Row {
        std::string text;
        bool warning;
    };
    struct Case {
        bool freeSlots;
        std::vector<Row> rows;
    };
    // The same two rewards are shown in both cases. Without a free slot the chest row swaps its
    // quantity for the message and shows its warning, while the resource row stays at +50.
    const std::vector<Case> cases{
        {true, {{"+50", false}, {"+1", false}}},
        {false, {{"+50", false}, {"CHEST SLOTS FULL !", true}}},
    };
    for (const Case& c : cases) {
        // Captures the loop's case by reference, which holds because the function is installed
        // anew in each pass and used within it.
        battle::BattleServices::isExistFreeSlots = [&c] { return c.freeSlots; };
        result->UpdateRewards(rewards);
        // Stops the test on a wrong count, since the loop below indexes the rows by the number of
        // expected ones.
        ASSERT_EQ(result->Rewards().Count(), 2) << "the old rows are removed first";
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            battle::ItemLevelReward* row = result->Rewards().Items()[i];
            EXPECT_EQ(row->GetComponentInChildren<engine::Text>()->text(), c.rows[i].text);
            EXPECT_EQ(row->Warning()->IsShowed(), c.rows[i].warning) << c.rows[i].text;
            // Child 0 is the icon because the row template creates it before the text and the
            // warning; a change of that order would break this lookup.
            const auto* ico = row->transform()->GetChild(0)->GetComponent<engine::Image>();
            ASSERT_TRUE(ico->sprite());
            // The expected name comes from the same lookup by enum value that the rewards are
            // keyed with, so no sprite name is fixed in the test.
            EXPECT_EQ(ico->sprite()->name(), *progress::ProxyData::GetSprite(rewards[i].enumType));
        }
        world.RunFrame();
    }
}

TEST_F(BattleScreenTest, TheOKButtonLeavesForTheLobbyThroughThePreloader) {
    std::vector<std::string> loaded;
    battle::BattleServices::loadSceneWithPreloader = [&loaded](const std::string& scene) { loaded.push_back(scene); };
    battle::LevelResultUI* result = nullptr;
    engine::Button* button = nullptr;
    {
        engine::World::BuildScope scope;
        result = MakeResult();
        auto* ok = MakeRect("OK", result->gameObject());
        button = ok->AddComponent<engine::Button>();
        auto* custom = ok->AddComponent<framework::CustomButton>();
        custom->SetButton(button);
        // The button is handed over inside the build scope, and the press comes after it, when the
        // panel is expected to be listening.
        result->SetButtonOK(custom);
    }
    button->Press();
    // Compares the whole list, so a press that asked for the scene twice would fail too.
    EXPECT_EQ(loaded, std::vector<std::string>{"Lobby"});
}

// ---- the turn visual

TEST_F(BattleScreenTest, TheTurnVisualStartsInvisibleAndFadesInTheCurrentTeamOnly) {
    // The alphas are neither 1 nor equal, so the checks can tell that each fade ends at its own
    // team's configured alpha and not at full opacity.
    const engine::Color blue{0, 0, 1, 0.8f};
    const engine::Color red{1, 0, 0, 0.6f};
    std::map<Teams, engine::Image*> images;
    battle::TurnsVisualizer* visualizer = nullptr;
    engine::Animator* animator = nullptr;
    {
        engine::World::BuildScope scope;
        auto* go = MakeRect("Turns", canvas);
        std::map<Teams, framework::ImageColorManager*> managers;
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto* g = MakeRect("Gradient", go);
            images[team] = g->AddComponent<engine::Image>();
            managers[team] = g->AddComponent<framework::ImageColorManager>();
            managers[team]->SetImage(images[team]);
        }
        visualizer = MakeRect("Visualizer", go)->AddComponent<battle::TurnsVisualizer>();
        visualizer->SetTeam(Teams::Team_1, blue, managers[Teams::Team_1]);
        visualizer->SetTeam(Teams::Team_2, red, managers[Teams::Team_2]);
        animator = MakeAnimator(visualizer->gameObject());
        visualizer->SetAnimator(animator);
    }
    // Before the first turn only the alpha is taken away: red, green and blue already are the
    // team's own, so a fade has nothing but the alpha to change.
    EXPECT_EQ(images[Teams::Team_1]->color(), (engine::Color{0, 0, 1, 0}));
    EXPECT_EQ(images[Teams::Team_2]->color(), (engine::Color{1, 0, 0, 0}));

    visualizer->OnStartTurn(Teams::Team_2);
    // Must outlast the whole fade, because the colour is then compared exactly. A longer fade in
    // the visualizer needs a longer run here.
    RunSeconds(0.6);
    EXPECT_EQ(images[Teams::Team_2]->color(), red);
    // The flag follows Team_1, the side of the local player: false while Team_2 has its turn and
    // true once Team_1 starts below.
    EXPECT_FALSE(animator->GetBool(battle::TurnsVisualizer::IsYourTurnHash()));

    visualizer->OnStartTurn(Teams::Team_1);
    RunSeconds(0.6);
    EXPECT_EQ(images[Teams::Team_1]->color(), blue);
    // Starting one team's turn must also fade the other team's gradient back to alpha 0; no
    // separate call ends the turn.
    EXPECT_EQ(images[Teams::Team_2]->color(), (engine::Color{1, 0, 0, 0}));
    EXPECT_TRUE(animator->GetBool(battle::TurnsVisualizer::IsYourTurnHash()));
}

// ---- the opening and the end

TEST_F(BattleScreenTest, TheOpeningFillsBothPlatesAndStartsItsAnimation) {
    battle::VisualStartLevel* opening = nullptr;
    std::vector<engine::Text*> names, ratings;
    {
        engine::World::BuildScope scope;
        auto* go = MakeRect("Opening", canvas);
        opening = go->AddComponent<battle::VisualStartLevel>();
        std::vector<battle::LevelItemTeam*> plates;
        for (const char* name : {"Plate1", "Plate2"}) {
            auto* p = MakeRect(name, go);
            auto* plate = p->AddComponent<battle::LevelItemTeam>();
            names.push_back(MakeRect("Name", p)->AddComponent<engine::Text>());
            ratings.push_back(MakeRect("MMR", p)->AddComponent<engine::Text>());
            // The order is icon, name, rank, rating. Both images share a type and so do both
            // texts, so a swapped pair would compile and show only in the texts checked below.
            plate->Configure(MakeRect("Ico", p)->AddComponent<engine::Image>(), names.back(),
                             MakeRect("Rank", p)->AddComponent<engine::Image>(), ratings.back());
            plates.push_back(plate);
        }
        // The first plate gets modelTeam1 and the second modelTeam2; names and ratings are filled
        // in the same order, so index 0 is the first team throughout.
        opening->Configure(MakeAnimator(go), plates[0], plates[1]);
    }
    battle::VisualStartLevel::Model model;
    model.modelTeam1.login = "Hero";
    model.modelTeam1.mmr = 1200;
    model.modelTeam2.login = "Rival";
    model.modelTeam2.mmr = 35;
    opening->Run(model);
    EXPECT_EQ(names[0]->text(), "Hero");
    // The colour tag encloses the number alone, and the unit stays outside it in the text's own
    // colour.
    EXPECT_EQ(ratings[0]->text(), "<color=#7AE2FF>1200</color> MMR");
    EXPECT_EQ(names[1]->text(), "Rival");
    EXPECT_EQ(ratings[1]->text(), "<color=#7AE2FF>35</color> MMR");
    EXPECT_TRUE(opening->GetComponent<engine::Animator>()->IsTriggerSet(framework::AnimatorsConstants::Start()));
}

// A login is shown as typed on both plates, whatever it holds: rich text off on the name (the rating keeps
// its colour tag), one line cut to the plate. How each is drawn: tests/engine/render/HostileTextTest.cpp and
// the battle scene's plates in tests/scenes/BattleSceneTest.cpp.
TEST_F(BattleScreenTest, APlateShowsAHostileLoginAsTypedWithoutMarkup) {
    battle::LevelItemTeam* plate = nullptr;
    engine::Text* name = nullptr;
    engine::Text* rating = nullptr;
    {
        engine::World::BuildScope scope;
        auto* p = MakeRect("Plate", canvas);
        plate = p->AddComponent<battle::LevelItemTeam>();
        name = MakeRect("Name", p)->AddComponent<engine::Text>();
        rating = MakeRect("MMR", p)->AddComponent<engine::Text>();
        plate->Configure(MakeRect("Ico", p)->AddComponent<engine::Image>(), name,
                         MakeRect("Rank", p)->AddComponent<engine::Image>(), rating);
    }
    // Establishes the starting state: since a text is rich at first, the later check for false
    // proves that SetModel turned it off.
    ASSERT_TRUE(name->supportRichText()) << "a text is rich by default";
    // Covers unclosed and closed tags, control characters, bytes that are not valid UTF-8, a zero
    // byte inside the text and a very long login. The length 9 is given because a plain literal
    // would be cut at the zero byte, leaving just the first three characters.
    const std::string logins[] = {"<size=1000><color=#ff0000>BIG",
                                  "<size=1000><color=#ff0000>BIG</color></size>",
                                  "<b>Admin</b>",
                                  "Esc\x1b[31m\x07\n",
                                  "Bad\xC3(\xFF",
                                  std::string("Nul\0Admin", 9),
                                  std::string(10000, 'W')};
    for (const auto& login : logins) {
        // The trace is cut to 40 characters so that a failure on the login of 10000 letters stays
        // readable.
        SCOPED_TRACE(login.substr(0, 40));
        battle::LevelItemTeam::Model model;
        model.login = login;
        model.mmr = 42;
        plate->SetModel(model);
        EXPECT_EQ(name->text(), login);
        // plainText leaves tags out where rich text is on, as the rating below shows, so being
        // equal to the login means that nothing in it was read as a tag.
        EXPECT_EQ(name->plainText(), login) << "no tag taken as markup";
        EXPECT_FALSE(name->supportRichText());
        EXPECT_EQ(name->horizontalOverflow(), engine::HorizontalWrapMode::Ellipsis);
        EXPECT_EQ(rating->plainText(), "42 MMR") << "the rating's own colour tag still applies";
    }
}

TEST_F(BattleScreenTest, TheEndVisualShowsItsPanelAndFadesFromOneColourToTheOther) {
    battle::VisualEndGame* end = nullptr;
    engine::Image* image = nullptr;
    framework::Panel* panel = nullptr;
    {
        engine::World::BuildScope scope;
        auto* go = MakeRect("End", canvas);
        image = go->AddComponent<engine::Image>();
        auto* manager = go->AddComponent<framework::ImageColorManager>();
        manager->SetImage(image);
        panel = MakePanel("Shade", go);
        end = go->AddComponent<battle::VisualEndGame>();
        // Takes the start colour, the end colour and the fade's length in seconds.
        end->Configure(manager, panel, {0, 0, 0, 0}, {0, 0, 0, 0.8f}, 1);
    }
    end->Active();
    EXPECT_TRUE(panel->IsShowed());
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 0}));
    RunSeconds(0.5);
    // Halfway through a fade from 0 to 0.8 the alpha is near 0.4 if it runs evenly. The wide
    // bounds leave room for easing and frame steps but still rule out a jump to either end.
    EXPECT_GT(image->color().a, 0.1f);
    EXPECT_LT(image->color().a, 0.7f);
    // 0.5 + 0.6 = 1.1 s is past the one-second fade, so the end colour must be reached exactly.
    RunSeconds(0.6);
    EXPECT_EQ(image->color(), (engine::Color{0, 0, 0, 0.8f}));
}

}  // namespace
}  // namespace battletest
