// Casting a hero's active spell by dragging its button onto a card of the battle area: which card is chosen
// under the finger, its highlight, the refusals and their warnings, and a turn that ends during the drag.
#include <set>

#include "battle/spells/SpellModel.h"
#include "battle/targeting/CardShaderingSelect.h"
#include "battle/targeting/CardSpellsHandler.h"
#include "battle/targeting/EffectLinkToTargetUI.h"
#include "battle/targeting/ShadersingSpellTargetHandler.h"
#include "battle/team/LevelTeamData.h"
#include "battle/turns/PlayersTurnsController.h"
#include "tests/battle/targeting/TargetingFixture.h"

namespace battletest {

using data::SpellTargets;

// Joins the area, the hands and the turn switches into a playable table for Team_1. A test calls
// MakeCaster, places other cards, then presses, drags and releases the spell's button, and reads
// the outcome from the handler and from the list of calls. Whose turn it is and who has already
// cast are plain state here, which a test may change between those steps.
class SpellTargeting : public TargetingFixture {
protected:
    SpellTargeting() : hero(MakeHero<data::HeroesCardsConfig::Dionl>()) {
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            auto data = std::make_unique<battle::LevelTeamData>(team, *area);
            data->turnHandler = turn[team];
            data->placedCardsInHand = hand[team];
            records[team] = std::move(data);
        }
        // The controller gets plain pointers, so the records map has to keep owning the team data
        // for as long as the turns are used.
        turns.Init({{Teams::Team_1, records[Teams::Team_1].get()}, {Teams::Team_2, records[Teams::Team_2].get()}});
        turns.SetTurnTeam(Teams::Team_1);
    }

    // The player's caster with one more spell of the given kinds, its spell row and its targeting.
    void MakeCaster(TargetsSpellData& spell, engine::Vector3 at = {-3, -2, 0}) {
        caster = PlaceAt(hero, Teams::Team_1, at);
        caster->AddSpell(std::make_unique<battle::SpellModel>(spell, 0));
        // The spell arrives after the card was placed and so misses the enabling done on
        // placement.
        caster->SpellModels().back()->Enable();
        row = AddSpellRow(caster);
        // The lambdas read the fixture's state when the handler asks. Cards placed, a turn
        // switched or a use noted after this point therefore still count.
        handler = std::make_unique<battle::CardSpellsHandler>(
            canvas, caster, [this] { return area->GetCards(); }, [this](Teams team) { return turns.CurrentTurn() == team; },
            [this](const battle::AbstractCard* card) { return !usedThisTurn.count(card); }, turns);
        // Built without a link, this shows the highlight alone. The test of the link puts in
        // another one.
        shadering = std::make_unique<battle::ShadersingSpellTargetHandler>(*handler, nullptr);
        // Comes last, because it subscribes to the handler and to the caster's spells, including
        // the one added above.
        Own();
    }
    // The button of the spell the test gave the caster.
    battle::ActiveToTargetSpellButton* Button() const {
        // The button is found by its model rather than by its place in the row. The result is null
        // if no button has that model or if the button is not one that can be dragged to a target.
        for (auto* b : Buttons(row))
            if (b->Model() == caster->SpellModels().back()) return dynamic_cast<battle::ActiveToTargetSpellButton*>(b);
        return nullptr;
    }
    // Accepts any kind of button, since the refusal cases also press a passive one. Release takes
    // just the draggable kind.
    void Press(battle::BaseSpellButton* button) { battle::CardSpellsVisualizerUITestHook::PointerDown(*row, button); }
    void Release(battle::ActiveToTargetSpellButton* button) { battle::CardSpellsVisualizerUITestHook::PointerUp(*row, button); }
    // Presses the spell's button and drags it to the world point.
    void DragTo(engine::Vector3 at) {
        // The finger is put at the point before the press, and the frame afterwards lets the
        // handler choose a card there.
        Touch(at);
        Press(Button());
        world.RunFrame();
    }
    static std::string Glow(battle::AbstractCard* card) {
        auto& select = card->ShadersManager()->select;
        // A highlight that is still enabled but has faded to zero counts as none.
        if (!select.Enabled().Value() || select.Interpolate.Value() <= 0) return "none";
        const auto c = select.Color.Value();
        // The channels are compared exactly, so a mixture such as red 1 with green 1 is reported
        // as "other".
        return c.g == 1 && c.r == 0 ? "green" : (c.r == 1 && c.g == 0 ? "red" : "other");
    }

