#pragma once
// Filters and orderings over spells: by mana cost, action, result effects and target kinds, and by the
// numbers an upgrade shows. The filters are lazy (they read their source while walked); the orderings read
// their source and keys when their first element is asked for and keep the source order of equal keys.
#include <vector>

#include "battle/spells/SpellModel.h"
#include "data/spells/ISpellData.h"
#include "framework/utils/Sequence.h"

namespace battle {

class SpellsEnurableHandler {
public:
    SpellsEnurableHandler() = delete;

    // The models whose upgrade's manaCost is at most mana.
    static framework::Sequence<SpellModel*> FilterByEnoghtManaCost(
        const framework::Sequence<SpellModel*>& spellModels, float mana);
    // The models (or spell data) whose ActionType is the action.
    static framework::Sequence<SpellModel*> FilterBySpellAction(
        const framework::Sequence<SpellModel*>& models, data::SpellActions action);
    static framework::Sequence<const data::ISpellData*> FilterBySpellAction(
        const framework::Sequence<const data::ISpellData*>& spells, data::SpellActions action);
    // The models whose ResultEffects share at least one value with the given ones.
    static framework::Sequence<SpellModel*> FilterBySpellResultEffects(
        const framework::Sequence<SpellModel*>& spellModels,
        std::vector<data::SpellResultEffects> spellResultEffects);
    // The models whose TargetsTypes share at least one value with the given ones.
    static framework::Sequence<SpellModel*> FilterByTargetTypes(
        const framework::Sequence<SpellModel*>& models, std::vector<data::SpellTargets> targetsTypes);
    // Whether the data's TargetsTypes share at least one value with the given ones.
    static bool IsContains(const data::ISpellData& data, const std::vector<data::SpellTargets>& targetsTypes);
    // True at the first element of inTarget found in check.
    template <class T>
    static bool IsContains(const std::vector<T>& inTarget, const std::vector<T>& check) {
        for (const T& t : inTarget)
            for (const T& c : check)
                if (t == c) return true;
        return false;
    }
    // Ascending (or descending) by the value of the model's first displayed row of that kind; 0 for a model
    // without such a row.
    static framework::Sequence<SpellModel*> SortFromMinToMaxStat(
        const framework::Sequence<SpellModel*>& spellsCanUseToEnemy, data::SpellStats statType);
    static framework::Sequence<SpellModel*> SortFromMaxToMinStat(
        const framework::Sequence<SpellModel*>& spellsCanUseToEnemy, data::SpellStats statType);

private:
    static bool TryGetStat(const data::AbstractSpellUpgrade& spellUpgrade, data::SpellStats statType,
                           float& value);
    template <class Less>
    static framework::Sequence<SpellModel*> SortByStat(const framework::Sequence<SpellModel*>& source,
                                                       data::SpellStats statType, Less less);
};

}  // namespace battle
