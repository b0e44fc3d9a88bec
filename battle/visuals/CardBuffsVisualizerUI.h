#pragma once
// The row of buff icons on a hero card: one icon per buff the card holds, with the kind's picture, a green
// or red bar of the turns the buff has left (hidden for a buff without a limit), a blink as it appears and
// a shrink of 0.4 s before it goes.
#include "battle/buffs/BuffsConfig.h"
#include "battle/buffs/BuffsHandler.h"
#include "battle/ui/BuffItemUI.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "framework/ui/IerarchyItems.h"

namespace battle {

class HeroCard;

class CardBuffsVisualizerUI : public engine::Behaviour {
public:
    static constexpr float TIME_TO_DESTROY = 0.4f;

    // Shows the handler's buffs and follows it: added and removed buffs, new turn limits, every turn start.
    // `owner` is the object the handler belongs to (the card): once it is gone the row no longer reads the
    // handler. A handler without an owner must outlive this row.
    void Init(BuffsHandler& buffsHandler, engine::Object* owner = nullptr);
    // Designer wiring: the card whose buffs it shows, from the card's initialisation on.
    void SetCard(HeroCard* card);
    // Makes one icon for the buff with that id.
    BuffItemUI* Add(const BuffsConfig::BuffData& buffData, int instatiateId);
    // Removes that buff's icon with its shrink (at once while the row is off screen).
    void DestroyBy(int instatiateId);

    framework::IerarchyItems<BuffItemUI>& Buffs() { return _buffs; }
    // The first icon with the id, or none.
    BuffItemUI* FindBy(int instatiateId) const;

private:
    BuffsHandler* Handler() const;
    void ShowBuff(const AbstractBuff& buff);
    void UpdateBar(BuffItemUI& item);
    void UpdateBars();
    engine::Coroutine DestroyRoutine(int instatiateId);

    framework::IerarchyItems<BuffItemUI> _buffs;
    BuffsHandler* _buffsHandler = nullptr;
    engine::Ref<engine::Object> _handlerOwner;
    bool _hasOwner = false;
    engine::ScopedSubscription _onCardIniting;
    engine::ScopedSubscription _onNextTurn;
    engine::ScopedSubscription _onAdded;
    engine::ScopedSubscription _onRemoved;
    engine::ScopedSubscription _onAddeTurns;
};

}  // namespace battle
