#include "battle/drag/DoActionOnEndDragCard.h"

#include "battle/drag/CardDragger.h"

namespace battle {

void DoActionOnEndDragCard::SetActions(const std::vector<framework::AbstractAction*>& actions) {
    _action.clear();
    for (auto* action : actions) _action.emplace_back(action);
}

void DoActionOnEndDragCard::Awake() {
    _cardDragger = GetComponent<CardDragger>();
    if (auto* dragger = _cardDragger.TryGet())
        _subscription = dragger->OnEndDrag().Subscribe([this](AbstractCard*) { Do(); });
}

void DoActionOnEndDragCard::Do() {
    // A copy: an action may change the list.
    const auto actions = _action;
    for (const auto& action : actions)
        if (auto* a = action.TryGet()) a->Do();
}

}  // namespace battle
