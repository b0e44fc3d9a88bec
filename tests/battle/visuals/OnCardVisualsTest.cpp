// A hero card's on-card visuals: the numbers with their count, the floating texts, the buff icons with
// their turn bars, and the spell row with its buttons and their drag.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/buffs/CuirassShieldBuff.h"
#include "battle/buffs/SilenceDeBuff.h"
#include "battle/visuals/CardStatsChangingVisualizerUI.h"
#include "framework/objects/AnimatorsConstants.h"
#include "framework/ui/TextPoolsVisualizer.h"
#include "tests/battle/ui/BattleUiFixture.h"

namespace battletest {
namespace {

using battle::CardStat;
using Stats = battle::CardStatsVisualizerUI::Stats;

// A passive spell for the spell row (its effect is the attack's, which the factory can make).
struct PassiveSpellData : data::AttackSpellData {
    // One default upgrade gives the list an entry 0, which matches the 0 that the tests pass when
    // they build a model of this spell.
    PassiveSpellData() { MutableUpgrades().resize(1); }
    data::SpellActions ActionType() const override { return data::SpellActions::Passive; }
};

class OnCardVisualsTest : public BattleUiFixture {
protected:
    // A member of the fixture, so the data lives through the whole test body that builds models
    // from it.
    PassiveSpellData passiveSpell;
    // The base fixture is constructed before this initializer runs, so its MakeCanvas can already
    // be used here.
    engine::GameObject* canvas = MakeCanvas();
};

// ---- numbers

TEST_F(OnCardVisualsTest, ANumberIsRoundedHalvesToEvenAndWrittenWithoutTrailingZeros) {
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    // The halves here are exact in binary, so they are true ties: 7.25 is 72.5 tenths and goes to
    // the even 72, 7.75 is 77.5 tenths and goes to the even 78. -0.04 rounds to zero and must lose
    // its sign, and 1200 must keep the zeros before the decimal point.
    const std::vector<Case> cases{
        {12, 1, "12"},     {12.5, 1, "12.5"}, {7.25, 1, "7.2"},  {7.75, 1, "7.8"}, {2.5, 0, "2"},
        {3.5, 0, "4"},     {0.125, 2, "0.12"}, {1200, 1, "1200"}, {-0.04, 1, "0"},  {-2.25, 1, "-2.2"},
        {36.54, 1, "36.5"},
    };
    for (const Case& c : cases) EXPECT_EQ(CardStat::RoundedText(c.value, c.decimals), c.text) << c.value;
}

TEST_F(OnCardVisualsTest, ANumberCountsToANewValueOverAThirdOfASecond) {
    CardStat* stat = MakeCardStat("Health", canvas);
    auto* text = stat->GetComponent<engine::Text>();
    // UpdateValue only starts the count. From 0 to 9 the text gains 3 in each 0.1 s, so it reads
    // 3, then 6, and the last run to 0.32 s in all takes it past the end.
    stat->UpdateValue(9);
    EXPECT_EQ(text->text(), "0") << "the first frame shows the last value";
    RunSeconds(0.1);
    EXPECT_EQ(text->text(), "3");
    RunSeconds(0.1);
    EXPECT_EQ(text->text(), "6");
    EXPECT_FLOAT_EQ(stat->LastValue(), 0) << "the last value changes only when a count ends";
    RunSeconds(0.12);
    EXPECT_EQ(text->text(), "9");
    EXPECT_FLOAT_EQ(stat->LastValue(), 9);
}

TEST_F(OnCardVisualsTest, ANewValueDuringACountRestartsItFromTheLastFinishedValue) {
    CardStat* stat = MakeCardStat("Health", canvas);
    auto* text = stat->GetComponent<engine::Text>();
    stat->UpdateValue(10);
    // Long enough for the count to 10 to finish, which makes 10 the last finished value that both
    // later counts start from.
    RunSeconds(0.4);
    stat->UpdateValue(7);
    RunSeconds(0.1);
    // Interrupts the count from 10 to 7 a third of the way, at about 9. The text jumps back to 10,
    // not on from 9, because the start is the last finished value.
    stat->UpdateValue(4);
    EXPECT_EQ(text->text(), "10");
    RunSeconds(0.1);
    EXPECT_EQ(text->text(), "8");  // a third of the way from 10 to 4
    // 0.32 s since the restart, so the count has ended; the time spent on the interrupted count
    // does not matter.
    RunSeconds(0.22);
    EXPECT_EQ(text->text(), "4");
}

TEST_F(OnCardVisualsTest, ANumberOffScreenIsWrittenAtOnceAndTheNextCountStartsThere) {
    CardStat* stat = MakeCardStat("Health", canvas);
    auto* text = stat->GetComponent<engine::Text>();
    // An inactive object gets no count: the value has to be written, and taken as the last one,
    // within the UpdateValue call itself.
    stat->gameObject()->SetActive(false);
    stat->UpdateValue(5);
    EXPECT_EQ(text->text(), "5");
    EXPECT_FLOAT_EQ(stat->LastValue(), 5);
    stat->gameObject()->SetActive(true);
    // Back on screen, a new value is counted again, starting from the 5 that was written while the
    // number was hidden.
    stat->UpdateValue(8);
    EXPECT_EQ(text->text(), "5");
    RunSeconds(0.32);
    EXPECT_EQ(text->text(), "8");
}

TEST_F(OnCardVisualsTest, AnErrorWhileShowingANumberIsLoggedNotThrownIntoTheCardsChange) {
    auto* go = MakeRect("Broken", canvas);
    // Inactive, so the number is written during UpdateValue and the failure happens inside that
    // call, not in a later frame where the check below could not see it.
    go->SetActive(false);
    auto* stat = go->AddComponent<CardStat>();  // no text wired
    // The caller is the code that changes the card, so the exception must stop here; the log check
    // then proves that it left a trace.
    EXPECT_NO_THROW(stat->UpdateValue(5));
    EXPECT_TRUE(log.ContainsError("CardStat")) << "the error was swallowed without a trace";
}

TEST_F(OnCardVisualsTest, ACardCountsItsNumbersUpFromZeroAndHidesThemAsItsKillBegins) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{40, 6, 12.5f}});
    CardVisuals visuals;
    // The three flags choose which visuals are built: the numbers, the buff icons and the spell
    // row, in that order.
    battle::HeroCard* card = MakeVisualHeroCard(hero, visuals, canvas, true, false, false);
    // Finds a number by the name of its child object under the stats view and reads its text
    // afresh on each call.
    auto textOf = [&](const char* name) {
        return visuals.stats->gameObject()->transform()->Find(name)->gameObject()->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(textOf("Health"), "0");
    RunSeconds(0.32);
    EXPECT_EQ(textOf("Health"), "40");
    EXPECT_EQ(textOf("Mana"), "6");
    EXPECT_EQ(textOf("Damage"), "12.5");
    // The cast gives the null a type, so the call is a hit by a card with no attacker. 40 - 15
    // leaves 25, which the text reaches after another full count.
    card->TakeDamage(static_cast<battle::AbstractCard*>(nullptr), 15);
    RunSeconds(0.32);
    EXPECT_EQ(textOf("Health"), "25");

    card->Kill();
    // Checked without running time: the numbers go as the kill begins, not when it ends.
    EXPECT_FALSE(visuals.stats->gameObject()->activeSelf());
}

