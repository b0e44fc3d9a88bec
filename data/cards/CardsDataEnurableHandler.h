#pragma once
// Lazy filters over catalogue definitions: by rarity, by the player level that may win them, and the
// exclusion of heroes. Each result reads its source when it is walked, so it sees the source as it is then.
#include <algorithm>
#include <vector>

#include "data/cards/IHeroCardData.h"
#include "framework/utils/Sequence.h"

namespace data {

class CardsDataEnurableHandler {
public:
    CardsDataEnurableHandler() = delete;

    template <class TData>
    static framework::Sequence<TData> FilterBy(const framework::Sequence<TData>& definitions, Rarity rarity) {
        return definitions.Where([rarity](const TData& d) { return d->Rarity() == rarity; });
    }
    // The definitions whose MinPlayerLevelToDrop is at most the level: the cards a player of that level may
    // win.
    template <class TData>
    static framework::Sequence<TData> FilterByMinPlayerLevelToDrop(
        const framework::Sequence<TData>& definitions, int level) {
        return definitions.Where([level](const TData& d) { return d->MinPlayerLevelToDrop() <= level; });
    }
    template <class THero>
    static framework::Sequence<THero> Exclude(const framework::Sequence<THero>& definitions, Cards type) {
        return definitions.Where([type](const THero& d) { return d->Type() != type; });
    }
    // The definitions that are not among excludedCards (the very objects).
    template <class THero>
    static framework::Sequence<THero> Exclude(const framework::Sequence<THero>& definitions,
                                              std::vector<const IHeroCardData*> excludedCards) {
        return definitions.Where([excluded = std::move(excludedCards)](const THero& d) {
            return std::find(excluded.begin(), excluded.end(), d) == excluded.end();
        });
    }
    template <class THero>
    static framework::Sequence<THero> Exclude(const framework::Sequence<THero>& definitions,
                                              const IHeroCardData* excludedCard) {
        return definitions.Where([excludedCard](const THero& d) { return d != excludedCard; });
    }
};

}  // namespace data
