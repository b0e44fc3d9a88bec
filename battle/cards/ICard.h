#pragma once
// The small interfaces through which spells, buffs, the battle's bookkeeping and the computer player act on
// card objects. A card is tested for an interface (dynamic_cast), never for its class. The read-only parts
// the card queries need (team, position, HP, mana, the damage stat's value) are the data layer's; the ones
// here add what only the battle has: events, life state, spells, buffs and damage intake.
#include <span>
#include <vector>

#include "battle/cards/CardAliveStates.h"
#include "battle/cards/Stat.h"
#include "data/cards/ICard.h"
#include "engine/core/EventView.h"

namespace framework {
class ShadersManager;
}
namespace progress {
class AbstractCardModel;
}

namespace battle {

using data::IContaintsHPComponent;
using data::IContaintsManaComponent;
using data::IContaintsTeam;
using data::Teams;

class AbstractBuff;
class AbstractCard;
class AursHandler;
class BuffsHandler;
class CardArtSystem;
class CardMarkers;
class SpellModel;

class ICard : public virtual data::ICard {
public:
    virtual engine::EventView<AbstractCard*> OnPointerDown() = 0;
    virtual engine::EventView<AbstractCard*> OnPointerUp() = 0;
    virtual engine::EventView<AbstractCard*> OnKilled() = 0;
    virtual CardAliveStates Status() const = 0;
    // The template's art parts and markers; none on a card built without them.
    virtual CardArtSystem* ArtSystem() const = 0;
    virtual CardMarkers* Markers() const = 0;
    // Made by Init; none before.
    virtual framework::ShadersManager* ShadersManager() const = 0;
    // The model the card was initialised with; none before Init.
    virtual const progress::AbstractCardModel* Model() const = 0;
};

class IContaintsSpells {
public:
    virtual ~IContaintsSpells() = default;
    // Every spell of the card in its fixed order (a hero card: the attack first), passive ones included. The
    // list is made once by the card's Init and stays as it is for the card's life.
    virtual std::span<SpellModel* const> SpellModels() const = 0;
};

// The unit that "used a spell this turn" is counted on.
class ICardWithSpells : public virtual ICard, public virtual data::ICardWithSpells, public virtual IContaintsSpells {
public:
    std::vector<const data::ISpellData*> GetSpellsData() const override;
};

class IContaintsBuffsHandler : public virtual IContaintsTeam {
public:
    virtual battle::BuffsHandler& BuffsHandler() = 0;
    // The card object's unique id for this run.
    virtual int GetInstanceID() const = 0;
};

// A card that keeps auras (a hero card): they cover it and its allies on the battle area.
class IContaintsAursHandler : public virtual IContaintsBuffsHandler {
public:
    virtual battle::AursHandler& AursHandler() = 0;
};

class IContaintsDamageStat : public data::IContaintsDamageStat {
public:
    Stat& DamageStat() override = 0;
};

class IContaintsAttackSpell {
public:
    virtual ~IContaintsAttackSpell() = default;
    virtual SpellModel* AttackSpellModel() const = 0;
};

class ICardDamageble {
public:
    virtual ~ICardDamageble() = default;
    // Card-form damage: an attack or a damaging spell; the card's buffs may change the amount.
    virtual void TakeDamage(AbstractCard* attackerCard, float damage) = 0;
    // Buff-form damage: a burn, a critical strike, blade back's return; no buff changes it.
    virtual void TakeDamage(AbstractBuff* attackerBuff, float damage) = 0;
};

}  // namespace battle