TEST_F(OnCardVisualsTest, ACardBuiltWithoutVisualsStillPlays) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{40, 6, 10}});
    CardVisuals visuals;
    battle::HeroCard* card = MakeVisualHeroCard(hero, visuals, canvas, false, false, false);
    // A hit for the whole 40 HP starts the kill, and the second that follows is enough for it to
    // finish with no view there to take part.
    card->TakeDamage(static_cast<battle::AbstractCard*>(nullptr), 40);
    RunSeconds(1);
    EXPECT_EQ(card->Status(), battle::CardAliveStates::Killed);
    EXPECT_EQ(card->gameObject()->GetComponentInChildren<battle::CardSpellsVisualizerUI>(true), nullptr);
}

// ---- floating texts

class FloatingTextsTest : public OnCardVisualsTest {
protected:
    framework::TextPoolsVisualizer* MakePool(const std::string& name, engine::GameObject* parent) {
        auto* pool = MakeRect(name, parent)->AddComponent<framework::TextPoolsVisualizer>();
        // Puts a new pool in place of the component's own, one that makes its items from
        // FLOATING_TEXT.
        pool->ItemsPool() = framework::Pool<framework::ItemTextPoolVisualize>(FLOATING_TEXT);
        return pool;
    }
    // The card is made first and its floating texts bind when it is initialised.
    battle::HeroCard* MakeCardWithTexts(const data::IHeroCardData& hero) {
        // Declared outside the block, since the card is needed again after the build scope has
        // closed.
        battle::HeroCard* card = nullptr;
        {
            engine::World::BuildScope scope;  // as the card's template: wired before its creation calls
            auto* go = MakeRect("HeroCard", canvas);
            card = go->AddComponent<battle::HeroCard>();
            auto* texts = go->AddComponent<battle::CardStatsChangingVisualizerUI>();
            damage = MakePool("Damage", go);
            healing = MakePool("Healing", go);
            increase = MakePool("Increase", go);
            decrease = MakePool("Decrease", go);
            texts->SetCard(card);
            texts->SetPools(damage, healing, increase, decrease);
        }
        // Init has to wait until the scope above has closed: the card and its pools are then
        // wired, and the floating texts can bind to them.
        card->Init(std::make_shared<progress::HeroCardModel>(hero, 1), nullptr, ElixirGetter());
        return card;
    }
    // The four pools are null until MakeCardWithTexts fills them, so a test must build its card
    // before it reads one. A second call would make them point at the newer card's pools.
    framework::TextPoolsVisualizer* damage = nullptr;
    framework::TextPoolsVisualizer* healing = nullptr;
    framework::TextPoolsVisualizer* increase = nullptr;
    framework::TextPoolsVisualizer* decrease = nullptr;
};

