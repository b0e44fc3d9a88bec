#include "battle/auras/AbstractAura.h"

#include <algorithm>

#include "battle/buffs/BuffsHandler.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Object.h"
#include "battle/table/BaseCardsManager.h"
#include "battle/team/TeamsHelper.h"

namespace battle {

AbstractAura::AbstractAura(IContaintsAursHandler* connectedTo)
    : instatiateId(++instatiateMaxId), _connectedTo(connectedTo) {}

void AbstractAura::Init(BaseCardsManager* cardsManager) { _cardsManager = cardsManager; }

std::vector<IContaintsAursHandler*> AbstractAura::GetTargetsCards() const {
    auto* self = ConnectedTo();
    if (!self) return {};
    std::vector<IContaintsAursHandler*> onArea;
    if (auto* area = _cardsManager.TryGet())
        for (AbstractCard* card : area->GetCards())
            if (auto* holder = engine::CachedCast<IContaintsAursHandler*>(card)) onArea.push_back(holder);
    return TeamsHelper::GetTargets(Targets(), self, framework::Sequence<IContaintsAursHandler*>::From(onArea))
        .ToVector();
}

bool AbstractAura::IsTargetCard(IContaintsAursHandler* card) const {
    auto* self = ConnectedTo();
    if (!card || !self) return false;
    for (AuraTargets kind : Targets()) {
        switch (kind) {
            case AuraTargets::Self:
                if (card == self) return true;
                break;
            case AuraTargets::Allied:
                if (card != self && card->CurrentTeam() == self->CurrentTeam()) return true;
                break;
            case AuraTargets::Enemy:
                // A card without a team has no opponent.
                if (card->CurrentTeam() != Teams::Undefined &&
                    TeamsHelper::GetOpponentTeamType(card->CurrentTeam()) == self->CurrentTeam())
                    return true;
                break;
        }
    }
    return false;
}

void AbstractAura::AddUniqueBuffsToCard(IContaintsAursHandler* card) {
    if (!card) return;
    ForgetGoneCards();
    const int id = card->GetInstanceID();
    if (std::any_of(_containtsAura.begin(), _containtsAura.end(),
                    [id](const ContaintAura& r) { return r.instanceId == id; }))
        return;
    auto buffs = CreateBuffs(card);
    for (const auto& buff : buffs) card->BuffsHandler().Add(buff);
    _containtsAura.push_back({card, id, std::move(buffs)});
}

void AbstractAura::RemoveBuffsToCard(IContaintsAursHandler* card) {
    // A card whose object is going (the aura's own card as it is destroyed, every card of a scene being
    // torn down) keeps its buffs: nothing of it will show them, and its views are already switched off.
    const auto* object = dynamic_cast<const engine::Object*>(card);
    if (!card || (object && object->IsDying())) return;
    const int id = card->GetInstanceID();
    auto it = std::find_if(_containtsAura.begin(), _containtsAura.end(),
                           [id](const ContaintAura& r) { return r.instanceId == id; });
    if (it == _containtsAura.end()) return;
    // Removing a buff may raise events; the list of this record is kept apart meanwhile.
    const auto buffs = it->buffs;
    for (const auto& buff : buffs) card->BuffsHandler().Remove(buff.get());
}

void AbstractAura::ForgetGoneCards() {
    std::erase_if(_containtsAura, [](const ContaintAura& r) { return !r.card; });
}

void AbstractAura::Start() {
    if (auto* area = _cardsManager.TryGet()) {
        _onAdded = area->OnAdded().Subscribe([this](AbstractCard* card) { OnAddedCard(card); });
        _onRemoved = area->OnRemoved().Subscribe([this](AbstractCard* card) { OnRemovedCard(card); });
    }
    for (IContaintsAursHandler* card : GetTargetsCards()) AddUniqueBuffsToCard(card);
}

void AbstractAura::Stop() {
    _onAdded.Reset();
    _onRemoved.Reset();
    for (IContaintsAursHandler* card : GetTargetsCards()) RemoveBuffsToCard(card);
}

void AbstractAura::OnAddedCard(AbstractCard* card) {
    auto* holder = engine::CachedCast<IContaintsAursHandler*>(card);
    if (holder && IsTargetCard(holder)) AddUniqueBuffsToCard(holder);
}

void AbstractAura::OnRemovedCard(AbstractCard* card) {
    auto* holder = engine::CachedCast<IContaintsAursHandler*>(card);
    if (!holder) return;
    RemoveBuffsToCard(holder);
    // A card leaves the area only once, by its kill: its record is of no further use.
    const int id = holder->GetInstanceID();
    std::erase_if(_containtsAura, [id](const ContaintAura& r) { return r.instanceId == id; });
    ForgetGoneCards();
}

}  // namespace battle
