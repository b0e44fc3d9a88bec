#pragma once
// Lazy filters and stable orderings over card objects in play (through the card interfaces of ICard.h),
// over saved card records (any record with `type` and `tier` fields) and over card models (`Tier()`).
// Filters read their source while they are walked; an ordering reads the whole source and every key when its
// first element is asked for, on every walk, and keeps the source order of equal keys. Elements are
// pointers (or handles) to cards, or records by value or by pointer.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/cards/HeroesCardsConfig.h"
#include "data/cards/ICard.h"
#include "data/cards/SpellCardsConfig.h"
#include "engine/core/Math.h"
#include "framework/utils/Sequence.h"

namespace data {

class CardsEnurableHandler {
public:
    CardsEnurableHandler() = delete;

    // Cards in play.
    template <class TCard>
    static framework::Sequence<TCard> FilterByTeam(const framework::Sequence<TCard>& cards, Teams team) {
        return cards.Where([team](const TCard& c) { return Obj(c).CurrentTeam() == team; });
    }
    template <class TCard>
    static framework::Sequence<TCard> FilterByTeams(const framework::Sequence<TCard>& cards,
                                                    std::vector<Teams> teams) {
        return cards.Where([teams = std::move(teams)](const TCard& c) {
            return std::find(teams.begin(), teams.end(), Obj(c).CurrentTeam()) != teams.end();
        });
    }
    template <class TCard>
    static framework::Sequence<TCard> FilterByElixirCost(const framework::Sequence<TCard>& cards,
                                                         int maxElixirCost) {
        return cards.Where([maxElixirCost](const TCard& c) { return Obj(c).ElixirCost() <= maxElixirCost; });
    }
    template <class TCard>
    static framework::Sequence<TCard> FilterBySilenced(const framework::Sequence<TCard>& cards,
                                                       bool mustSilenced) {
        return cards.Where([mustSilenced](const TCard& c) { return Obj(c).IsSilenced() == mustSilenced; });
    }
    // True for no object and for a handle whose object is gone.
    template <class T>
    static bool IsNull(const T& entity) {
        if constexpr (std::is_pointer_v<T>)
            return entity == nullptr;
        else if constexpr (requires { entity.TryGet(); })
            return entity.TryGet() == nullptr;
        else
            return !static_cast<bool>(entity);
    }
    template <class T>
    static framework::Sequence<T> FilterByNull(const framework::Sequence<T>& entities, bool mustNull) {
        return entities.Where([mustNull](const T& e) { return IsNull(e) == mustNull; });
    }
    // Every card except the very object excludedCard (each occurrence of it).
    template <class TCard, class TExcluded>
    static framework::Sequence<TCard> Exclude(const framework::Sequence<TCard>& cards,
                                              TExcluded excludedCard) {
        return cards.Where([excludedCard](const TCard& c) { return &Obj(c) != &Obj(excludedCard); });
    }
    // The cards whose x-y distance from the point is strictly below the radius; z plays no part.
    template <class TCard>
    static framework::Sequence<TCard> FilterByRadius(const framework::Sequence<TCard>& cards,
                                                     engine::Vector3 point, float radius) {
        return cards.Where([point, radius](const TCard& c) {
            const engine::Vector3 p = Obj(c).Position();
            const float dx = p.x - point.x, dy = p.y - point.y;
            return std::sqrt(dx * dx + dy * dy) < radius;
        });
    }
    // For each target kind in the order given: Self yields card each time it occurs in cards, Allied the
    // cards of its team except itself, Enemy the cards of the opponent team; any other kind nothing.
    template <class TCard>
    static framework::Sequence<TCard> FilterBySpellTargets(const framework::Sequence<TCard>& cards,
                                                           TCard card,
                                                           std::vector<SpellTargets> spellTargets) {
        framework::Sequence<TCard> out;
        for (SpellTargets kind : spellTargets) {
            switch (kind) {
                case SpellTargets::Self:
                    out = out.Concat(cards.Where([card](const TCard& c) { return &Obj(c) == &Obj(card); }));
                    break;
                case SpellTargets::Allied:
                    out = out.Concat(cards.Where([card](const TCard& c) {
                        return Obj(c).CurrentTeam() == Obj(card).CurrentTeam() && &Obj(c) != &Obj(card);
                    }));
                    break;
                case SpellTargets::Enemy:
                    out = out.Concat(cards.Where([card](const TCard& c) {
                        return Obj(c).CurrentTeam() == OpponentOf(Obj(card).CurrentTeam());
                    }));
                    break;
            }
        }
        return out;
    }

