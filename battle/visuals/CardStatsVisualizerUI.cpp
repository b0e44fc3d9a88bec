/*
 * Follows one card through its life: its initing event runs Init, which subscribes to the three
 * stats, its inited event fills in all the numbers, and its killing event hides the panel. Every
 * update goes through Refresh, which reads the present value from the card and hands it to the
 * matching CardStat.
 */
#include "battle/visuals/CardStatsVisualizerUI.h"

#include "battle/cards/HeroCard.h"

namespace battle {

void CardStatsVisualizerUI::Init(HeroCard& card) {
    _card = &card;
    // The handlers ignore the event's arguments, since Refresh reads the card itself.
    _onHP = card.HP().OnChangeCurrent().Subscribe([this](float) { Refresh(Stats::Health); });
    _onMana = card.Mana().OnChangeCurrent().Subscribe([this](float) { Refresh(Stats::Mana); });
    _onDamage = card.DamageStat().OnChange().Subscribe([this](float, float) { Refresh(Stats::Damage); });
}

void CardStatsVisualizerUI::SetCard(HeroCard* card) {
    // Drops the handlers on the previous card's life events, also when null is passed.
    _cardEvents.clear();
    if (!card) return;
    _cardEvents.emplace_back(card->OnIniting().Subscribe([this](HeroCard* c) { Init(*c); }));
    _cardEvents.emplace_back(card->OnInited().Subscribe([this](AbstractCard*) { UpdateVisual(); }));
    _cardEvents.emplace_back(card->OnKilling().Subscribe([this](AbstractCard*) { Hide(); }));
}

void CardStatsVisualizerUI::UpdateVisual() {
    Refresh(Stats::Health);
    Refresh(Stats::Mana);
    Refresh(Stats::Damage);
}

// Expects a CardStat to have been wired for this stat through SetCardStat.
void CardStatsVisualizerUI::SetStat(Stats stat, float value) { _stats.Item(stat)->UpdateValue(value); }

void CardStatsVisualizerUI::Refresh(Stats stat) {
    HeroCard* card = _card.TryGet();
    if (!card) return;
    switch (stat) {
        case Stats::Health: SetStat(stat, card->HP().Current()); break;
        case Stats::Mana: SetStat(stat, card->Mana().Current()); break;
        case Stats::Damage: SetStat(stat, card->DamageStat().Value()); break;
    }
}

}  // namespace battle