    data::HeroesCardsConfig::Dionl& hero;
    std::map<Teams, std::unique_ptr<battle::LevelTeamData>> records;
    battle::PlayersTurnsController turns;
    // Stands for the record of spell use: a card in this set is refused a further cast.
    std::set<const battle::AbstractCard*> usedThisTurn;
    battle::HeroCard* caster = nullptr;
    battle::CardSpellsVisualizerUI* row = nullptr;
    // Declared before the highlighter that is built on it. Members are destroyed in reverse order,
    // so the highlighter goes first, and the tests that reset the two by hand keep the same order.
    std::unique_ptr<battle::CardSpellsHandler> handler;
    std::unique_ptr<battle::ShadersingSpellTargetHandler> shadering;

private:
    // Writes every event of the handler into `calls`.
    void Own() {
        // A null card is written as "-", so a callback without a target can be logged too.
        auto name = [](battle::AbstractCard* c) { return c ? c->gameObject()->name() : std::string("-"); };
        _subs.emplace_back(handler->OnStartDraggingActiveSpell().Subscribe([this](auto*) { calls.push_back("start"); }));
        _subs.emplace_back(handler->OnEndDraggingActiveSpell().Subscribe([this](auto*) { calls.push_back("end"); }));
        _subs.emplace_back(handler->OnSelectingTargetSpell().Subscribe([this, name](battle::AbstractCard* c) {
            // Repeats in a row are written once. The number of frames run over the same card then
            // does not change the expected list.
            if (calls.empty() || calls.back() != "select " + name(c)) calls.push_back("select " + name(c));
        }));
        _subs.emplace_back(handler->OnNoTargetSpell().Subscribe([this] {
            if (calls.empty() || calls.back() != "no target") calls.push_back("no target");
        }));
        _subs.emplace_back(handler->OnCanNotUseSpellNoTarget().Subscribe([this] { calls.push_back("NoTarget"); }));
        _subs.emplace_back(handler->OnCanNotUseSpellWhileSilenced().Subscribe([this](auto*) { calls.push_back("CanNotCastSpellWhileSilenced"); }));
        _subs.emplace_back(handler->OnCanNotUsePassiveSpell().Subscribe([this](auto*) { calls.push_back("CanNotUsePassiveSpell"); }));
        _subs.emplace_back(handler->OnCanNotUseSpellNotEnoughMana().Subscribe([this](auto*) { calls.push_back("CanNotUseSpellNotEnoughMana"); }));
        // Every spell of the caster is heard, so a cast of the wrong one would show up in the list
        // as well.
        for (battle::SpellModel* model : caster->SpellModels())
            _subs.emplace_back(model->OnUse().Subscribe([this, name](battle::AbstractCard* t) { calls.push_back("use on " + name(t)); }));
    }
    // Declared last and therefore destroyed first, which ends the subscriptions before the handler
    // they belong to goes away.
    std::vector<engine::ScopedSubscription> _subs;
};

// One placement of the finger and its outcome. The chosen name is a key into the cards of the
// case, and the glow is what that card must show while the others show none.
struct TargetCase {
    const char* name;
    std::vector<SpellTargets> kinds;
    engine::Vector3 pointer;
    const char* chosen;  // "caster", "ally", "enemy" or "none"
    const char* glow;
};

