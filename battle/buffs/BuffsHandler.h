#pragma once
// A hero card's buffs in order of addition: incoming damage is folded through them in list order, they tick
// at every turn start, and those given a turn limit are removed when it runs out.
#include <memory>
#include <vector>

#include "battle/buffs/AbstractBuff.h"
#include "battle/buffs/EntitiesHandler.h"

namespace battle {

class BuffsHandler : public EntitiesHandler<AbstractBuff> {
public:
    struct TurnsToRemoveBuff {
        TurnsToRemoveBuff(std::shared_ptr<AbstractBuff> buff_, int maxTurns_)
            : buff(std::move(buff_)), maxTurns(maxTurns_), leftTurns(maxTurns_) {}
        const std::shared_ptr<AbstractBuff> buff;
        const int maxTurns;
        int leftTurns;
    };

    // buff.Stop(), then the base Remove.
    void Remove(AbstractBuff* buff) override;

    float TakeDamage(AbstractCard* attackerCard, float damage);
    float TakeDamage(AbstractBuff* buff, float damage);
    // Registers a turn limit: a record with maxTurns = leftTurns = turnsToRemove, then onAddeTurnsToRemoveBuff.
    void RemoveBuffAfterTurns(std::shared_ptr<AbstractBuff> buff, int turnsToRemove);
    // The per-turn tick: every buff's NextTurn, then the limits count down, then onNextTurn.
    void NextTurn();

    const TurnsToRemoveBuff* FindTurnsToRemoveBuff(const AbstractBuff* buff) const;
    const TurnsToRemoveBuff* FindTurnsToRemoveBuff(int buffInstatiateId) const;
    bool IsContaints(const AbstractBuff* buff) const;
    const std::vector<std::unique_ptr<TurnsToRemoveBuff>>& TurnsToRemoveBuffs() const { return _turnsToRemoveBuff; }

    engine::EventView<> OnNextTurn() { return engine::EventView<>(onNextTurn); }
    engine::EventView<const TurnsToRemoveBuff*> OnAddeTurnsToRemoveBuff() {
        return engine::EventView<const TurnsToRemoveBuff*>(onAddeTurnsToRemoveBuff);
    }

private:
    engine::Event<> onNextTurn;
    engine::Event<const TurnsToRemoveBuff*> onAddeTurnsToRemoveBuff;
    std::vector<std::unique_ptr<TurnsToRemoveBuff>> _turnsToRemoveBuff;
};

}  // namespace battle
