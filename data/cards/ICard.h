#pragma once
// The small interfaces through which the card queries, spells and the computer player read card objects in
// play. The battle's card objects implement them; a card is tested for an interface, not for its class.
#include <vector>

#include "data/enums/Teams.h"
#include "data/spells/ISpellData.h"
#include "framework/utils/IReadOnlyPosition.h"
#include "framework/utils/ValueComponent.h"

namespace data {

class IContaintsTeam {
public:
    virtual ~IContaintsTeam() = default;
    virtual Teams CurrentTeam() const = 0;
};

class ICard : public virtual IContaintsTeam, public framework::IReadOnlyPosition {
public:
    virtual bool IsSilenced() const = 0;
    virtual int ElixirCost() const = 0;
};

class IContaintsHPComponent {
public:
    virtual ~IContaintsHPComponent() = default;
    virtual framework::ValueComponent& HP() = 0;
    virtual const framework::ValueComponent& HP() const = 0;
};

class IContaintsManaComponent {
public:
    virtual ~IContaintsManaComponent() = default;
    virtual framework::ValueComponent& Mana() = 0;
    virtual const framework::ValueComponent& Mana() const = 0;
};

// A number built from a base through modifiers (a hero card's damage): Value computes it anew.
class IReadOnlyStat {
public:
    virtual ~IReadOnlyStat() = default;
    virtual float Value() = 0;
};

class IContaintsDamageStat {
public:
    virtual ~IContaintsDamageStat() = default;
    virtual IReadOnlyStat& DamageStat() = 0;
};

class ICardWithSpells : public virtual ICard {
public:
    // The data of the card's spells in play, in the card's spell order (the attack first).
    virtual std::vector<const ISpellData*> GetSpellsData() const = 0;
};

}  // namespace data
