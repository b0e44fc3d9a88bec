#include "progress/MergeSystem.h"

#include <stdexcept>

#include "data/enums/GameResources.h"
#include "engine/core/Log.h"

namespace progress {

namespace {
constexpr const char* DISABLED = "DISABLED";
}

void MergeSystem::Place(Card& card, int index) {
    if (const Card* base = GetBaseCardToMerge()) {
        if (base->tier != card.tier) throw std::invalid_argument("Tiers not equals");
        if (base->type != card.type) throw std::invalid_argument("Cards type not equals");
    }
    _cardsToMerge.at(static_cast<std::size_t>(index)) = &card;
    engine::Log::Error(DISABLED);
    onPlaced().Invoke(card, index);
}

void MergeSystem::Clear() {
    for (int i = 0; i < NEED_ITEMS_TO_MERGE; ++i) {
        onRemoveFromMerge().Invoke(_cardsToMerge[static_cast<std::size_t>(i)], i);
        _cardsToMerge[static_cast<std::size_t>(i)] = nullptr;
    }
}

bool MergeSystem::IsExist(int id) const {
    for (const Card* c : _cardsToMerge)
        if (c && c->Id() == id) return true;
    return false;
}

MergeSystem::Card* MergeSystem::GetBaseCardToMerge() const {
    for (Card* c : _cardsToMerge)
        if (c) return c;
    return nullptr;
}

bool MergeSystem::IsCanMerge() const {
    if (!_pricesModel) return false;
    for (const Card* c : _cardsToMerge)
        if (!c) return false;
    return _pricesModel->IsEnought();
}

void MergeSystem::Merge() {
    if (!IsCanMerge()) throw std::logic_error("Can not Merge");
    // Unreachable while no price model is attached; what a merge makes is not decided yet.
    auto& game = Progress::Instance()->game;
    for (const auto& price : _pricesModel->prices()) {
        const auto resource = price.Current().As<data::GameResources>();
        game.SetResource(resource, game.GetResource(resource) - price.value);
    }
    engine::Log::Error(DISABLED);
}

engine::Event<MergeSystem::Card&, int>& MergeSystem::onPlaced() {
    static engine::Event<Card&, int> event;
    return event;
}

engine::Event<MergeSystem::Card*, int>& MergeSystem::onRemoveFromMerge() {
    static engine::Event<Card*, int> event;
    return event;
}

engine::Event<MergeSystem::Card&>& MergeSystem::onCompletedMerge() {
    static engine::Event<Card&> event;
    return event;
}

}  // namespace progress
