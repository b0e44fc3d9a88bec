/*
 * Sets up a scene in which tests can drag cards and spell buttons without a real device. The
 * constructor builds the camera, the canvas, the hands and the dragger, and registers the button
 * templates that AddSpellRow later creates its buttons from. Touch turns a world point into a
 * screen touch and feeds it to the global input, which the world's frames then work from. Drag
 * events of the active buttons are passed on to their row through the test hook. Input is global
 * state, so it is reset both before and after a test.
 */
#pragma once
// The battle table on a world-space canvas seen through a world camera, for the tests of dragging and spell
// targeting: the battle area lies on the canvas (cards about one unit wide), the player's hand too, and the
// finger is put on world points through the camera. Spell rows are built by hand on the player's heroes.
#include <memory>
#include <string>
#include <vector>

#include "battle/drag/CardDragger.h"
#include "battle/visuals/CardSpellsVisualizerUI.h"
#include "data/spells/SilenceSpellData.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/DragElementUI.h"
#include "framework/ui/Panel.h"
#include "framework/utils/GameFuncs.h"
#include "framework/utils/VectorUtility.h"
#include "tests/battle/table/TableFixture.h"

namespace battle {

// Raises the spell row's events as its buttons would.
class CardSpellsVisualizerUITestHook {
public:
    // The button's real type decides which of the row's two events is raised. A null pointer, or a
    // button of neither type, fails both casts and raises nothing.
    static void PointerDown(CardSpellsVisualizerUI& row, BaseSpellButton* button) {
        if (auto* active = dynamic_cast<ActiveToTargetSpellButton*>(button))
            row.onPointerDownActiveToTargetSpell.Invoke(active);
        else if (auto* passive = dynamic_cast<PassiveSpellButton*>(button))
            row.onPointerDownPassiveSpell.Invoke(passive);
    }
    // This and the three below invoke the row's event directly, so no touch or button state is
    // needed and none is changed.
    static void PointerUp(CardSpellsVisualizerUI& row, ActiveToTargetSpellButton* b) { row.onPointerUpActiveToTargetSpell.Invoke(b); }
    static void StartDrag(CardSpellsVisualizerUI& row, ActiveToTargetSpellButton* b) { row.onStartDragActiveToTargetSpell.Invoke(b); }
    static void EndDrag(CardSpellsVisualizerUI& row, ActiveToTargetSpellButton* b) { row.onEndDragActiveToTargetSpell.Invoke(b); }
    static void Dragging(CardSpellsVisualizerUI& row, ActiveToTargetSpellButton* b) { row.onDraggingActiveToTargetSpell.Invoke(b); }
};

}  // namespace battle

namespace battletest {

// An active spell with the target kinds a test names; its use silences the target.
class TargetsSpellData : public data::SilenceSpellData {
public:
    // The action defaults to ActiveToTarget; a test passes Passive to get a spell whose button has
    // no drag.
    explicit TargetsSpellData(std::vector<data::SpellTargets> kinds, data::SpellActions action = data::SpellActions::ActiveToTarget)
        : _kinds(std::move(kinds)), _action(action) {
        // Makes sure there is exactly one upgrade, the entry that SetManaCost writes to.
        MutableUpgrades().resize(1);
    }
    const std::vector<data::SpellTargets>& TargetsTypes() const override { return _kinds; }
    data::SpellActions ActionType() const override { return _action; }
    void SetManaCost(float cost) { MutableUpgrades()[0].manaCost = cost; }

private:
    // TargetsTypes hands out a reference to this list, so the spell data must outlive whoever
    // holds it.
    std::vector<data::SpellTargets> _kinds;
    data::SpellActions _action;
};

// State shared by the tests is the scene and one finger, touch 0. A test places its cards, puts
// the finger down with Touch, starts a drag and runs frames so that the dragger and the highlights
// can react.
class TargetingFixture : public TableFixture {
protected:
    // The canvas is scaled by 1 / kUnit, so 1080 local units make one world unit. Positions local
    // to the canvas are multiplied by kUnit, while world positions are used as they are.
    static constexpr float kUnit = 1080;  // design units per world unit on the battle canvas
    static constexpr const char* ACTIVE_BUTTON = "Test/ActiveSpellButton";
    static constexpr const char* PASSIVE_BUTTON = "Test/PassiveSpellButton";