// The caster at (-3, -2); an ally at (0, -0.5) and an enemy at (0, 0.5), both within reach of (0, 0).
TEST_F(SpellTargeting, TheCardUnderTheFingerWithinReachOfTheSpellsKindsIsChosenAndGlowsByTeamAtEveryWindowSize) {
    // By the given points the first pointer is about 0.98 from the enemy and the second about
    // 1.36, on either side of the reach. At (0, 0) the ally and the enemy are both 0.5 away, so
    // distance cannot decide and the kind listed first wins. Over the caster, 0.2 from its centre,
    // only the Self kind may choose it: with Allied alone the real ally is more than 3 away and
    // nothing is chosen.
    const TargetCase cases[] = {
        {"enemy in reach", {SpellTargets::Enemy}, {0.9f, 0.9f, 0}, "enemy", "red"},
        {"enemy out of reach", {SpellTargets::Enemy}, {1.3f, 0.9f, 0}, "none", "none"},
        {"ally for an enemy spell", {SpellTargets::Enemy}, {0, -1.5f, 0}, "none", "none"},
        {"ally in reach", {SpellTargets::Allied}, {0, -1.5f, 0}, "ally", "green"},
        {"enemy listed first", {SpellTargets::Enemy, SpellTargets::Allied}, {0, 0, 0}, "enemy", "red"},
        {"ally listed first", {SpellTargets::Allied, SpellTargets::Enemy}, {0, 0, 0}, "ally", "green"},
        {"self over the caster", {SpellTargets::Self, SpellTargets::Allied}, {-3, -2.2f, 0}, "caster", "green"},
        {"allies leave the caster out", {SpellTargets::Allied}, {-3, -2.2f, 0}, "none", "none"},
    };
    // The second window is half the first in both directions. The same world points must give the
    // same choices, which would fail if the reach were measured in pixels.
    const std::pair<int, int> sizes[] = {{1080, 1920}, {540, 960}};
    for (auto [width, height] : sizes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << width << "x" << height);
            engine::Screen::SetResolution(width, height);
            TargetsSpellData spell(c.kinds);
            MakeCaster(spell);
            auto* ally = PlaceAt(hero, Teams::Team_1, {0, -0.5f, 0});
            auto* enemy = PlaceAt(hero, Teams::Team_2, {0, 0.5f, 0});
            // The "none" entry is a null card, so one comparison serves the cases with and without
            // a choice. The glow loop skips it.
            std::map<std::string, battle::AbstractCard*> named{{"caster", caster}, {"ally", ally}, {"enemy", enemy}, {"none", nullptr}};

            DragTo(c.pointer);
            RunSeconds(0.3);  // the glow has faded in

            EXPECT_EQ(handler->SelectedCard(), named[c.chosen]);
            for (auto& [n, card] : named) {
                if (!card) continue;
                EXPECT_EQ(Glow(card), n == c.chosen ? c.glow : "none") << n;
            }

            Release(Button());
            ASSERT_FALSE(calls.empty());
            // The final entry tells how the release ended: a cast on the chosen card, or the
            // warning when there was none.
            EXPECT_EQ(calls.back(), c.chosen == std::string("none") ? "NoTarget" : "use on " + named[c.chosen]->gameObject()->name());
            EXPECT_EQ(handler->SelectedCard(), nullptr);

            // A fresh table for the next case.
            shadering.reset();
            handler.reset();
            for (auto* card : area->GetCards()) {
                area->Remove(card);
                engine::Destroy(card->gameObject());
            }
            calls.clear();
            Lift();
            // A frame carries out the destruction of the cards, so that the next case does not
            // find them under the finger.
            world.RunFrame();
        }
    }
}

TEST_F(SpellTargeting, AFingerExactlyAtTheReachFromACardDoesNotChooseItAndJustInsideDoes) {
    TargetsSpellData spell({SpellTargets::Enemy});
    MakeCaster(spell);
    auto* enemy = Place(hero, Teams::Team_2);
    // Off the canvas's scale, so that its world position is exactly the one given.
    enemy->gameObject()->SetParent(nullptr, true);
    DragTo({0, 0, 0});
    // The pointer must sit exactly at the origin, because the comparison below turns on a single
    // step of a float.
    const engine::Vector3 p = Pointer();
    ASSERT_EQ(p.x, 0);
    ASSERT_EQ(p.y, 0);

    // The finger stays still and the card moves along x, which makes the distance exactly the
    // value set. A distance equal to the reach is already too far.
    enemy->transform()->SetPosition({battle::CardSpellsHandler::RADIUS_CHECK_CARDS, 0, 0});
    world.RunFrame();
    EXPECT_EQ(handler->SelectedCard(), nullptr);

    // This is the largest float below the reach, so the smallest possible step inward is enough to
    // change the answer.
    enemy->transform()->SetPosition({std::nextafter(battle::CardSpellsHandler::RADIUS_CHECK_CARDS, 0.f), 0, 0});
    world.RunFrame();
    EXPECT_EQ(handler->SelectedCard(), enemy);
}

