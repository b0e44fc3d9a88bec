/*
 * Prepares what the battle screen tests build on: its constructor registers the list templates,
 * and small helpers create canvases, rects, hidden panels, animators and card stats. A list under
 * test is configured with a parent and a template name, and the registry then calls the matching
 * function here to build each item. MakeVisualHeroCard puts the helpers together into a card whose
 * visuals are attached before the card is initialised. The tests read the items back by component
 * and child order, so the structure built here is part of what they rely on.
 */
#pragma once
// The battle world with a screen canvas and the object templates of the battle screen's lists (reward
// rows, buff icons, spell buttons, floating texts), built in code as the scene's designer would, plus hero
// cards that carry their on-card visuals.
#include <string>

#include "battle/cards/HeroCard.h"
#include "battle/ui/ActiveToTargetSpellButton.h"
#include "battle/ui/BuffItemUI.h"
#include "battle/ui/ItemLevelReward.h"
#include "battle/ui/PassiveSpellButton.h"
#include "battle/visuals/CardBuffsVisualizerUI.h"
#include "battle/visuals/CardSpellsVisualizerUI.h"
#include "battle/visuals/CardStatsVisualizerUI.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Record.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/AmountBarUI.h"
#include "framework/ui/DragElementUI.h"
#include "framework/ui/Panel.h"
#include "framework/ui/SmoothBarUI.h"
#include "framework/ui/TextPoolsVisualizer.h"
#include "tests/battle/BattleFixture.h"

namespace battletest {

// These names are the link between the registration below and a list's Configure call. Use the
// constants on both sides, since a name spelled differently would not find its template.
inline constexpr const char* REWARD_ROW = "BattleTest/RewardRow";
inline constexpr const char* BUFF_ITEM = "BattleTest/BuffItem";
inline constexpr const char* ACTIVE_SPELL_BUTTON = "BattleTest/ActiveSpellButton";
inline constexpr const char* PASSIVE_SPELL_BUTTON = "BattleTest/PassiveSpellButton";
inline constexpr const char* FLOATING_TEXT = "BattleTest/FloatingText";

// The visuals a test card carries.
struct CardVisuals {
    // The pointers do not own anything: the visuals belong to objects under the card. One stays
    // null if MakeVisualHeroCard was told to leave that visual out.
    battle::CardStatsVisualizerUI* stats = nullptr;
    battle::CardBuffsVisualizerUI* buffs = nullptr;
    battle::CardSpellsVisualizerUI* spells = nullptr;
};

class BattleUiFixture : public BattleFixture {
protected:
    // Registered while the base is constructed, before the members and the body of a derived test,
    // so those can already use the template names.
    BattleUiFixture() { RegisterTemplates(); }

    engine::GameObject* MakeCanvas(const std::string& name = "Canvas") {
        // Made without a parent, so each call gives a separate root.
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>(name);
        go->AddComponent<engine::Canvas>();
        return go;
    }
    static engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    }
    // A panel on its own object under the parent (hidden: inactive).
    static framework::Panel* MakePanel(const std::string& name, engine::GameObject* parent) {
        auto* go = MakeRect(name, parent);
        auto* panel = go->AddComponent<framework::Panel>();
        // Starts hidden, so a test that later finds the panel shown knows that the code under test
        // did it.
        panel->Hide();
        return panel;
    }
    // An animator that knows the parameters the battle screen sets (without them a set does nothing).
    static engine::Animator* MakeAnimator(engine::GameObject* go) {
        // Built on the first call and shared by the animators made afterwards, so a parameter
        // added here is there for each of them.
        static const auto controller = [] {
            auto c = std::make_shared<engine::AnimatorController>();
            // The names must match those the components set. As an unknown one is ignored, a
            // misspelling appears as a flag that stays false and not as an error.
            c->AddBool("isON").AddBool("IsYourTurn").AddTrigger("Start").AddTrigger("ScalingUpBlink").AddTrigger(
                "ScalingToZero");
            // One state and no transitions: the tests look at the parameters, not at an animation
            // being played.
            c->AddState("Idle", 1);
            return c;
        }();
        auto* animator = go->AddComponent<engine::Animator>();
        animator->SetController(controller);
        return animator;
    }
    // A number of a card's face with its text.
    static battle::CardStat* MakeCardStat(const std::string& name, engine::GameObject* parent) {
        auto* go = MakeRect(name, parent);
        auto* stat = go->AddComponent<battle::CardStat>();
        // The number and its text sit on the same object.
        stat->SetText(go->AddComponent<engine::Text>());
        return stat;
    }