TEST_F(FloatingTextsTest, TextsShowTheAmountsAskedOfTheCardNotTheChangeMade) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{40, 6, 10}});
    battle::HeroCard* card = MakeCardWithTexts(hero);

    // The card has 40 of 40 HP, so the real change is 0, yet the text must read "+2".
    card->HP().Increase(2);  // at full HP
    EXPECT_EQ(ShownText(healing), "+2");
    card->HP().Decrease(3);
    EXPECT_EQ(ShownText(damage), "-3");
}

// A change of nothing is not news: no "-0" over a card whose hit was fully absorbed, or whose mana was
// stolen while it had none (the steal's damage is then 0).
TEST_F(FloatingTextsTest, AnAmountThatRoundsToZeroShowsNoText) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{40, 6, 10}});
    battle::HeroCard* card = MakeCardWithTexts(hero);
    // The shield takes the whole hit of 7, so HP stays at 40 and no damage text may appear.
    card->BuffsHandler().Add(std::make_shared<battle::CuirassShieldBuff>(card, 100.f));
    card->TakeDamage(static_cast<battle::AbstractCard*>(nullptr), 7);
    EXPECT_FLOAT_EQ(card->HP().Current(), 40);
    card->HP().Decrease(0);
    // At one decimal 0.04 rounds to 0, as does the 0.01 added to the damage below, so small real
    // changes are covered as well as the plain 0 of the line before.
    card->HP().Increase(0.04f);
    int owner = 0;
    // The address of a local serves as the modifier's key; its value is not used.
    card->DamageStat().Add(&owner, [](float d) { return d + 0.01f; });
    for (auto* pool : {damage, healing, increase, decrease})
        EXPECT_EQ(pool->ItemsPool().Count(), 0) << pool->gameObject()->name() << " shows " << ShownText(pool);
}

