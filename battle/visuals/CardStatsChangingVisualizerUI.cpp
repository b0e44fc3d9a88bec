#include "battle/visuals/CardStatsChangingVisualizerUI.h"

#include <cmath>
#include <string>

#include "battle/cards/HeroCard.h"
#include "battle/visuals/CardStat.h"

namespace battle {

void CardStatsChangingVisualizerUI::Awake() {
    HeroCard* card = _card.TryGet();
    if (!card) return;
    if (card->IsInited()) {
        Bind(*card);
        return;
    }
    _onInited = card->OnInited().Subscribe([this](AbstractCard*) {
        if (HeroCard* c = _card.TryGet()) Bind(*c);
    });
}

void CardStatsChangingVisualizerUI::Bind(HeroCard& card) {
    _onIncrease = card.HP().OnIncrease().Subscribe(
        [this](float amount) { Show(_healingTextPoolsVisualizer.TryGet(), PLUS, amount); });
    _onDecrease = card.HP().OnDecrease().Subscribe(
        [this](float amount) { Show(_damageTextPoolsVisualizer.TryGet(), MINUS, amount); });
    _onDamageChange = card.DamageStat().OnChange().Subscribe([this](float oldValue, float newValue) {
        const float d = newValue - oldValue;
        if (d > 0)
            Show(_damageIncreaseStatTextPoolsVisualizer.TryGet(), PLUS, d);
        else
            Show(_damageDecreaseStatTextPoolsVisualizer.TryGet(), MINUS, std::fabs(d));
    });
}

void CardStatsChangingVisualizerUI::Show(framework::TextPoolsVisualizer* pool, char sign, float amount) {
    // A card that died without killing time is already leaving: its texts go with it.
    if (!pool || pool->gameObject()->IsDestroyPending()) return;
    pool->ShowNext()->SetText(std::string(1, sign) + CardStat::RoundedText(static_cast<double>(amount), ROUND_DECIMALS));
}

void CardStatsChangingVisualizerUI::OnDestroy() {
    _onInited.Reset();
    _onIncrease.Reset();
    _onDecrease.Reset();
    _onDamageChange.Reset();
}

}  // namespace battle
