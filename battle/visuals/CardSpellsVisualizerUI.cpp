/*
 * Builds a hero card's spell buttons and republishes their clicks and drags as events of this
 * view. The card's initialisation empties both rows and starts listening for added spells; each
 * spell then gets a button in the row of its action type. Listeners subscribe once to the view and
 * receive the button concerned as the argument.
 */
#include "battle/visuals/CardSpellsVisualizerUI.h"

#include "battle/cards/HeroCard.h"
#include "data/spells/SpellEnums.h"

namespace battle {

void CardSpellsVisualizerUI::SetCard(HeroCard* card) {
    _onCardIniting.Reset();
    if (card) _onCardIniting = card->OnIniting().Subscribe([this](HeroCard* c) { Init(*c); });
}

void CardSpellsVisualizerUI::Init(HeroCard& card) {
    // Emptying both rows first keeps a repeated initialisation from showing a spell twice.
    _activeToTargetSpells.DestroyAll();
    _passiveSpells.DestroyAll();
    _onAddedSpell = card.OnAddedSpell().Subscribe([this](const data::ISpellData*, SpellModel* model) {
        OnAddedSpell(*model);
    });
}

void CardSpellsVisualizerUI::OnAddedSpell(SpellModel& model) {
    // The row owns the buttons' subscriptions: a button carried off to the root canvas by a drag never
    // calls into a row that is gone.
    switch (model.Data().ActionType()) {
        case data::SpellActions::Passive: {
            PassiveSpellButton* button = _passiveSpells.CreateNewItem();
            button->Init(model);
            // The button is captured as a reference that can turn empty, so a click arriving after
            // it is gone raises nothing.
            Own(button->OnClick().Subscribe([this, ref = engine::Ref<PassiveSpellButton>(button)] {
                if (auto* b = ref.TryGet()) onPointerDownPassiveSpell.Invoke(b);
            }));
            break;
        }
        case data::SpellActions::ActiveToTarget: {
            ActiveToTargetSpellButton* button = _activeToTargetSpells.CreateNewItem();
            button->Init(model);
            engine::Ref<ActiveToTargetSpellButton> ref(button);
            // Makes one handler per drag event. Capturing the event by reference is valid after
            // this lambda returns, because it refers to the view's member passed in, not to a
            // local.
            auto forward = [ref](engine::Event<ActiveToTargetSpellButton*>& event) {
                return [&event, ref] {
                    if (auto* b = ref.TryGet()) event.Invoke(b);
                };
            };
            framework::IOnlyEventsDragElementUI& drag = button->DragEvents();
            Own(drag.OnPointerDownEvent().Subscribe(forward(onPointerDownActiveToTargetSpell)));
            Own(drag.OnPointerUpEvent().Subscribe(forward(onPointerUpActiveToTargetSpell)));
            Own(drag.OnStartDragEvent().Subscribe(forward(onStartDragActiveToTargetSpell)));
            Own(drag.OnEndDragEvent().Subscribe(forward(onEndDragActiveToTargetSpell)));
            Own(drag.OnDraggingEvent().Subscribe(forward(onDraggingActiveToTargetSpell)));
            break;
        }
        // Spells of other action types get no button.
        default:
            break;
    }
}

// Active buttons come first whatever order the spells were added in: passive P, active A, passive
// Q gives A, P, Q. The list is a snapshot, so buttons made later are not in it.
framework::Sequence<BaseSpellButton*> CardSpellsVisualizerUI::Spells() const {
    std::vector<BaseSpellButton*> buttons;
    for (ActiveToTargetSpellButton* b : _activeToTargetSpells.Items()) buttons.push_back(b);
    for (PassiveSpellButton* b : _passiveSpells.Items()) buttons.push_back(b);
    return framework::Sequence<BaseSpellButton*>::From(std::move(buttons));
}

}  // namespace battle