// Texts that start together on one card, of one pool or of several, each get a row of their own; a row is
// free again once its text has gone back to its pool.
TEST_F(FloatingTextsTest, TextsOnACardAtTheSameTimeTakeRowsOfTheirOwn) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{40, 6, 10}});
    battle::HeroCard* card = MakeCardWithTexts(hero);
    // Collects the height of each text now in use, over all four pools, and sorts the heights, so
    // the comparison depends neither on the pool nor on the order in which the texts started.
    auto rowsInUse = [&] {
        std::vector<float> ys;
        for (auto* pool : {damage, healing, increase, decrease})
            for (auto* item : pool->gameObject()->GetComponentsInChildren<framework::ItemTextPoolVisualize>(true))
                if (item->IsUsing()) ys.push_back(item->RectTransform()->anchoredPosition().y);
        std::sort(ys.begin(), ys.end());
        return ys;
    };
    card->HP().Decrease(3);
    card->HP().Decrease(4);
    card->HP().Increase(2);
    int owner = 0;
    // The fourth text, a fall of 2 in the damage stat, comes from a third pool. All four start in
    // the same frame, so rows have to be shared out across pools and not within one.
    card->DamageStat().Add(&owner, [](float d) { return d - 2; });
    // Four texts take four rows 50 apart around the middle.
    EXPECT_EQ(rowsInUse(), (std::vector<float>{-50, 0, 50, 100}));
    RunSeconds(7);  // shown one after another, hidden and taken back
    EXPECT_TRUE(rowsInUse().empty());
    // A lone text gets row 0 again, which shows that the earlier rows were given back.
    card->HP().Decrease(1);
    EXPECT_EQ(rowsInUse(), (std::vector<float>{0}));
}

TEST_F(FloatingTextsTest, DamageStatChangesGoToTheRiseOrTheFallPool) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{40, 6, 5}});
    battle::HeroCard* card = MakeCardWithTexts(hero);
    int owner = 0;
    // 5 becomes 3, so the change is -2 and only the fall pool shows a text.
    card->DamageStat().Add(&owner, [](float d) { return d - 2; });
    EXPECT_EQ(ShownText(decrease), "-2");
    EXPECT_EQ(ShownText(increase), "");
    // Taking the modifier away brings the stat from 3 back to 5. That counts as a rise of 2,
    // though nothing was added.
    card->DamageStat().Remove(&owner);
    EXPECT_EQ(ShownText(increase), "+2");
}

// ---- buff icons

class BuffIconsTest : public OnCardVisualsTest {
protected:
    // The share of turns left, as drawn: the fill of the image on the icon's bar.
    static float Fill(battle::BuffItemUI* item) {
        return item->AmountBarUI()->GetComponent<engine::Image>()->fillAmount();
    }
    // Reads the trigger from the icon's animator, so a test can tell which animation was asked for
    // without following its movement.
    static bool Fired(battle::BuffItemUI* item, int trigger) {
        return item->GetComponent<engine::Animator>()->IsTriggerSet(trigger);
    }
};

TEST_F(BuffIconsTest, AnIconFollowsItsBuffsTurnsLeftAndShrinksAwayWhenTheLimitRunsOut) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    CardVisuals visuals;
    battle::HeroCard* card = MakeVisualHeroCard(hero, visuals, canvas, false, true, false);
    auto silence = std::make_shared<battle::SilenceDeBuff>(card);
    // A second buff of the same kind, left without a limit. The two icons can be told apart only
    // by the buffs' instatiateId.
    auto lasting = std::make_shared<battle::SilenceDeBuff>(card);
    card->BuffsHandler().Add(silence);
    card->BuffsHandler().RemoveBuffAfterTurns(silence, 3);
    card->BuffsHandler().Add(lasting);
    // One frame passes between the changes and the reading of the bars, here and after each turn
    // below.
    world.RunFrame();

    ASSERT_EQ(visuals.buffs->Buffs().Count(), 2);
    battle::BuffItemUI* limited = visuals.buffs->FindBy(silence->instatiateId);
    battle::BuffItemUI* unlimited = visuals.buffs->FindBy(lasting->instatiateId);
    ASSERT_TRUE(limited && unlimited);
    EXPECT_TRUE(Fired(limited, framework::AnimatorsConstants::ScalingUpBlink()));
    EXPECT_TRUE(limited->AmountBarUI()->IsShowed());
    // 3 of 3 turns are left, so the bar is full.
    EXPECT_FLOAT_EQ(Fill(limited), 1);
    EXPECT_FALSE(unlimited->AmountBarUI()->IsShowed()) << "a buff without a limit has no bar";
    EXPECT_EQ(limited->AmountBarUI()->GetComponent<engine::Image>()->color(), (engine::Color{1, 0, 0, 1}))
        << "a silence is bad for its card";

    // With a limit of 3, one turn leaves 2/3 of the bar and a second leaves 1/3.
    for (float expected : {2.f / 3, 1.f / 3}) {
        card->BuffsHandler().NextTurn();
        world.RunFrame();
        EXPECT_NEAR(Fill(limited), expected, 1e-5f);
    }
    // The third turn uses up the limit. The shrinking starts within this call, but the icon stays
    // in the list until it has ended.
    card->BuffsHandler().NextTurn();
    EXPECT_TRUE(Fired(limited, framework::AnimatorsConstants::ScalingToZero()));
    // 0.36 s is just short of the 0.4 s of shrinking, and the 0.06 s that follow make it 0.42 s,
    // just past it.
    RunSeconds(0.36);
    EXPECT_EQ(visuals.buffs->Buffs().Count(), 2) << "the icon shrinks for 0.4 s before it goes";
    RunSeconds(0.06);
    EXPECT_EQ(visuals.buffs->Buffs().Count(), 1);
    EXPECT_EQ(visuals.buffs->Buffs().Items()[0], unlimited);
}