    TargetingFixture() {
        // Clears touches left by an earlier test before anything here reads the input.
        engine::Input::Reset();
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->gameObject()->SetTag(engine::Camera::kMainCameraTag);
        camera->transform()->SetPosition({0, 0, -10});
        camera->SetOrthographicSize(5);
        auto* canvasObject = engine::GameObject::CreateWith<engine::RectTransform>("BattleCanvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::RenderMode::WorldSpace);
        auto* rt = static_cast<engine::RectTransform*>(canvasObject->transform());
        // With the scale below, the canvas covers 12 by 20 world units.
        rt->SetSizeDelta({12 * kUnit, 20 * kUnit});
        rt->SetLocalScale({1 / kUnit, 1 / kUnit, 1});
        rt->SetPosition({0, 0, 0});
        area->gameObject()->SetParent(canvasObject, true);
        for (Teams team : {Teams::Team_1, Teams::Team_2}) {
            hand[team]->gameObject()->SetParent(canvasObject, false);
            // Local to the canvas, so it is set after the parenting: -4 * 1080 scaled by 1 / 1080
            // is world y -4. Both hands share this spot.
            hand[team]->transform()->SetLocalPosition({0, -4 * kUnit, 0});
        }
        dragger = engine::GameObject::Create("CardDragger")->AddComponent<battle::CardDragger>();
        RegisterButtons();
    }
    ~TargetingFixture() override {
        engine::Input::Reset();
        engine::Screen::Reset();
    }

    // The finger on (or moved to) the world point, as the input reads it this frame.
    void Touch(engine::Vector3 world) {
        const engine::Vector3 s = camera->WorldToScreenPoint(world);
        // The first touch is sent as Began and later ones as Moved until Lift, so a series of
        // calls reads as one finger sliding.
        engine::Input::QueueTouch(0, _touching ? engine::TouchPhase::Moved : engine::TouchPhase::Began, {s.x, s.y});
        engine::Input::Update();
        _touching = true;
    }
    // Ends the touch where it last was, so a Touch must come first. The first Update delivers the
    // Ended phase and the second moves on past it. The next Touch then begins a new press.
    void Lift() {
        engine::Input::QueueTouch(0, engine::TouchPhase::Ended, engine::Input::GetTouch(0).position);
        engine::Input::Update();
        engine::Input::Update();
        _touching = false;
    }
    // The finger's place in the canvas's terms, for comparison with things that follow it. It
    // reads touch 0, so the finger has to be down.
    engine::Vector3 Pointer() const {
        const auto p = engine::Input::GetTouch(0).position;
        return framework::VectorUtility::ScreenToCanvasPosition(*canvas, {p.x, p.y, 0});
    }

    // A hero of the team on the battle area at the world point.
    battle::HeroCard* PlaceAt(const data::IHeroCardData& hero, Teams team, engine::Vector3 world) {
        auto* card = Place(hero, team);
        // Set after Place, so it replaces the position the card got there. As a world position it
        // is not affected by the canvas scale.
        card->transform()->SetPosition(world);
        return card;
    }

    // The spell row on the card with one button per spell of the card (the attack first).
    battle::CardSpellsVisualizerUI* AddSpellRow(battle::HeroCard* card) {
        auto* rowObject = engine::GameObject::CreateWith<engine::RectTransform>("Spells", card->gameObject());
        auto* row = rowObject->AddComponent<battle::CardSpellsVisualizerUI>();
        // Both lists must know their parent and template before CreateNewItem is called. The
        // templates were registered in the constructor.
        row->ActiveToTargetSpells().Configure(rowObject->transform(), ACTIVE_BUTTON);
        row->PassiveSpells().Configure(rowObject->transform(), PASSIVE_BUTTON);
        for (battle::SpellModel* model : card->SpellModels()) {
            // Passive buttons are built without a drag part, so they skip the forwarding below.
            if (model->Data().ActionType() == data::SpellActions::Passive) {
                row->PassiveSpells().CreateNewItem()->Init(*model);
                continue;
            }
            auto* button = row->ActiveToTargetSpells().CreateNewItem();
            button->Init(*model);
            // The row's forwarding of its buttons' drags.
            engine::Ref<battle::CardSpellsVisualizerUI> rowRef(row);
            auto& drag = button->DragEvents();
            // Builds a handler for one drag event from the hook function that raises the matching
            // event on the row. The row is looked up again on every call, so an event that arrives
            // after the row is destroyed is dropped.
            auto forward = [rowRef, button](void (*raise)(battle::CardSpellsVisualizerUI&, battle::ActiveToTargetSpellButton*)) {
                return [rowRef, button, raise] {
                    if (auto* r = rowRef.TryGet()) raise(*r, button);
                };
            };
            // The subscriptions are kept in the fixture because a scoped subscription ends when it
            // is dropped. Start, end and dragging are forwarded; pointer down and up are left for
            // a test to raise through the hook.
            _forwards.emplace_back(drag.OnStartDragEvent().Subscribe(forward(&battle::CardSpellsVisualizerUITestHook::StartDrag)));
            _forwards.emplace_back(drag.OnEndDragEvent().Subscribe(forward(&battle::CardSpellsVisualizerUITestHook::EndDrag)));
            _forwards.emplace_back(drag.OnDraggingEvent().Subscribe(forward(&battle::CardSpellsVisualizerUITestHook::Dragging)));
        }
        return row;
    }
    static std::vector<battle::BaseSpellButton*> Buttons(battle::CardSpellsVisualizerUI* row) { return row->Spells().ToVector(); }
    // One digit per button in the order of Spells(): "101" means that the second of three buttons
    // is hidden.
    static std::string Shown(battle::CardSpellsVisualizerUI* row) {
        std::string out;
        for (auto* b : Buttons(row)) out += b->Panel()->IsShowed() ? "1" : "0";
        return out;
    }

    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    battle::CardDragger* dragger = nullptr;

private:
    // Builds a button by hand with the parts its class expects: the panel is a child of the
    // button, and the icon sits inside the panel, so hiding the panel leaves the button object
    // itself in place.
    template <class TButton>
    static engine::GameObject* MakeButton(engine::GameObject* parent) {
        auto* go = engine::GameObject::CreateWith<engine::RectTransform>("SpellButton", parent);
        auto* panelObject = engine::GameObject::CreateWith<engine::RectTransform>("Panel", go);
        auto* panel = panelObject->AddComponent<framework::Panel>();
        // Shown from the start, so a new button counts as "1" in Shown until something hides it.
        panel->Show();
        auto* ico = engine::GameObject::CreateWith<engine::RectTransform>("Ico", panelObject)->AddComponent<engine::Image>();
        auto* button = go->AddComponent<TButton>();
        button->SetPanel(panel);
        button->SetIco(ico);
        button->SetButton(go->AddComponent<engine::Button>());
        // Compiled for the active button alone, so the passive class does not need these setters.
        // AddSpellRow asks every active button for its drag events, which makes the drag part set
        // here necessary.
        if constexpr (std::is_same_v<TButton, battle::ActiveToTargetSpellButton>) {
            button->SetDrag(go->AddComponent<framework::DragElementUI>());
            auto* costObject = engine::GameObject::CreateWith<engine::RectTransform>("ManaCost", panelObject);
            button->SetManaCost(costObject->AddComponent<framework::Panel>(),
                                engine::GameObject::CreateWith<engine::RectTransform>("Text", costObject)->AddComponent<engine::Text>());
        }
        return go;
    }
    // Runs again for each fixture. The lambdas capture nothing, so an entry that stays in the
    // registry holds no pointer to a fixture that is gone.
    static void RegisterButtons() {
        engine::TemplateRegistry::Register(ACTIVE_BUTTON, [](engine::GameObject* parent) { return MakeButton<battle::ActiveToTargetSpellButton>(parent); });
        engine::TemplateRegistry::Register(PASSIVE_BUTTON, [](engine::GameObject* parent) { return MakeButton<battle::PassiveSpellButton>(parent); });
    }

    // Whether the finger is down, which decides between Began and Moved in Touch.
    bool _touching = false;
    std::vector<engine::ScopedSubscription> _forwards;
};

}  // namespace battletest