    // A hero card under `parent` with the chosen visuals wired before its initialisation, as the hero-card
    // template has them.
    battle::HeroCard* MakeVisualHeroCard(const data::IHeroCardData& hero, CardVisuals& visuals, engine::GameObject* parent,
                                         bool stats = true, bool buffs = true, bool spells = true) {
        // The three flags choose which visuals are built. A skipped one leaves its pointer in
        // `visuals` as the caller passed it, so a struct reused for a second card can still point
        // at the first card's visuals.
        auto* go = MakeRect("HeroCard", parent);
        auto* card = go->AddComponent<battle::HeroCard>();
        if (stats) {
            auto* statsGo = MakeRect("Stats", go);
            visuals.stats = statsGo->AddComponent<battle::CardStatsVisualizerUI>();
            visuals.stats->SetCardStat(battle::CardStatsVisualizerUI::Stats::Health, MakeCardStat("Health", statsGo));
            visuals.stats->SetCardStat(battle::CardStatsVisualizerUI::Stats::Mana, MakeCardStat("Mana", statsGo));
            visuals.stats->SetCardStat(battle::CardStatsVisualizerUI::Stats::Damage, MakeCardStat("Damage", statsGo));
            // The card is given after the three stats are in place, so the visual already has its
            // texts when it learns of the card.
            visuals.stats->SetCard(card);
        }
        if (buffs) {
            auto* buffsGo = MakeRect("Buffs", go);
            visuals.buffs = buffsGo->AddComponent<battle::CardBuffsVisualizerUI>();
            // The buff list uses the visual's own transform as its parent, so the icons become
            // direct children of "Buffs".
            visuals.buffs->Buffs().Configure(buffsGo->transform(), BUFF_ITEM);
            visuals.buffs->SetCard(card);
        }
        if (spells) {
            auto* spellsGo = MakeRect("Spells", go);
            visuals.spells = spellsGo->AddComponent<battle::CardSpellsVisualizerUI>();
            // Active and passive buttons get a parent each, so the two lists never mix their
            // children and each can be counted by itself.
            visuals.spells->ActiveToTargetSpells().Configure(MakeRect("Active", spellsGo)->transform(), ACTIVE_SPELL_BUTTON);
            visuals.spells->PassiveSpells().Configure(MakeRect("Passive", spellsGo)->transform(), PASSIVE_SPELL_BUTTON);
            visuals.spells->SetCard(card);
        }
        // Comes after the visuals have been given the card, so they are attached before the card
        // gets its model. Moving it above the blocks would initialise a card that has none of them
        // yet.
        card->Init(std::make_shared<progress::HeroCardModel>(hero, 1), nullptr, ElixirGetter());
        // The card is always put on Team_1; a test about the other side has to change the team
        // itself.
        card->SetCurrentTeam(Teams::Team_1);
        return card;
    }

    // The text a pooled floating text shows, found under the pool that shows it; "" when none.
    static std::string ShownText(framework::TextPoolsVisualizer* pool) {
        // Takes a single text, so with several floating texts under the pool the others go
        // unnoticed.
        auto* text = pool->gameObject()->GetComponentInChildren<engine::Text>(true);
        // A text that is shown but empty gives the same result as no text at all, so a test cannot
        // tell these two apart.
        return text ? text->text() : std::string();
    }

private:
    // Each template is a function without captures that builds a fresh object under the parent it
    // is given and returns the root. Nothing is shared between two items of a list except the
    // animator controller.
    static void RegisterTemplates() {
        using engine::GameObject;
        engine::TemplateRegistry::Register(REWARD_ROW, [](GameObject* parent) {
            auto* go = MakeRect("RewardRow", parent);
            auto* row = go->AddComponent<battle::ItemLevelReward>();
            // Keep the icon as the first child: the reward test finds it by index 0.
            auto* ico = MakeRect("Ico", go)->AddComponent<engine::Image>();
            auto* txt = MakeRect("Txt", go)->AddComponent<engine::Text>();
            row->Configure(ico, txt);
            row->SetWarning(MakePanel("Warning", go));
            return go;
        });
        engine::TemplateRegistry::Register(BUFF_ITEM, [](GameObject* parent) {
            auto* go = MakeRect("BuffItem", parent);
            auto* item = go->AddComponent<battle::BuffItemUI>();
            auto* barGo = MakeRect("Bar", go);
            auto* smooth = barGo->AddComponent<framework::SmoothBarUI>();
            auto* fill = barGo->AddComponent<engine::Image>();
            smooth->Configure(fill, 0, 100);  // follows at once, so a test reads the share on the next frame
            auto* bar = barGo->AddComponent<framework::AmountBarUI>();
            // The smooth bar and the amount bar are given the same image, so the share and the
            // icon's fill are read from one place.
            bar->Configure(smooth, fill);
            auto* anims = go->AddComponent<battle::BuffItemAnimsUI>();
            anims->SetAnimator(MakeAnimator(go));
            item->Configure(bar, MakeRect("Ico", go)->AddComponent<engine::Image>(), anims);
            return go;
        });
        engine::TemplateRegistry::Register(ACTIVE_SPELL_BUTTON, [](GameObject* parent) {
            auto* go = MakeRect("ActiveSpellButton", parent);
            auto* button = go->AddComponent<battle::ActiveToTargetSpellButton>();
            button->SetIco(go->AddComponent<engine::Image>());
            button->SetButton(go->AddComponent<engine::Button>());
            button->SetDrag(go->AddComponent<framework::DragElementUI>());
            auto* cost = MakePanel("ManaCost", go);
            // The cost text is a child of the cost panel, so hiding the panel takes the number
            // with it.
            button->SetManaCost(cost, MakeRect("Txt", cost->gameObject())->AddComponent<engine::Text>());
            return go;
        });
        engine::TemplateRegistry::Register(PASSIVE_SPELL_BUTTON, [](GameObject* parent) {
            auto* go = MakeRect("PassiveSpellButton", parent);
            // Unlike the active button, it gets neither a drag element nor a mana cost.
            auto* button = go->AddComponent<battle::PassiveSpellButton>();
            button->SetIco(go->AddComponent<engine::Image>());
            button->SetButton(go->AddComponent<engine::Button>());
            return go;
        });
        engine::TemplateRegistry::Register(FLOATING_TEXT, [](GameObject* parent) {
            auto* go = MakeRect("FloatingText", parent);
            auto* txt = go->AddComponent<engine::Text>();
            // The text, its panel and the pool item share one object. Unlike the panels from
            // MakePanel, this one is not hidden here.
            auto* panel = go->AddComponent<framework::Panel>();
            auto* item = go->AddComponent<framework::ItemTextPoolVisualize>();
            item->SetTextField(txt);
            item->SetPanel(panel);
            item->SetTimeToHide(5);
            return go;
        });
    }
};

}  // namespace battletest
