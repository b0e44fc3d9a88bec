/*
 * Base behaviour of every buff: ids are incremented before use, so the first buff gets 1, and
 * damage hooks return their input.
 */
#include "battle/buffs/AbstractBuff.h"

namespace battle {

AbstractBuff::AbstractBuff(IContaintsBuffsHandler* attachedTo)
    : instatiateId(++instatiateMaxId), _attachedTo(attachedTo) {}

float AbstractBuff::TakeDamage(AbstractCard*, float damage) { return damage; }
float AbstractBuff::TakeDamage(AbstractBuff*, float damage) { return damage; }

IContaintsBuffsHandler* AbstractBuff::AttachedTo() const { return _attachedTo.TryGet(); }

}  // namespace battle