TEST_F(BuffIconsTest, ABuffRemovedWhileTheRowIsOffScreenTakesItsIconAtOnce) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    CardVisuals visuals;
    battle::HeroCard* card = MakeVisualHeroCard(hero, visuals, canvas, false, true, false);
    auto silence = std::make_shared<battle::SilenceDeBuff>(card);
    card->BuffsHandler().Add(silence);
    // With the row inactive there is no shrinking to wait for, so the icon has to leave the list
    // within the Remove call; no frame is run before the check.
    visuals.buffs->gameObject()->SetActive(false);
    card->BuffsHandler().Remove(silence.get());
    EXPECT_EQ(visuals.buffs->Buffs().Count(), 0);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BuffIconsTest, ALimitOfZeroShowsAnEmptyBar) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    CardVisuals visuals;
    battle::HeroCard* card = MakeVisualHeroCard(hero, visuals, canvas, false, true, false);
    auto silence = std::make_shared<battle::SilenceDeBuff>(card);
    card->BuffsHandler().Add(silence);
    // A limit of 0 is still a limit: the bar is shown, unlike that of a buff without one, but the
    // share left would be 0 divided by 0.
    card->BuffsHandler().RemoveBuffAfterTurns(silence, 0);
    world.RunFrame();
    battle::BuffItemUI* item = visuals.buffs->FindBy(silence->instatiateId);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->AmountBarUI()->IsShowed());
    EXPECT_FLOAT_EQ(Fill(item), 0) << "not a division by zero";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BuffIconsTest, BuffsAlreadyHeldAreShownWhenTheRowIsBoundAndAKillTakesEveryIcon) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>();
    battle::HeroCard* card = MakeHeroCard(hero, Teams::Team_1);
    // Added before the row exists, so the row cannot learn of it from an event and has to read the
    // buffs already held when it is bound.
    card->BuffsHandler().Add(std::make_shared<battle::SilenceDeBuff>(card));
    auto* row = MakeRect("Buffs", canvas)->AddComponent<battle::CardBuffsVisualizerUI>();
    // The list must know its parent and item template before Init, which makes the first icon.
    row->Buffs().Configure(row->transform(), BUFF_ITEM);
    row->Init(card->BuffsHandler(), card);
    EXPECT_EQ(row->Buffs().Count(), 1);
    card->Kill();
    // Just past the 0.4 s that an icon takes to shrink.
    RunSeconds(0.42);
    EXPECT_EQ(row->Buffs().Count(), 0);

    // The card is gone: a bar refresh no longer reads its handler.
    auto* survivor = row->Add(battle::BuffsConfig::Instance().GetByType(battle::Buffs::Burn), 999);
    // The destruction takes effect by the end of the frame, hence the frame that follows. The row
    // hangs under the canvas, not under the card, and so outlives it.
    engine::Destroy(card->gameObject());
    world.RunFrame();
    // Another icon put straight into the row makes it refresh its bars with the card gone. The
    // icon added earlier must then be left without a bar.
    EXPECT_NO_THROW(row->Add(battle::BuffsConfig::Instance().GetByType(battle::Buffs::Burn), 1000));
    EXPECT_FALSE(survivor->AmountBarUI()->IsShowed());
}

