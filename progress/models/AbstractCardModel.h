#pragma once
// A card as the collection, decks, battle hands, rewards and shop offers see it: a catalogue definition with a
// tier, and for the player's own cards the saved record behind it. Tier t reads the definition's upgrade step
// at index t - 1; that step holds the cost of going on to tier t + 1 (copies and a resource price).
//
// Two families derive from it: the saved-card models (ProgressHeroCardModel, ProgressSpellCardModel), whose
// tier and copies are the record's and which can be upgraded, and the free-standing models (HeroCardModel,
// SpellCardModel), which hold a tier of their own, report one copy and never upgrade.
#include "data/cards/IBaseCardData.h"
#include "data/cards/IBaseCardUpgradeData.h"

namespace progress {

class AbstractCardModel {
public:
    virtual ~AbstractCardModel() = default;

    // The model's identity among the cards of a deck or a battle: a saved card's record id (0 and up), or a
    // run-wide number above 1000000 for a free-standing model.
    virtual int InstanceId() const = 0;
    virtual int CurrentQuantity() const = 0;
    virtual int NeedQuantityToUpgrade() const = 0;
    virtual int Tier() const = 0;
    // The number of upgrade steps of the definition.
    virtual int MaxTier() const;
    // The player's saved amount of the current step's price resource covers the price.
    virtual bool IsEnoughResourcesToUpgrade() const;
    // Below the highest tier, with enough copies and enough of the price resource (tested in that order).
    virtual bool IsCanUpgrade() const;
    virtual bool TryUpgrade() = 0;
    virtual const data::IBaseCardData& Data() const = 0;
    // The upgrade step of the current tier.
    virtual const data::IBaseCardUpgradeData& UpgradeData() const = 0;

    bool IsMaxTier() const { return Tier() == MaxTier(); }
    int MinTier() const { return 1; }
    bool IsEnoughCardsToUpgrade() const { return CurrentQuantity() >= NeedQuantityToUpgrade(); }
    // Sets the tier; a saved-card model writes its record's tier.
    void SetTier(int tier) { Tier(tier); }

protected:
    virtual void Tier(int tier) = 0;

    // The next free-standing instance id: the run-wide counter grows by 1 and its new value is taken.
    static int NextInstanceId() { return ++_globalMaxInstanceId; }

private:
    static inline int _globalMaxInstanceId = 1000000;
};

}  // namespace progress
