#include "battle/drag/DoActionOnStartDragCard.h"

#include "battle/drag/CardDragger.h"

namespace battle {

void DoActionOnStartDragCard::SetActions(const std::vector<framework::AbstractAction*>& actions) {
    _action.clear();
    for (auto* action : actions) _action.emplace_back(action);
}

void DoActionOnStartDragCard::Awake() {
    _cardDragger = GetComponent<CardDragger>();
    if (auto* dragger = _cardDragger.TryGet())
        _subscription = dragger->OnStartDrag().Subscribe([this](AbstractCard*) { Do(); });
}

void DoActionOnStartDragCard::Do() {
    // A copy: an action may change the list.
    const auto actions = _action;
    for (const auto& action : actions)
        if (auto* a = action.TryGet()) a->Do();
}

}  // namespace battle
