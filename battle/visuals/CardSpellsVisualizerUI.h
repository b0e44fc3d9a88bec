#pragma once
// A hero card's row of spell buttons: one button per spell the card gets, active ones draggable, passive
// ones only shown. It forwards the buttons' pointer and drag events to the card's spell targeting.
#include "battle/ui/ActiveToTargetSpellButton.h"
#include "battle/ui/PassiveSpellButton.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/EventView.h"
#include "framework/ui/IerarchyItems.h"
#include "framework/utils/Sequence.h"

namespace battle {

class HeroCard;
class CardSpellsVisualizerUITestHook;

class CardSpellsVisualizerUI : public engine::Behaviour {
public:
    using ActiveEvent = engine::EventView<ActiveToTargetSpellButton*>;

    engine::EventView<PassiveSpellButton*> OnPointerDownPassiveSpell() {
        return engine::EventView<PassiveSpellButton*>(onPointerDownPassiveSpell);
    }
    ActiveEvent OnPointerDownActiveToTargetSpell() { return ActiveEvent(onPointerDownActiveToTargetSpell); }
    ActiveEvent OnPointerUpActiveToTargetSpell() { return ActiveEvent(onPointerUpActiveToTargetSpell); }
    ActiveEvent OnStartDragActiveToTargetSpell() { return ActiveEvent(onStartDragActiveToTargetSpell); }
    ActiveEvent OnEndDragActiveToTargetSpell() { return ActiveEvent(onEndDragActiveToTargetSpell); }
    ActiveEvent OnDraggingActiveToTargetSpell() { return ActiveEvent(onDraggingActiveToTargetSpell); }

    // Destroys every button of both rows, then listens to the card's onAddedSpell.
    void Init(HeroCard& card);
    // The buttons: the active ones in order of creation, then the passive ones.
    framework::Sequence<BaseSpellButton*> Spells() const;

    // Designer wiring: the card whose spells it shows, from the card's initialisation on.
    void SetCard(HeroCard* card);
    // Designer wiring: the two rows (a place holder and a button template each).
    framework::IerarchyItems<ActiveToTargetSpellButton>& ActiveToTargetSpells() { return _activeToTargetSpells; }
    framework::IerarchyItems<PassiveSpellButton>& PassiveSpells() { return _passiveSpells; }

private:
    void OnAddedSpell(SpellModel& model);
    // Tests raise the row's events through it.
    friend class CardSpellsVisualizerUITestHook;

    engine::Event<PassiveSpellButton*> onPointerDownPassiveSpell;
    engine::Event<ActiveToTargetSpellButton*> onPointerDownActiveToTargetSpell;
    engine::Event<ActiveToTargetSpellButton*> onPointerUpActiveToTargetSpell;
    engine::Event<ActiveToTargetSpellButton*> onStartDragActiveToTargetSpell;
    engine::Event<ActiveToTargetSpellButton*> onEndDragActiveToTargetSpell;
    engine::Event<ActiveToTargetSpellButton*> onDraggingActiveToTargetSpell;
    engine::ScopedSubscription _onCardIniting;
    framework::IerarchyItems<ActiveToTargetSpellButton> _activeToTargetSpells;
    framework::IerarchyItems<PassiveSpellButton> _passiveSpells;
    engine::ScopedSubscription _onAddedSpell;
};

}  // namespace battle
