#pragma once
// A hero card's auras in order of addition. It gives each aura the battle area to watch and starts it when
// it is added; removing an aura stops it (its buffs go from every card it covers).
#include <memory>

#include "battle/auras/AbstractAura.h"
#include "battle/buffs/EntitiesHandler.h"
#include "engine/core/Ref.h"

namespace battle {

class BaseCardsManager;

class AursHandler : public EntitiesHandler<AbstractAura> {
public:
    // The battle area the auras watch.
    void Init(BaseCardsManager* cardsManager);
    // Hands the aura the battle area, starts it, then lists it (onAdded).
    void Add(std::shared_ptr<AbstractAura> aura) override;
    // Stops the aura, then unlists it (onRemoved if it was listed).
    void Remove(AbstractAura* aura) override;
    // Whether an aura with the same instatiateId is listed.
    bool IsContaints(const AbstractAura* aura) const;

private:
    engine::Ref<BaseCardsManager> _cardsManager;
};

}  // namespace battle
