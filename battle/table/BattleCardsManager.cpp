#include "battle/table/BattleCardsManager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/spells/SpellModel.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"

namespace battle {

bool BattleCardsManager::IsCanAddCard(const AbstractCard* card) const {
    // Only heroes fight on the area; a card without HP (a spell card) is played from the hand.
    if (!card || !engine::CachedCast<const data::IContaintsHPComponent*>(card)) return false;
    const battle::Teams team = card->CurrentTeam();
    const auto cards = GetCards();
    const auto ofTeam = std::count_if(cards.begin(), cards.end(), [team](const AbstractCard* c) { return c->CurrentTeam() == team; });
    return ofTeam < MAX_CARDS_IN_TEAM;
}

void BattleCardsManager::Add(AbstractCard* card) {
    const battle::Teams team = card->CurrentTeam();
    const TeamCards* slot = _teams[team].TryGet();
    engine::Transform* placeHolder = slot ? slot->PlaceHolder() : nullptr;
    if (!placeHolder) throw std::out_of_range("The battle area has no place for the cards of " +
                                              std::string(engine::Enum<battle::Teams>::Name(team)));

    engine::GameObject* object = card->gameObject();
    object->SetParent(placeHolder->gameObject(), false);
    object->transform()->SetLocalScale(TeamCards::SCALE);
    object->transform()->SetLocalRotation(0);
    if (auto* art = card->ArtSystem(); art && art->Shadow()) art->Shadow()->Show();

    _killedListeners.push_back({card, card->OnKilled().Subscribe([this](AbstractCard* c) { Remove(c); })});

    if (auto* withSpells = engine::CachedCast<IContaintsSpells*>(card)) {
        for (SpellModel* model : withSpells->SpellModels()) {
            model->Enable();
            if (model->Data().ActionType() == data::SpellActions::Passive) model->Use(card);
        }
    }

    object->SetName("Card_" + std::string(engine::Enum<battle::Teams>::Name(team)) + "_" + std::to_string(Count()));
    BaseCardsManager::Add(card);
}

void BattleCardsManager::Remove(AbstractCard* card) {
    // Only a card of the area leaves it: one lying elsewhere (in a hand) is not taken from its parent.
    if (!Contains(card)) return;
    auto it = std::find_if(_killedListeners.begin(), _killedListeners.end(),
                           [card](const KilledListener& l) { return l.card == card; });
    if (it != _killedListeners.end()) _killedListeners.erase(it);
    // A card whose object is already being destroyed goes with its slot at the end of the frame; a dying
    // object cannot be moved.
    engine::GameObject* object = card->gameObject();
    if (!object->IsDestroyPending()) object->SetParent(nullptr, false);
    BaseCardsManager::Remove(card);
}

void BattleCardsManager::OnDestroy() {
    _killedListeners.clear();
    BaseCardsManager::OnDestroy();
}

}  // namespace battle