TEST_F(SpellTargeting, EachRefusedPressRaisesItsOwnWarningOrNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> expected;
    };
    // An empty list means more than a missing warning: the drag must not have started either, as
    // that would have written "start".
    const Case cases[] = {
        {"silenced", {"CanNotCastSpellWhileSilenced"}},
        {"not enough mana", {"CanNotUseSpellNotEnoughMana"}},
        {"passive", {"CanNotUsePassiveSpell"}},
        {"second spell this turn", {}},
        {"opponent's turn", {}},
        {"disabled", {}},
        {"caster dying", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        TargetsSpellData spell({SpellTargets::Enemy});
        TargetsSpellData passive({SpellTargets::Self}, data::SpellActions::Passive);
        // This model is not among the caster's spells. It serves only the extra button made in the
        // passive case.
        battle::SpellModel passiveModel(passive, 0);
        TargetsSpellData silence({SpellTargets::Enemy});
        // The cost is set before the spell's model is built, and 11 is one more than the caster
        // can pay.
        if (name == "not enough mana") spell.SetManaCost(11);  // the caster has 10
        MakeCaster(spell);
        auto* enemy = PlaceAt(hero, Teams::Team_2, {0, 0.5f, 0});
        battle::BaseSpellButton* pressed = Button();
        if (name == "silenced") {
            enemy->AddSpell(std::make_unique<battle::SpellModel>(silence, 0));
            enemy->SpellModels().back()->Enable();
            // The silence comes from a real cast by the enemy, so the caster is refused because of
            // its actual state and not because of a flag set by the test.
            enemy->SpellModels().back()->Use(caster);
            ASSERT_TRUE(caster->IsSilenced());
            // The list is emptied so that just the press below is compared.
            calls.clear();
        }
        if (name == "passive") {
            // A row with one passive button next to the active ones.
            row->PassiveSpells().CreateNewItem()->Init(passiveModel);
            // The new passive button comes last among the buttons of the row.
            pressed = Buttons(row).back();
        }
        if (name == "second spell this turn") usedThisTurn.insert(caster);
        if (name == "opponent's turn") turns.SetTurnTeam(Teams::Team_2);
        if (name == "disabled") Button()->Model()->Disable();
        // No time is run after the kill, so the caster is dying but still on the area when its
        // button is pressed.
        if (name == "caster dying") caster->Kill();

        Touch({0, 0.5f, 0});
        Press(pressed);
        world.RunFrame();

        EXPECT_EQ(calls, c.expected);
        // Looks at the spell's own button even in the passive case, where another one was pressed.
        EXPECT_FALSE(Button()->IsDragging());

        shadering.reset();
        handler.reset();
        for (auto* card : area->GetCards()) {
            area->Remove(card);
            engine::Destroy(card->gameObject());
        }
        usedThisTurn.clear();
        calls.clear();
        // The turn controller outlives the case, so the opponent's turn has to be handed back
        // before the next one.
        if (turns.CurrentTurn() != Teams::Team_1) turns.SetTurnTeam(Teams::Team_1);
        Lift();
        world.RunFrame();
    }
}

