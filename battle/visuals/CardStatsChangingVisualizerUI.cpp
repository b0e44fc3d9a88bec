/*
 * Listens to a card's HP and damage stat and turns each event into a signed text taken from the
 * matching pool. Awake leads to Bind, at once or on the card's initialisation, and Bind's handlers
 * all end in Show. Show asks FreeRow for a place and records the text in a list shared by the four
 * pools, which is what keeps texts of different pools apart.
 */
#include "battle/visuals/CardStatsChangingVisualizerUI.h"

#include <algorithm>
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
    // The handler looks the card up again through the reference instead of capturing the raw
    // pointer.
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
        // Show adds the sign itself, so a fall is passed as a positive amount: 5 to 3 gives -2,
        // shown as "-2". A difference of 0 takes the second branch and is dropped by Show.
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
    const std::string shown = CardStat::RoundedText(static_cast<double>(amount), ROUND_DECIMALS);
    // Compared after rounding, so 0.04 is dropped too.
    if (shown == "0") return;
    // Has to come before ShowNext: a finished item handed out again would count as in use, and its
    // old entry would keep a row occupied.
    const int row = FreeRow();
    framework::ItemTextPoolVisualize* item = pool->ShowNext();
    item->SetText(std::string(1, sign) + shown);
    // Row 0 in the middle, then one above, one below, two above...
    const float offset = static_cast<float>((row + 1) / 2) * (row % 2 == 1 ? 1.f : -1.f);
    // With a spacing of 50, rows 0, 1, 2, 3 land at 0, 50, -50, 100.
    if (auto* rt = item->RectTransform()) rt->SetAnchoredPosition({0, offset * _rowSpacing});
    _placed.push_back({engine::Ref<framework::ItemTextPoolVisualize>(item), row});
}

int CardStatsChangingVisualizerUI::FreeRow() {
    // Entries whose item is destroyed or no longer in use give up their row first.
    std::erase_if(_placed, [](const Placed& p) {
        const framework::ItemTextPoolVisualize* item = p.item.TryGet();
        return !item || !item->IsUsing();
    });
    // Gaps are filled first: with rows 0 and 2 held, the result is 1.
    int row = 0;
    while (std::any_of(_placed.begin(), _placed.end(), [row](const Placed& p) { return p.row == row; })) ++row;
    return row;
}

void CardStatsChangingVisualizerUI::OnDestroy() {
    _onInited.Reset();
    _onIncrease.Reset();
    _onDecrease.Reset();
    _onDamageChange.Reset();
}

}  // namespace battle
