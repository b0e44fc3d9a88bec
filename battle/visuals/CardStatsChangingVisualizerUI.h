#pragma once
// Floating texts over a hero card: "+2" for each heal, "-5" for each hit, and the damage stat's changes
// (a rise in one pool, a fall in another). The amounts are those asked of the card's HP, not the change
// made: a heal at full HP still shows "+2". An amount that rounds to 0 (a hit fully absorbed, a mana steal
// from a card without mana) shows nothing. Texts that are on the card at the same time, of one pool or of
// several, each take a row of their own (the middle, then above, below, two above...), so that no two are
// drawn over each other.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Record.h"  // the pool header uses the record macros without including them
#include "framework/ui/TextPoolsVisualizer.h"

namespace battle {

class HeroCard;

class CardStatsChangingVisualizerUI : public engine::Behaviour {
public:
    static constexpr int ROUND_DECIMALS = 1;
    static constexpr char MINUS = '-';
    static constexpr char PLUS = '+';

    // Designer wiring.
    void SetCard(HeroCard* card) { _card = card; }
    void SetPools(framework::TextPoolsVisualizer* damage, framework::TextPoolsVisualizer* healing,
                  framework::TextPoolsVisualizer* damageIncreaseStat, framework::TextPoolsVisualizer* damageDecreaseStat) {
        _damageTextPoolsVisualizer = damage;
        _healingTextPoolsVisualizer = healing;
        _damageIncreaseStatTextPoolsVisualizer = damageIncreaseStat;
        _damageDecreaseStatTextPoolsVisualizer = damageDecreaseStat;
    }
    // The distance between two rows of texts, in the pools' units (about a text's height).
    void SetRowSpacing(float spacing) { _rowSpacing = spacing; }

protected:
    // Binds to the card now when it is initialised, otherwise when it is.
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(HeroCard& card);
    void Show(framework::TextPoolsVisualizer* pool, char sign, float amount);
    // The first row that no text still on the card holds.
    int FreeRow();

    engine::Ref<HeroCard> _card;
    engine::Ref<framework::TextPoolsVisualizer> _damageTextPoolsVisualizer;
    engine::Ref<framework::TextPoolsVisualizer> _healingTextPoolsVisualizer;
    engine::Ref<framework::TextPoolsVisualizer> _damageIncreaseStatTextPoolsVisualizer;
    engine::Ref<framework::TextPoolsVisualizer> _damageDecreaseStatTextPoolsVisualizer;
    engine::ScopedSubscription _onInited;
    engine::ScopedSubscription _onIncrease;
    engine::ScopedSubscription _onDecrease;
    engine::ScopedSubscription _onDamageChange;
    float _rowSpacing = 50;
    struct Placed {
        engine::Ref<framework::ItemTextPoolVisualize> item;
        int row = 0;
    };
    // The texts placed on the card that their pools have not taken back yet.
    std::vector<Placed> _placed;
};

}  // namespace battle
