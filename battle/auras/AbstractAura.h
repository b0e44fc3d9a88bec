#pragma once
// An aura of one hero card: while it runs it watches the battle area and hands its buffs, once, to every
// card it covers (its own card and, by its kinds, allies or enemies), and takes them back when it stops or
// when a covered card leaves the area. Every aura takes the next id of its own run-wide counter.
//
// The aura holds its cards weakly and its subscriptions on the battle area die with it, so cards, the area
// and the aura may be destroyed in any order.
#include <memory>
#include <vector>

#include "battle/auras/AuraTargets.h"
#include "battle/cards/ICard.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace battle {

class BaseCardsManager;

class AbstractAura {
public:
    // One card that received this aura's buffs.
    struct ContaintAura {
        engine::Ref<IContaintsAursHandler> card;
        // The card's GetInstanceID, by which it is known even once it is gone.
        int instanceId = 0;
        std::vector<std::shared_ptr<AbstractBuff>> buffs;
    };

    virtual ~AbstractAura() = default;
    AbstractAura(const AbstractAura&) = delete;
    AbstractAura& operator=(const AbstractAura&) = delete;

    // The kinds of card it covers, in the order they are walked.
    virtual const std::vector<AuraTargets>& Targets() const = 0;
    // Listens to the battle area, then gives its buffs to every target card, its own card first.
    virtual void Start();
    // Stops listening, then takes its buffs from every current target card.
    virtual void Stop();
    // A hero card that is a target gets the buffs (once).
    virtual void OnAddedCard(AbstractCard* card);
    // A hero card leaving the area loses the buffs recorded for it, and the aura forgets it.
    virtual void OnRemovedCard(AbstractCard* card);
    // New buffs for one covered card.
    virtual std::vector<std::shared_ptr<AbstractBuff>> CreateBuffs(IContaintsBuffsHandler* target) = 0;

    // The battle area whose cards the aura watches (given by the aura handler).
    void Init(BaseCardsManager* cardsManager);

    const int instatiateId;

    // The last id handed out in this run (0 before the first aura).
    static int InstatiateMaxId() { return instatiateMaxId; }

    // The card the aura belongs to while it lives; none once it is gone.
    IContaintsAursHandler* ConnectedTo() const { return _connectedTo.TryGet(); }
    const std::vector<ContaintAura>& ContaintsAura() const { return _containtsAura; }

protected:
    explicit AbstractAura(IContaintsAursHandler* connectedTo);

    // For each kind in order: Self the own card (on the area or not), Allied the area's hero cards of its
    // team but itself, Enemy those of the opponent team.
    std::vector<IContaintsAursHandler*> GetTargetsCards() const;
    // Whether the first kind of Targets that matches the card exists.
    bool IsTargetCard(IContaintsAursHandler* card) const;
    // CreateBuffs for the card and adds them to its buffs handler, unless it already holds a record.
    void AddUniqueBuffsToCard(IContaintsAursHandler* card);
    // Removes the buffs recorded for the card through its buffs handler.
    void RemoveBuffsToCard(IContaintsAursHandler* card);

private:
    // Records of cards that are gone serve nothing any more.
    void ForgetGoneCards();

    static inline int instatiateMaxId = 0;
    engine::Ref<IContaintsAursHandler> _connectedTo;
    engine::Ref<BaseCardsManager> _cardsManager;
    std::vector<ContaintAura> _containtsAura;
    engine::ScopedSubscription _onAdded;
    engine::ScopedSubscription _onRemoved;
};

}  // namespace battle
