#pragma once
// Floating texts over a hero card: "+2" for each heal, "-5" for each hit, and the damage stat's changes
// (a rise in one pool, a fall in another). The amounts are those asked of the card's HP, not the change
// made: a heal at full HP still shows "+2", a fully absorbed hit "-0".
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

protected:
    // Binds to the card now when it is initialised, otherwise when it is.
    void Awake() override;
    void OnDestroy() override;

private:
    void Bind(HeroCard& card);
    static void Show(framework::TextPoolsVisualizer* pool, char sign, float amount);

    engine::Ref<HeroCard> _card;
    engine::Ref<framework::TextPoolsVisualizer> _damageTextPoolsVisualizer;
    engine::Ref<framework::TextPoolsVisualizer> _healingTextPoolsVisualizer;
    engine::Ref<framework::TextPoolsVisualizer> _damageIncreaseStatTextPoolsVisualizer;
    engine::Ref<framework::TextPoolsVisualizer> _damageDecreaseStatTextPoolsVisualizer;
    engine::ScopedSubscription _onInited;
    engine::ScopedSubscription _onIncrease;
    engine::ScopedSubscription _onDecrease;
    engine::ScopedSubscription _onDamageChange;
};

}  // namespace battle