TEST_F(SpellTargeting, ADragReleasedOverNothingWarnsNoTargetHidesTheButtonsForASecondThenShowsThemAll) {
    TargetsSpellData spell({SpellTargets::Enemy});
    MakeCaster(spell);
    // The enemy is more than 4 away from the release point at (3, 0), far out of reach.
    PlaceAt(hero, Teams::Team_2, {0, 3, 0});
    // The attack, the hero's own spell, then the one given here.
    ASSERT_EQ(Shown(row), "111");

    DragTo({3, 0, 0});
    EXPECT_EQ(Shown(row), "001");  // the other buttons hide while one is dragged
    Release(Button());

    // The drag is reported as ended before the warning is raised.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "no target", "end", "NoTarget"}));
    EXPECT_EQ(Shown(row), "000");
    // At 0.9 s the buttons are still hidden. The next 0.2 s brings the time to 1.1 s, past the one
    // second of hiding.
    RunSeconds(0.9);
    EXPECT_EQ(Shown(row), "000");
    RunSeconds(0.2);
    EXPECT_EQ(Shown(row), "111");
}

TEST_F(SpellTargeting, TheTurnEndingDuringADragReleasesItWithoutASpellOrWarningAndShowsTheButtonsAtOnce) {
    TargetsSpellData spell({SpellTargets::Enemy});
    MakeCaster(spell);
    auto* enemy = PlaceAt(hero, Teams::Team_2, {0, 0.5f, 0});
    DragTo({0, 0.5f, 0});
    ASSERT_EQ(handler->SelectedCard(), enemy);

    turn[Teams::Team_1]->EndTurn();  // as the turn timer does

    // The drag ends first and the choice is dropped after it. Neither a cast nor the "NoTarget"
    // warning follows, although an enemy was chosen when the turn ended.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "select " + enemy->gameObject()->name(), "end", "no target"}));
    EXPECT_FALSE(Button()->IsDragging());
    EXPECT_FALSE(enemy->IsSilenced());
    EXPECT_EQ(Shown(row), "111");
    // Runs longer than the second for which a normal release hides the buttons, to show that no
    // delayed hiding or late event is still to come.
    RunSeconds(1.5);
    EXPECT_EQ(Shown(row), "111");
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(SpellTargeting, AButtonWhoseCardIsGoneDuringItsDragGoesTooInsteadOfStayingOnTheCanvas) {
    TargetsSpellData spell({SpellTargets::Enemy});
    MakeCaster(spell);
    PlaceAt(hero, Teams::Team_2, {0, 0.5f, 0});
    DragTo({0, 0.5f, 0});
    // A reference that turns empty when the button is destroyed, so it can be asked after the card
    // has gone.
    engine::Ref<battle::ActiveToTargetSpellButton> button(Button());
    ASSERT_TRUE(button->IsDragging());
    ASSERT_NE(button->transform()->parent(), row->transform());  // drawn over the whole canvas meanwhile

    area->Remove(caster);
    engine::Destroy(caster->gameObject());
    // While dragged, the button has another parent than its row and would not go along as the
    // row's child. The two frames leave time for the caster to go and for the button to follow.
    world.RunFrame();
    world.RunFrame();

    EXPECT_FALSE(button.TryGet());
}

TEST_F(SpellTargeting, ADragAcrossCardsSelectsEachOnceAndTheLinkFollowsTheButton) {
    TargetsSpellData spell({SpellTargets::Enemy});
    MakeCaster(spell);
    auto* first = PlaceAt(hero, Teams::Team_2, {-2, 2, 0});
    // The two enemies stand 4 apart, so a finger on one of them is out of reach of the other.
    auto* second = PlaceAt(hero, Teams::Team_2, {2, 2, 0});
    auto* linkObject = engine::GameObject::CreateWith<engine::RectTransform>("Link", canvas->gameObject());
    auto* link = linkObject->AddComponent<battle::EffectLinkToTargetUI>();
    auto* pointTo = engine::GameObject::CreateWith<engine::RectTransform>("PointTo", linkObject);
    auto* line = engine::GameObject::CreateWith<engine::RectTransform>("Line", linkObject);
    link->SetPointTo(static_cast<engine::RectTransform*>(pointTo->transform()));
    link->SetLine(static_cast<engine::RectTransform*>(line->transform()));
    // Replaces the highlighter made without a link. The new one is built before the old one is
    // destroyed, so for a moment both are attached to the handler.
    shadering = std::make_unique<battle::ShadersingSpellTargetHandler>(*handler, link);

    DragTo({-2, 2, 0});
    // Taken once the drag has begun. The link's start must stay here while its marker follows the
    // button.
    const engine::Vector3 origin = link->transform()->position();
    // A dragged button is drawn at twice its size and returns to 1 on release.
    EXPECT_FLOAT_EQ(Button()->transform()->localScale().x, 2);
    Touch({2, 2, 0});
    world.RunFrame();
    // Gives the first card's glow time to fade out completely before it is read as none.
    RunSeconds(0.6);
    EXPECT_EQ(Glow(first), "none");
    EXPECT_EQ(Glow(second), "red");
    EXPECT_NEAR(pointTo->transform()->position().x, Button()->transform()->position().x, 1e-3);
    EXPECT_NEAR(link->transform()->position().x, origin.x, 1e-6);
    // The line runs from the origin to the marker: turned right by -atan2(dx, dy).
    const engine::Vector3 d = pointTo->transform()->position() - origin;
    // A line straight up, (0, 1), needs no turn, while one towards (1, 1) gives -45 degrees. The
    // comparison allows half a degree.
    EXPECT_NEAR(line->transform()->localRotation(), -std::atan2(d.x, d.y) * 180 / 3.14159265f, 0.5f);

    Release(Button());
    // The choice is already cleared when the spell is used, as "no target" stands before the cast,
    // yet the cast still reaches the second card.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "select " + first->gameObject()->name(),
                                               "select " + second->gameObject()->name(), "end", "no target",
                                               "use on " + second->gameObject()->name()}));
    EXPECT_FLOAT_EQ(Button()->transform()->localScale().x, 1);
    EXPECT_FALSE(link->IsShowed());
}

}  // namespace battletest