    template <class TCard>
    static framework::Sequence<TCard> SortFromMinToMaxCurrentHP(const framework::Sequence<TCard>& cards) {
        return OrderBy(
            cards, [](const TCard& c) { return Obj(c).HP().Current(); }, std::less<float>());
    }
    template <class TCard>
    static framework::Sequence<TCard> SortFromMaxToMinCurrentHP(const framework::Sequence<TCard>& cards) {
        return OrderBy(
            cards, [](const TCard& c) { return Obj(c).HP().Current(); }, std::greater<float>());
    }
    template <class TCard>
    static framework::Sequence<TCard> SortFromMinToMaxCurrentMana(const framework::Sequence<TCard>& cards) {
        return OrderBy(
            cards, [](const TCard& c) { return Obj(c).Mana().Current(); }, std::less<float>());
    }
    template <class TCard>
    static framework::Sequence<TCard> SortFromMaxToMinCurrentMana(const framework::Sequence<TCard>& cards) {
        return OrderBy(
            cards, [](const TCard& c) { return Obj(c).Mana().Current(); }, std::greater<float>());
    }
    template <class TCard>
    static framework::Sequence<TCard> SortFromMaxToMinDamageStat(const framework::Sequence<TCard>& cards) {
        return OrderBy(
            cards, [](const TCard& c) { return Obj(c).DamageStat().Value(); }, std::greater<float>());
    }
    template <class TCard>
    static framework::Sequence<TCard> SortFromMinToMaxSpellAction(const framework::Sequence<TCard>& cards,
                                                                  SpellActions spellAction) {
        return OrderBy(
            cards, [spellAction](const TCard& c) { return CountSpells(Obj(c), spellAction); },
            std::less<int>());
    }
    template <class TCard>
    static framework::Sequence<TCard> SortFromMaxToMinSpellAction(const framework::Sequence<TCard>& cards,
                                                                  SpellActions spellAction) {
        return OrderBy(
            cards, [spellAction](const TCard& c) { return CountSpells(Obj(c), spellAction); },
            std::greater<int>());
    }

    // Saved card records: the collection's display order, by tier highest first, then by the rarity of the
    // card's catalogue definition highest first, then by the card's enum value lowest first.
    template <class TRecord>
    static framework::Sequence<TRecord> Gropping(const framework::Sequence<TRecord>& records) {
        struct Key {
            int tier, rarity, type;
        };
        return OrderBy(
            records,
            [](const TRecord& r) {
                const auto& rec = Obj(r);
                return Key{rec.tier, static_cast<int>(RarityOf(rec.type)), static_cast<int>(rec.type)};
            },
            [](const Key& a, const Key& b) {
                if (a.tier != b.tier) return a.tier > b.tier;
                if (a.rarity != b.rarity) return a.rarity > b.rarity;
                return a.type < b.type;
            });
    }
    template <class TRecord>
    static framework::Sequence<TRecord> FilterByTier(const framework::Sequence<TRecord>& records, int tier) {
        return records.Where([tier](const TRecord& r) { return Obj(r).tier == tier; });
    }
    template <class TRecord>
    static framework::Sequence<TRecord> FilterByType(const framework::Sequence<TRecord>& records,
                                                     Cards type) {
        return records.Where([type](const TRecord& r) { return Obj(r).type == type; });
    }
    // The element of highest tier (a record's `tier`, a model's `Tier()`); of several, the last. An empty
    // sequence fails with "Sequence contains no elements".
    template <class T>
    static T FindMaxTier(const framework::Sequence<T>& sequence) {
        std::optional<T> best;
        for (const T& e : sequence)
            if (!best || !(TierOf(Obj(*best)) > TierOf(Obj(e)))) best = e;
        if (!best) throw std::invalid_argument("Sequence contains no elements");
        return *best;
    }

private:
    template <class T>
    static decltype(auto) Obj(const T& e) {
        if constexpr (requires { *e; })
            return (*e);
        else
            return (e);
    }
    template <class T>
    static int TierOf(const T& e) {
        if constexpr (requires { e.tier; })
            return e.tier;
        else
            return e.Tier();
    }
    static Teams OpponentOf(Teams team) {
        switch (team) {
            case Teams::Team_1:
                return Teams::Team_2;
            case Teams::Team_2:
                return Teams::Team_1;
            case Teams::Undefined:
                break;
        }
        return Teams::Undefined;
    }
    static int CountSpells(const ICardWithSpells& card, SpellActions action) {
        int n = 0;
        for (const ISpellData* s : card.GetSpellsData())
            if (s->ActionType() == action) ++n;
        return n;
    }
    static Rarity RarityOf(Cards type) { return HeroesCardsConfig::Instance().Get(type).Rarity(); }
    static Rarity RarityOf(SpellsCards type) { return SpellCardsConfig::Instance().Get(type).Rarity(); }

    // A stable ordering by key: the source and the keys are read when the first element is asked for.
    template <class T, class KeyFn, class Less>
    static framework::Sequence<T> OrderBy(const framework::Sequence<T>& source, KeyFn key, Less less) {
        using K = std::invoke_result_t<KeyFn, const T&>;
        return framework::Sequence<T>([source, key, less] {
            auto sorted = std::make_shared<std::vector<std::pair<T, K>>>();
            return typename framework::Sequence<T>::Next([source, key, less, sorted, read = false,
                                                          i = std::size_t{0}]() mutable -> std::optional<T> {
                if (!read) {
                    read = true;
                    for (const T& e : source) sorted->emplace_back(e, key(e));
                    std::stable_sort(sorted->begin(), sorted->end(), [&less](const auto& a, const auto& b) {
                        return less(a.second, b.second);
                    });
                }
                if (i >= sorted->size()) return std::nullopt;
                return (*sorted)[i++].first;
            });
        });
    }
};

}  // namespace data
