/*
 * Awake subscribes to the event the subclass returns from DragEvent, and each time it fires Do
 * runs the wired actions in order. An action whose reference no longer resolves is skipped, and
 * without a dragger nothing is subscribed.
 */
#include "battle/drag/DoActionOnDragCard.h"

#include "battle/drag/CardDragger.h"

namespace battle {

void DoActionOnDragCard::SetActions(const std::vector<framework::AbstractAction*>& actions) {
    _action.clear();
    for (auto* action : actions) _action.emplace_back(action);
}

void DoActionOnDragCard::Awake() {
    _cardDragger = GetComponent<CardDragger>();
    if (auto* dragger = _cardDragger.TryGet())
        _subscription = DragEvent(*dragger).Subscribe([this](AbstractCard*) { Do(); });
}

void DoActionOnDragCard::Do() {
    // A copy: an action may change the list.
    const auto actions = _action;
    for (const auto& action : actions)
        if (auto* a = action.TryGet()) a->Do();
}

}  // namespace battle
