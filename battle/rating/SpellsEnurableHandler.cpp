/*
 * Narrows and orders sequences of spell models by what their data and current upgrade say. The
 * filters wrap the source in a predicate and the orderings in a generator, so nothing is read from
 * a model until the result is walked, and calls can be chained. Both orderings share one routine
 * that looks up a key per model and differ only in the comparison handed to it.
 */
#include "battle/rating/SpellsEnurableHandler.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace battle {

using framework::Sequence;

Sequence<SpellModel*> SpellsEnurableHandler::FilterByEnoghtManaCost(const Sequence<SpellModel*>& spellModels,
                                                                    float mana) {
    // A cost equal to the mana passes: with mana 3, a cost of 3 stays and a cost of 4 is dropped.
    // The mana is copied at the call, so a later change of it is not seen.
    return spellModels.Where([mana](SpellModel* m) { return m->Upgrade().manaCost <= mana; });
}

Sequence<SpellModel*> SpellsEnurableHandler::FilterBySpellAction(const Sequence<SpellModel*>& models,
                                                                 data::SpellActions action) {
    return models.Where([action](SpellModel* m) { return m->Data().ActionType() == action; });
}

Sequence<const data::ISpellData*> SpellsEnurableHandler::FilterBySpellAction(
    const Sequence<const data::ISpellData*>& spells, data::SpellActions action) {
    return spells.Where([action](const data::ISpellData* s) { return s->ActionType() == action; });
}

Sequence<SpellModel*> SpellsEnurableHandler::FilterBySpellResultEffects(
    const Sequence<SpellModel*>& spellModels, std::vector<data::SpellResultEffects> spellResultEffects) {
    // The list moves into the predicate because the walk can happen after this call has returned,
    // when a reference to the parameter would dangle. An empty list matches no model.
    return spellModels.Where([effects = std::move(spellResultEffects)](SpellModel* m) {
        return IsContains(m->Data().ResultEffects(), effects);
    });
}

Sequence<SpellModel*> SpellsEnurableHandler::FilterByTargetTypes(
    const Sequence<SpellModel*>& models, std::vector<data::SpellTargets> targetsTypes) {
    return models.Where(
        [targets = std::move(targetsTypes)](SpellModel* m) { return IsContains(m->Data(), targets); });
}

bool SpellsEnurableHandler::IsContains(const data::ISpellData& data,
                                       const std::vector<data::SpellTargets>& targetsTypes) {
    return IsContains(data.TargetsTypes(), targetsTypes);
}

Sequence<SpellModel*> SpellsEnurableHandler::SortFromMinToMaxStat(
    const Sequence<SpellModel*>& spellsCanUseToEnemy, data::SpellStats statType) {
    return SortByStat(spellsCanUseToEnemy, statType, std::less<float>());
}

Sequence<SpellModel*> SpellsEnurableHandler::SortFromMaxToMinStat(
    const Sequence<SpellModel*>& spellsCanUseToEnemy, data::SpellStats statType) {
    return SortByStat(spellsCanUseToEnemy, statType, std::greater<float>());
}

// Writes value on both paths, so SortByStat can ignore the result; a missing row and a row holding
// 0 give the same key.
bool SpellsEnurableHandler::TryGetStat(const data::AbstractSpellUpgrade& spellUpgrade,
                                       data::SpellStats statType, float& value) {
    for (const data::AbstractSpellUpgrade::Stat& row : spellUpgrade.GetStats()) {
        if (row.type == statType) {
            value = row.value;
            return true;
        }
    }
    value = 0;
    return false;
}

template <class Less>
Sequence<SpellModel*> SpellsEnurableHandler::SortByStat(const Sequence<SpellModel*>& source,
                                                        data::SpellStats statType, Less less) {
    using Keyed = std::pair<SpellModel*, float>;
    return Sequence<SpellModel*>([source, statType, less] {
        auto sorted = std::make_shared<std::vector<Keyed>>();
        return Sequence<SpellModel*>::Next([source, statType, less, sorted, read = false,
                                            i = std::size_t{0}]() mutable -> std::optional<SpellModel*> {
            if (!read) {
                read = true;
                // Each key is read once, before sorting, so the comparison works on fixed numbers.
                // Values 5, 2, 5 sorted with greater come out as first, third, second model.
                for (SpellModel* m : source) {
                    float value = 0;
                    TryGetStat(m->Upgrade(), statType, value);
                    sorted->emplace_back(m, value);
                }
                std::stable_sort(sorted->begin(), sorted->end(), [&less](const Keyed& a, const Keyed& b) {
                    return less(a.second, b.second);
                });
            }
            // The index stays put at the end, so asking again still yields nothing.
            if (i >= sorted->size()) return std::nullopt;
            return (*sorted)[i++].first;
        });
    });
}

}  // namespace battle
