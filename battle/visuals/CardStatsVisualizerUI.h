#pragma once
// A hero card's three numbers on its face: health, mana and damage, each refreshed when it changes. Hidden
// as the card's kill begins.
#include <vector>

#include "battle/visuals/CardStat.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/containers/InspectorDictionary.h"
#include "framework/ui/Panel.h"

namespace battle {

class HeroCard;

class CardStatsVisualizerUI : public framework::Panel {
public:
    enum class Stats {
        Health = 0,  // HP.Current
        Mana = 1,    // Mana.Current
        Damage = 2,  // DamageStat.Value
    };
    ENGINE_ENUM_IN_CLASS(Stats, "CardStatsVisualizerUI.Stats", Health, Mana, Damage)

    // Keeps the card and refreshes a number whenever the card's HP, mana or damage stat changes.
    void Init(HeroCard& card);
    // Refreshes Health, Mana and Damage, in that order.
    void UpdateVisual();
    // UpdateValue of that number.
    void SetStat(Stats stat, float value);

    // Designer wiring: the card whose numbers it shows; from its initialisation on it follows them, and it
    // hides as the card's kill begins.
    void SetCard(HeroCard* card);
    void SetCardStat(Stats stat, CardStat* cardStat) { _stats.AddEntry(stat, engine::Ref<CardStat>(cardStat)); }

private:
    void Refresh(Stats stat);

    framework::InspectorDictionary<Stats, engine::Ref<CardStat>> _stats;
    engine::Ref<HeroCard> _card;
    engine::ScopedSubscription _onHP;
    engine::ScopedSubscription _onMana;
    engine::ScopedSubscription _onDamage;
    std::vector<engine::ScopedSubscription> _cardEvents;
};

}  // namespace battle
