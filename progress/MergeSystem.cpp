/*
 * Keeps up to three card links that must agree in tier and type, and reports each placement and
 * removal through static events. Place checks a card against the first taken slot, and IsCanMerge
 * gates Merge. Before the progress replaces its records, LetGoOfRecords empties the slots.
 */
#include "progress/MergeSystem.h"

#include <stdexcept>
#include <string>

#include "data/enums/GameResources.h"
#include "engine/core/Log.h"

namespace progress {

namespace {
constexpr const char* DISABLED = "DISABLED";
}

MergeSystem::MergeSystem()
    : _onReplacingSections(Progress::OnReplacingSections().Subscribe([this] { LetGoOfRecords(); })) {}

void MergeSystem::Place(Card& card, int index) {
    SavedRecordLink<Card> link(card);
    // The slot being replaced is compared too: with only slot 0 taken by a tier 2 card, a tier 3
    // card for slot 0 is refused until Clear.
    if (const Card* base = GetBaseCardToMerge()) {
        if (base->tier != card.tier) throw std::invalid_argument("Tiers not equals");
        if (base->type != card.type) throw std::invalid_argument("Cards type not equals");
    }
    // An index outside 0 to 2 throws here (a negative one converts to a huge value), before any
    // slot changes or onPlaced is raised.
    _cardsToMerge.at(static_cast<std::size_t>(index)) = link;
    engine::Log::Error(DISABLED);
    onPlaced().Invoke(card, index);
}

void MergeSystem::Clear() {
    for (int i = 0; i < NEED_ITEMS_TO_MERGE; ++i) {
        auto& slot = _cardsToMerge[static_cast<std::size_t>(i)];
        onRemoveFromMerge().Invoke(slot ? slot->TryGet() : nullptr, i);
        slot.reset();
    }
}

void MergeSystem::LetGoOfRecords() {
    try {
        Clear();
    } catch (const std::exception& e) {
        engine::Log::Error(
            std::string("MergeSystem: a listener failed while the bench was emptied for a load: ") +
            e.what());
    }
    // A listener that throws at slot 1 stops Clear with slots 1 and 2 still taken; they are
    // emptied here without being told.
    for (auto& slot : _cardsToMerge) slot.reset();
}

bool MergeSystem::IsExist(int id) const {
    for (const auto& slot : _cardsToMerge)
        if (slot && slot->Id() == id) return true;
    return false;
}

MergeSystem::Card* MergeSystem::GetBaseCardToMerge() const {
    for (const auto& slot : _cardsToMerge)
        if (slot) return &slot->Get();
    return nullptr;
}

bool MergeSystem::IsCanMerge() const {
    // This check also protects Merge, which dereferences _pricesModel right after IsCanMerge
    // passes.
    if (!_pricesModel) return false;
    for (const auto& slot : _cardsToMerge)
        if (!slot) return false;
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