// ---- the spell row

TEST_F(OnCardVisualsTest, TheSpellRowListsActiveButtonsThenPassiveOnesWithTheManaCostOnlyAboveZero) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();  // attack and burning blast, both active
    data::BurningBlastSpellData::Upgrade costly;
    costly.manaCost = 3;
    // Sets the blast's only upgrade to one with a mana cost of 3, so one button has a cost to show
    // while the attack keeps none.
    Upgrades(dionl._burningBlastSpell, {costly});
    CardVisuals visuals;
    battle::HeroCard* card = MakeVisualHeroCard(dionl, visuals, canvas, false, false, true);
    card->AddSpell(std::make_unique<battle::SpellModel>(passiveSpell, 0));
    card->AddSpell(std::make_unique<battle::SpellModel>(dionl.AttackSpell(), 0));  // active, after the passive

    const auto models = card->SpellModels();  // attack, burning, passive, attack
    const std::vector<battle::BaseSpellButton*> buttons = visuals.spells->Spells().ToVector();
    ASSERT_EQ(buttons.size(), 4u);
    // Models 3 and 2 change places: the active attack added last is shown before the passive spell
    // added earlier, while spells of one kind keep the order in which they were added.
    const std::vector<battle::SpellModel*> expected{models[0], models[1], models[3], models[2]};
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->Model(), expected[i]) << i;
    EXPECT_NE(dynamic_cast<battle::PassiveSpellButton*>(buttons[3]), nullptr);

    // Reads the panel itself and not just its text, because a cost of zero is shown by hiding the
    // panel.
    auto costPanel = [](battle::BaseSpellButton* b) {
        return b->transform()->Find("ManaCost")->gameObject()->GetComponent<framework::Panel>();
    };
    EXPECT_FALSE(costPanel(buttons[0])->IsShowed()) << "the attack costs no mana";
    EXPECT_TRUE(costPanel(buttons[1])->IsShowed());
    EXPECT_EQ(costPanel(buttons[1])->GetComponentInChildren<engine::Text>(true)->text(), "3");
}

TEST_F(OnCardVisualsTest, TheSpellRowForwardsEveryButtonsEventsWithTheButton) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    CardVisuals visuals;
    MakeVisualHeroCard(dionl, visuals, canvas, false, false, true)
        ->AddSpell(std::make_unique<battle::SpellModel>(passiveSpell, 0));
    auto* active = dynamic_cast<battle::ActiveToTargetSpellButton*>(visuals.spells->Spells().ToVector()[0]);
    // The hero's own two active spells come first, so the passive one added above is at index 2.
    auto* passive = dynamic_cast<battle::PassiveSpellButton*>(visuals.spells->Spells().ToVector()[2]);
    ASSERT_TRUE(active && passive);

    std::vector<std::string> transcript;
    // Makes a handler that writes the event's name, and adds "(wrong button)" when the button
    // passed on is not the one acted on. One comparison at the end then checks the order of the
    // events and their sender.
    auto record = [&transcript, active](const char* what) {
        return [&transcript, active, what](battle::ActiveToTargetSpellButton* b) {
            transcript.push_back(std::string(what) + (b == active ? "" : " (wrong button)"));
        };
    };
    // The scoped handles are declared after the transcript, so they are destroyed before it and no
    // handler can outlive the list it writes to.
    engine::ScopedSubscription s1 = visuals.spells->OnPointerDownActiveToTargetSpell().Subscribe(record("down"));
    engine::ScopedSubscription s2 = visuals.spells->OnStartDragActiveToTargetSpell().Subscribe(record("start"));
    engine::ScopedSubscription s3 = visuals.spells->OnDraggingActiveToTargetSpell().Subscribe(record("dragging"));
    engine::ScopedSubscription s4 = visuals.spells->OnEndDragActiveToTargetSpell().Subscribe(record("end"));
    engine::ScopedSubscription s5 = visuals.spells->OnPointerUpActiveToTargetSpell().Subscribe(record("up"));
    engine::ScopedSubscription s6 = visuals.spells->OnPointerDownPassiveSpell().Subscribe(
        [&transcript, passive](battle::PassiveSpellButton* b) {
            transcript.push_back(std::string("passive") + (b == passive ? "" : " (wrong button)"));
        });

    auto* drag = active->GetComponent<framework::DragElementUI>();
    engine::PointerEventData e;
    drag->OnPointerDown(e);
    active->StartDrag();
    // The dragging event comes from a frame that passes during the drag, so without this frame the
    // transcript would go straight from "start" to "end".
    world.RunFrame();
    active->EndDrag();
    drag->OnPointerUp(e);
    passive->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(transcript, (std::vector<std::string>{"down", "start", "dragging", "end", "up", "passive"}));
}

