#pragma once
// The spell buttons of one of the player's hero cards on the battle area: pressing an active spell's button
// begins its drag when the card may cast now; while it is dragged the card under the finger that the spell
// may reach is selected; releasing it over a target uses the spell there. Each refusal is raised as an event
// for the battle screen's warnings. A new turn releases a drag without using it.
#include <functional>
#include <vector>

#include "battle/cards/AbstractCard.h"
#include "battle/ui/ActiveToTargetSpellButton.h"
#include "battle/ui/BaseSpellButton.h"
#include "battle/ui/PassiveSpellButton.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

namespace battle {

class CardSpellsVisualizerUI;
class PlayersTurnsController;

class CardSpellsHandler {
public:
    static constexpr float RADIUS_CHECK_CARDS = 1.3f;
    static constexpr float TIME_TO_SHOW_SPELLS = 1.0f;

    using FuncGetCardsInBattle = std::function<std::vector<AbstractCard*>()>;
    using FuncIsActiveTurn = std::function<bool(Teams)>;
    using FuncIsCanUseCardSpell = std::function<bool(const AbstractCard*)>;
    using ButtonEvent = engine::EventView<ActiveToTargetSpellButton*>;
    using RefusalEvent = engine::EventView<BaseSpellButton*>;

    // Listens to the turns' starts and, when the card has spells, to its spell row (the one on the card's
    // object or below it).
    CardSpellsHandler(engine::Canvas* canvas, AbstractCard* card, FuncGetCardsInBattle funcGetCardsInBattle,
                      FuncIsActiveTurn funcIsActiveTurn, FuncIsCanUseCardSpell funcIsCanUseCardSpell,
                      PlayersTurnsController& playersTurnsController);
    CardSpellsHandler(const CardSpellsHandler&) = delete;
    CardSpellsHandler& operator=(const CardSpellsHandler&) = delete;

    engine::EventView<AbstractCard*> OnSelectingTargetSpell() { return engine::EventView<AbstractCard*>(onSelectingTargetSpell); }
    engine::EventView<> OnNoTargetSpell() { return engine::EventView<>(onNoTargetSpell); }
    ButtonEvent OnDraggingActiveSpell() { return ButtonEvent(onDraggingActiveSpell); }
    ButtonEvent OnStartDraggingActiveSpell() { return ButtonEvent(onStartDraggingActiveSpell); }
    ButtonEvent OnEndDraggingActiveSpell() { return ButtonEvent(onEndDraggingActiveSpell); }
    engine::EventView<> OnCanNotUseSpellNoTarget() { return engine::EventView<>(onCanNotUseSpellNoTarget); }
    RefusalEvent OnCanNotUseSpellWhileSilenced() { return RefusalEvent(onCanNotUseSpellWhileSilenced); }
    RefusalEvent OnCanNotUsePassiveSpell() { return RefusalEvent(onCanNotUsePassiveSpell); }
    RefusalEvent OnCanNotUseSpellNotEnoughMana() { return RefusalEvent(onCanNotUseSpellNotEnoughMana); }

    // The caster; none once its object is gone.
    AbstractCard* CurrentCard() const { return _currentCard.TryGet(); }
    AbstractCard* SelectedCard() const { return _selectedCard.TryGet(); }

private:
    void OnPointerDown_ActiveToTargetSpell(ActiveToTargetSpellButton* button);
    void OnPointerUp_ActiveToTargetSpell(ActiveToTargetSpellButton* button);
    void OnStartDrag_ActiveToTargetSpell(ActiveToTargetSpellButton* button);
    void OnDragging_ActiveToTargetSpell(ActiveToTargetSpellButton* button);
    void OnEndDrag_ActiveToTargetSpell(ActiveToTargetSpellButton* button);
    void OnPointerDown_PassiveSpell(PassiveSpellButton* button);
    void OnStartTurn(Teams team);
    bool IsTurnAndCanCast() const;
    std::vector<BaseSpellButton*> Buttons() const;
    // Shows the panels of all the card's spell buttons.
    static void ShowSpells(const engine::Ref<CardSpellsVisualizerUI>& visualizer);

    engine::Event<AbstractCard*> onSelectingTargetSpell;
    engine::Event<> onNoTargetSpell;
    engine::Event<ActiveToTargetSpellButton*> onDraggingActiveSpell;
    engine::Event<ActiveToTargetSpellButton*> onStartDraggingActiveSpell;
    engine::Event<ActiveToTargetSpellButton*> onEndDraggingActiveSpell;
    engine::Event<> onCanNotUseSpellNoTarget;
    engine::Event<BaseSpellButton*> onCanNotUseSpellWhileSilenced;
    engine::Event<BaseSpellButton*> onCanNotUsePassiveSpell;
    engine::Event<BaseSpellButton*> onCanNotUseSpellNotEnoughMana;

    engine::Ref<AbstractCard> _currentCard;
    FuncGetCardsInBattle _funcGetCardsInBattle;
    FuncIsActiveTurn _funcIsActiveTurn;
    FuncIsCanUseCardSpell _funcIsCanUseCardSpell;
    PlayersTurnsController& _playersTurnsController;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<CardSpellsVisualizerUI> _visualizer;
    engine::Ref<AbstractCard> _selectedCard;
    std::vector<engine::ScopedSubscription> _subscriptions;
};

}  // namespace battle
