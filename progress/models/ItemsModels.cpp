/*
 * Wraps a saved card list in a sequence that builds models only as it is walked, through one
 * template shared by both card kinds. The sequence refers to the list instead of copying it, so
 * the list must outlive it.
 */
#include "progress/models/ItemsModels.h"

namespace progress {

namespace {
// A walk over the list as it is when the walk reaches each record.
template <class TModel, class TList>
framework::Sequence<std::shared_ptr<TModel>> ModelsOf(TList& list) {
    using Seq = framework::Sequence<std::shared_ptr<TModel>>;
    return Seq([&list] {
        auto& items = list.Items();
        // The iterator lives inside the returned function, so each call of the outer lambda starts
        // again from the first record.
        return typename Seq::Next(
            [&items, it = items.begin()]() mutable -> std::optional<std::shared_ptr<TModel>> {
                if (it == items.end()) return std::nullopt;
                return std::make_shared<TModel>(*it++);
            });
    });
}
}  // namespace

framework::Sequence<std::shared_ptr<ProgressHeroCardModel>> ItemsModels(CardsIdentifiedItems& cards) {
    return ModelsOf<ProgressHeroCardModel>(cards);
}

framework::Sequence<std::shared_ptr<ProgressSpellCardModel>> ItemsModels(SpellsCardsIdentifiedItems& spellsCards) {
    return ModelsOf<ProgressSpellCardModel>(spellsCards);
}

}  // namespace progress