TEST_F(OnCardVisualsTest, ADraggedButtonGoesUnderTheRootCanvasAndComesBackToItsPlaceAtScaleOne) {
    auto& dionl = MakeHero<data::HeroesCardsConfig::Dionl>();
    CardVisuals visuals;
    auto* nested = MakeRect("Nested", canvas);
    // A canvas inside the canvas, so that the nearest one above the button is not the root.
    nested->AddComponent<engine::Canvas>();
    battle::HeroCard* card = MakeVisualHeroCard(dionl, visuals, nested, false, false, true);
    auto* button = dynamic_cast<battle::ActiveToTargetSpellButton*>(visuals.spells->Spells().ToVector()[1]);
    engine::GameObject* row = button->gameObject()->parent();
    // The second place, so a button that was merely put back at the front or at the end of a
    // longer row would be noticed.
    ASSERT_EQ(button->gameObject()->GetSiblingIndex(), 1);

    button->StartDrag();
    EXPECT_TRUE(button->IsDragging());
    EXPECT_EQ(button->gameObject()->parent(), canvas) << "the root canvas, not the nested one";
    // Stands for a scale changed during the drag; EndDrag has to undo it together with the parent
    // and the place.
    button->transform()->SetLocalScale({1.3f, 1.3f, 1});
    button->EndDrag();
    EXPECT_FALSE(button->IsDragging());
    EXPECT_EQ(button->gameObject()->parent(), row);
    EXPECT_EQ(button->gameObject()->GetSiblingIndex(), 1);
    EXPECT_EQ(button->transform()->localScale(), battle::BaseSpellButton::DEFAULT_SCALE);

    // Its card goes during a drag: the button does not stay on the screen.
    button->StartDrag();
    // During the drag the button is under the root canvas, so it does not go with its card and
    // still exists after this frame.
    engine::Destroy(card->gameObject());
    world.RunFrame();
    // Taken while the button still lives. It turns false once the button is destroyed, where the
    // raw pointer could no longer be tested.
    engine::Ref<battle::ActiveToTargetSpellButton> ref(button);
    // There is no row to return to, so the button must destroy itself, which the next frame
    // carries out.
    button->EndDrag();
    world.RunFrame();
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

TEST_F(FloatingTextsTest, ACardGoneWithoutKillingTimeShowsNoMoreTexts) {
    auto& hero = MakeHero<data::HeroesCardsConfig::Dionl>({{40, 6, 10}});
    // Destroyed directly and not through Kill, so no killing event comes first to tell the views
    // that the card is leaving.
    battle::HeroCard* card = MakeCardWithTexts(hero);
    // Dead with no killing time, the card is taken off at once: its object goes at the end of the frame.
    engine::World::Current().Destroy(card->gameObject());
    // Only pending: no frame is run in this test, so the card may still be used for the calls
    // below.
    ASSERT_TRUE(card->gameObject()->IsDestroyPending());
    // A blow that lands on the leaving card in the same frame (an area spell, a burn) is no error.
    EXPECT_NO_THROW(card->HP().Decrease(5));
    EXPECT_NO_THROW(card->HP().Increase(2));
    // The missing texts must not show up as logged errors either.
    EXPECT_EQ(log.CountErrors(), 0);
}

}  // namespace
}  // namespace battletest
