/*
 * Runs a card's buffs through damage, turn ticks and timed removal. Damage passes from buff to
 * buff, each receiving the previous one's result, so the order of addition can change the total.
 * NextTurn ticks the buffs before it counts limits down, so a buff still acts on the turn it
 * expires.
 */
#include "battle/buffs/BuffsHandler.h"

#include <algorithm>

namespace battle {

void BuffsHandler::Remove(AbstractBuff* buff) {
    if (!buff) return;
    // Stopped before it leaves the list, so onRemoved listeners find its effect already ended.
    // Stop runs even for a buff that is not listed, so it must bear a repeated call.
    buff->Stop();
    EntitiesHandler::Remove(buff);
}

float BuffsHandler::TakeDamage(AbstractCard* attackerCard, float damage) {
    float amount = damage;
    // A hit of 100 through +10 and then a 50 percent resist gives 55; in the reverse order it
    // gives 60. The index and the shared copy keep the loop valid if a buff's reaction changes the
    // list.
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const std::shared_ptr<AbstractBuff> buff = _items[i];
        amount = buff->TakeDamage(attackerCard, amount);
    }
    return amount;
}

float BuffsHandler::TakeDamage(AbstractBuff* attackerBuff, float damage) {
    float amount = damage;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const std::shared_ptr<AbstractBuff> buff = _items[i];
        amount = buff->TakeDamage(attackerBuff, amount);
    }
    return amount;
}

void BuffsHandler::RemoveBuffAfterTurns(std::shared_ptr<AbstractBuff> buff, int turnsToRemove) {
    if (!buff) return;
    _turnsToRemoveBuff.push_back(std::make_unique<TurnsToRemoveBuff>(std::move(buff), turnsToRemove));
    onAddeTurnsToRemoveBuff.Invoke(_turnsToRemoveBuff.back().get());
}

void BuffsHandler::NextTurn() {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        const std::shared_ptr<AbstractBuff> buff = _items[i];  // alive through its own tick
        buff->NextTurn();
    }
    // The index advances only when a record stays, because erasing moves the next one into its
    // place.
    for (std::size_t i = 0; i < _turnsToRemoveBuff.size();) {
        TurnsToRemoveBuff& record = *_turnsToRemoveBuff[i];
        record.leftTurns -= 1;
        if (record.leftTurns <= 0) {
            // The buff goes first (its listeners still find its record), then the record leaves the list.
            const std::shared_ptr<AbstractBuff> buff = record.buff;
            Remove(buff.get());
            // Looked up again by address, since listeners called by Remove may have added records
            // and moved the vector's storage.
            auto it = std::find_if(_turnsToRemoveBuff.begin(), _turnsToRemoveBuff.end(),
                                   [&record](const auto& r) { return r.get() == &record; });
            if (it != _turnsToRemoveBuff.end()) _turnsToRemoveBuff.erase(it);
        } else {
            ++i;
        }
    }
    onNextTurn.Invoke();
}

const BuffsHandler::TurnsToRemoveBuff* BuffsHandler::FindTurnsToRemoveBuff(const AbstractBuff* buff) const {
    return buff ? FindTurnsToRemoveBuff(buff->instatiateId) : nullptr;
}

const BuffsHandler::TurnsToRemoveBuff* BuffsHandler::FindTurnsToRemoveBuff(int buffInstatiateId) const {
    for (const auto& r : _turnsToRemoveBuff)
        if (r->buff->instatiateId == buffInstatiateId) return r.get();
    return nullptr;
}

bool BuffsHandler::IsContaints(const AbstractBuff* buff) const {
    if (!buff) return false;
    for (const auto& b : _items)
        if (b->instatiateId == buff->instatiateId) return true;
    return false;
}

}  // namespace battle
