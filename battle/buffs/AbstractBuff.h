#pragma once
// A status effect held by a hero card. Its effect starts when it is made (a stat function added, an attack
// spell listened to) and ends at Stop; a handler only lists it. Every buff takes the next run-wide id.
#include "battle/buffs/Buffs.h"
#include "battle/cards/ICard.h"
#include "engine/core/Ref.h"

namespace battle {

class AbstractBuff {
public:
    virtual ~AbstractBuff() = default;
    AbstractBuff(const AbstractBuff&) = delete;
    AbstractBuff& operator=(const AbstractBuff&) = delete;

    virtual Buffs Type() const = 0;
    // Card-form damage passing through this buff; unchanged by default.
    virtual float TakeDamage(AbstractCard* attackerCard, float damage);
    // Buff-form damage passing through this buff; unchanged by default.
    virtual float TakeDamage(AbstractBuff* buff, float damage);
    // The per-turn tick; nothing by default.
    virtual void NextTurn() {}
    virtual void Stop() = 0;

    const int instatiateId;

    // The last id handed out in this run (0 before the first buff).
    static int InstatiateMaxId() { return instatiateMaxId; }

protected:
    // attachedTo: the card the buff works for (its stat, attack spell or HP).
    explicit AbstractBuff(IContaintsBuffsHandler* attachedTo);

    // The card the buff works for while it lives; none once it is destroyed.
    IContaintsBuffsHandler* AttachedTo() const;

private:
    static inline int instatiateMaxId = 0;
    engine::Ref<IContaintsBuffsHandler> _attachedTo;
};

}  // namespace battle