namespace battletest {

TEST_F(SpellTargeting, ASpellOfAnUnknownActionTypeIsLoggedAtATurnsStart) {
    // The cast makes an action type that is neither active nor passive to the code that sorts the
    // spells.
    TargetsSpellData odd({SpellTargets::Enemy}, static_cast<data::SpellActions>(7));
    MakeCaster(odd);
    // Changing the turn is what makes the spells be looked at again, and with that the odd one be
    // noticed.
    turns.SetTurnTeam(Teams::Team_2);
    EXPECT_TRUE(log.ContainsError("Undefine type: "));
    // One error in all: the hero's own spells have known types and add nothing to the log.
    EXPECT_EQ(log.CountErrors(), 1);
}

TEST_F(SpellTargeting, TheSpellCardHighlightTakesOneCardAtATime) {
    auto* a = PlaceAt(hero, Teams::Team_2, {0, 1, 0});
    auto* b = PlaceAt(hero, Teams::Team_2, {2, 1, 0});
    // The selector is used directly here, without a handler or a finger.
    battle::CardShaderingSelect select;
    EXPECT_TRUE(select.TryShadering(a, {1, 0, 0, 1}));
    RunSeconds(0.3);
    // Choosing the card that is already highlighted reports false, so a caller can tell a new
    // choice from a repeated one.
    EXPECT_FALSE(select.TryShadering(a, {1, 0, 0, 1}));
    // Taking a second card lets go of the first by itself, with no separate call to release it.
    EXPECT_TRUE(select.TryShadering(b, {0, 1, 0, 1}));
    // Halfway through the fade of a, 1 - 0.25 / 0.5 leaves 0.5, while b has had more than its 0.2
    // s and glows fully.
    RunSeconds(0.25);
    // a fades out over 0.5 s, b fades in over 0.2 s
    EXPECT_NEAR(a->ShadersManager()->select.Interpolate.Value(), 0.5f, 0.05f);
    EXPECT_EQ(Glow(b), "green");
    select.UnShadering();
    // The selector forgets its card at once, although the glow takes a further half second to
    // fade. The run of 0.6 s covers that.
    EXPECT_EQ(select.Current(), nullptr);
    RunSeconds(0.6);
    EXPECT_EQ(Glow(a), "none");
    EXPECT_EQ(Glow(b), "none");
}

}  // namespace battletest
