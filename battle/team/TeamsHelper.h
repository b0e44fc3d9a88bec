#pragma once
// Team filters that the whole battle uses: the opponent of a team, cards by team, and the targets of a spell
// or an aura by kind (Self, Allied, Enemy). The filters are lazy: they read their source each time they are
// walked. Elements are anything with a CurrentTeam (IContaintsTeam), held by pointer or by handle.
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "data/cards/CardsEnurableHandler.h"
#include "data/enums/Teams.h"
#include "data/spells/SpellEnums.h"
#include "framework/utils/Sequence.h"

namespace battle {

class TeamsHelper {
public:
    TeamsHelper() = delete;

    // Team_1 gives Team_2 and Team_2 gives Team_1; any other value throws "Undefine".
    static data::Teams GetOpponentTeamType(data::Teams team);

    // The members whose CurrentTeam is the team, in source order.
    template <class T>
    static framework::Sequence<T> FilterByTeam(const framework::Sequence<T>& source, data::Teams team) {
        return data::CardsEnurableHandler::FilterByTeam(source, team);
    }
    // The members whose CurrentTeam is one of the teams, in source order.
    template <class T>
    static framework::Sequence<T> FilterByTeams(const framework::Sequence<T>& source,
                                                std::vector<data::Teams> teams) {
        return data::CardsEnurableHandler::FilterByTeams(source, std::move(teams));
    }
    // The members other than that very object (identity, not equality).
    template <class T>
    static framework::Sequence<T> Exclude(const framework::Sequence<T>& source, T exclude) {
        return data::CardsEnurableHandler::Exclude(source, std::move(exclude));
    }

    // For each target kind in its order: Self yields self; Allied the members of self's team other than
    // self; Enemy the members of the opponent team; any other kind nothing. Spells pass SpellTargets, auras
    // their own kinds (both enums are Self 0, Allied 1, Enemy 2). self's team is read as each kind is
    // reached, and an Enemy kind of a self without a team throws "Undefine" then.
    template <class TTargets, class T>
    static framework::Sequence<T> GetTargets(const framework::Sequence<TTargets>& targets, T self,
                                             const framework::Sequence<T>& items) {
        using Next = typename framework::Sequence<T>::Next;
        return framework::Sequence<T>([targets, self, items] {
            return Next(
                [kinds = std::make_shared<typename framework::Sequence<TTargets>::iterator>(targets.begin()),
                 current = std::shared_ptr<typename framework::Sequence<T>::iterator>(), self,
                 items]() mutable -> std::optional<T> {
                    while (true) {
                        if (current && *current != std::default_sentinel) {
                            T member = **current;
                            ++*current;
                            return member;
                        }
                        if (*kinds == std::default_sentinel) return std::nullopt;
                        const TTargets kind = **kinds;
                        ++*kinds;
                        current = std::make_shared<typename framework::Sequence<T>::iterator>(
                            TargetsOfKind(kind, self, items).begin());
                    }
                });
        });
    }
    // The aura form: a read-only list of kinds.
    template <class TTargets, class T>
    static framework::Sequence<T> GetTargets(const std::vector<TTargets>& targets, T self,
                                             const framework::Sequence<T>& items) {
        return GetTargets(framework::Sequence<TTargets>::From(targets), std::move(self), items);
    }

private:
    template <class T>
    static decltype(auto) Obj(const T& e) {
        if constexpr (requires { *e; })
            return (*e);
        else
            return (e);
    }

    template <class TTargets, class T>
    static framework::Sequence<T> TargetsOfKind(TTargets kind, const T& self,
                                                const framework::Sequence<T>& items) {
        switch (kind) {
            case TTargets::Self:
                return framework::Sequence<T>::From({self});
            case TTargets::Allied:
                return Exclude(FilterByTeam(items, Obj(self).CurrentTeam()), self);
            case TTargets::Enemy:
                return FilterByTeam(items, GetOpponentTeamType(Obj(self).CurrentTeam()));
            default:
                return framework::Sequence<T>();
        }
    }
};

}  // namespace battle
